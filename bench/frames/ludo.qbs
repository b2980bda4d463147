wait 8
expect-node StartView
measure-reference 120
measure-begin ludo-open
tap-text Ludo
wait 2
measure-end
measure-full on
measure ludo-setup-full 120
measure-full off
measure-begin ludo-play
tap-text Watch 4 Computers
wait 6
measure-end
measure ludo-computers-playing 240
measure-begin ludo-to-hub
back
wait 1
tap-text Home
wait 3
measure-end
expect-node StartView
