# The same player after a reload: the best score of 2048, its game in progress and the settings are still there.
ads off
wait 8
expect-node StartView
tap-text 2048
wait 2
expect-text Welcome back
tap-text Continue
wait 1
expect-node Mini-2048/Board
screenshot 2048-again.png
dump 2048-again.json
back
wait 1
tap-text Home
wait 2
expect-node StartView
tap BtnSetting
wait 1
expect-node DialogSetting/Panel
screenshot settings-again.png
dump settings-again.json
quit
