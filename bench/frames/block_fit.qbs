wait 8
expect-node StartView
measure-reference 120
measure-begin block-fit-open
tap-text Block Fit
wait 2
measure-end
measure-begin block-fit-level
tap-text Square Starter
wait 1
tap Level_1
wait 2
measure-end
measure-full on
measure block-fit-idle-full 120
measure-full off
measure block-fit-idle 120
measure-begin block-fit-play
drag 300 1650 540 900 0.4
wait 1
measure-end
measure-begin block-fit-to-hub
back
wait 1
tap-text Home
wait 3
measure-end
expect-node StartView
