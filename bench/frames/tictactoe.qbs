wait 8
expect-node StartView
measure-reference 120
measure-begin tictactoe-open
tap-text Tic Tac Toe
wait 2
measure-end
expect-node Mini-TicTacToe/StartPanel
measure tictactoe-menu 120
measure-begin tictactoe-start
tap-text Two Players
wait 1
measure-end
expect-node PlayPanel/Board/Cells/Cell_2_2
measure-full on
measure tictactoe-idle-full 120
measure-full off
measure tictactoe-idle 120
measure-begin tictactoe-play
tap Cell_1_1
wait 0.5
tap Cell_0_0
wait 0.5
tap Cell_2_0
wait 0.5
measure-end
measure-begin tictactoe-to-hub
back
wait 1
tap-text Home
wait 3
measure-end
expect-node StartView
