wait 8
expect-node StartView
measure-reference 120
measure-begin checkers-open
tap-text Checkers
wait 2
measure-end
expect-node Mini-CheckersMenu/Menu/BtnTwoPlayers
measure checkers-menu 120
measure-begin checkers-start
tap BtnVsComputer
wait 1.5
measure-end
measure-full on
measure checkers-idle-full 120
measure-full off
measure checkers-idle 120
measure-begin checkers-play
tap Tile_5_1
wait 0.5
tap Tile_4_0
wait 3
measure-end
measure-begin checkers-to-hub
back
wait 1
tap-text Leave
wait 2
back
wait 2
measure-end
expect-node StartView
