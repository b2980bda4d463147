wait 8
expect-node StartView
measure-reference 120
measure-begin 2048-open
tap-text 2048
wait 2
measure-end
expect-node Mini-2048/Board
measure-full on
measure 2048-idle-full 120
measure-full off
measure 2048-idle 120
measure-begin 2048-play
swipe left
wait 0.3
swipe up
wait 0.3
swipe right
wait 0.3
swipe down
wait 0.3
measure-end
measure-begin 2048-to-hub
tap Mini-2048/GameFrame/TopBar/BtnBack
wait 3
measure-end
expect-node StartView
