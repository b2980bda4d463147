wait 8
expect-node StartView
measure-reference 120
measure-begin connect-four-open
tap-text Connect Four
wait 2
measure-end
expect-node Mini-ConnectFour/Menu
measure connect-four-menu 120
measure-begin connect-four-start
tap-text Two Players
wait 1
measure-end
measure-full on
measure connect-four-idle-full 120
measure-full off
measure connect-four-idle 120
measure-begin connect-four-play
tapat 300 1100
wait 1
tapat 540 1100
wait 1
tapat 780 1100
wait 1
measure-end
measure-begin connect-four-to-hub
back
wait 0.5
tap DialogPause/Panel/BtnContinue
wait 0.5
tap TopBar/BtnBack
wait 1
tap TopBar/BtnBack
wait 2
measure-end
expect-node StartView
