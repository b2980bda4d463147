wait 8
expect-node StartView
measure-reference 120
drag 540 1500 540 300 0.5
wait 1
measure-begin block-puzzle-open
tap-text Block Puzzle
wait 1.5
measure-end
expect-node Mini-BlockPuzzle/Board
measure-full on
measure block-puzzle-idle-full 120
measure-full off
measure block-puzzle-idle 120
measure-begin block-puzzle-play
drag 200 1600 300 900 0.3
wait 0.3
drag 540 1600 540 700 0.3
wait 0.3
measure-end
measure-begin block-puzzle-to-hub
back
wait 1
tap-text Home
wait 3
measure-end
expect-node StartView
