# A new player: the hub, a game of 2048, the settings changed. The browser runs it in an empty data folder.
wait 8
expect-node StartView
screenshot hub.png
ads off
tap-text 2048
wait 2
expect-node Mini-2048/Board
swipe left
wait 0.3
swipe up
wait 0.3
swipe right
wait 0.3
swipe down
wait 0.3
swipe left
wait 0.3
swipe up
wait 0.5
screenshot 2048.png
dump 2048.json
back
wait 1
tap-text Home
wait 2
expect-node StartView
tap BtnSetting
wait 1
expect-node DialogSetting/Panel
# Volume to 40 % along its track, vibration on.
tapat 468 508
tap Panel/BtnVibrate
wait 0.5
screenshot settings.png
dump settings.json
tap Panel/BtnExit
wait 1
expect-node StartView
quit
