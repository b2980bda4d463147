wait 8
expect-node StartView
measure-reference 120
measure-begin sudoku-open
tap-text Sudoku
wait 2
measure-end
expect-node Mini-Sudoku/MainScreen
measure sudoku-menu 120
measure-begin sudoku-start
tap-text Easy
wait 5
measure-end
expect-node GameScreen/Board/Cell_8_8
measure-full on
measure sudoku-idle-full 120
measure-full off
measure sudoku-idle 120
measure-begin sudoku-play
tap Board/Cell_4_4
wait 0.3
tap NumberPad/Num_5
wait 0.3
tap Board/Cell_0_0
wait 0.3
tap NumberPad/Num_3
wait 0.3
measure-end
measure-begin sudoku-to-hub
back
wait 1
tap-text Home
wait 3
measure-end
expect-node StartView
