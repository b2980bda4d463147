wait 8
expect-node StartView
measure-reference 120
measure-begin carrom-open
tap-text Carrom
wait 2
measure-end
measure-begin carrom-start
tap-text Two Players
wait 3
measure-end
measure-full on
measure carrom-idle-full 120
measure-full off
measure carrom-idle 120
measure-begin carrom-shot
drag 540 1500 540 1800 0.4
wait 4
measure-end
measure-begin carrom-to-hub
back
wait 1
tap-text Home
wait 3
measure-end
expect-node StartView
