wait 8
expect-node StartView
measure-reference 120
measure-begin solitaire-open
tap-text Solitaire
wait 2
measure-end
measure-begin solitaire-deal
tap-text Klondike Draw 1
wait 3
tap-text Got it
wait 1
measure-end
measure-full on
measure solitaire-idle-full 120
measure-full off
measure solitaire-idle 120
measure-begin solitaire-play
tap BtnHint
wait 1
back
wait 1
tap-text Continue
wait 1
measure-end
measure-begin solitaire-to-hub
back
wait 1
tap-text Home
wait 3
measure-end
expect-node StartView
