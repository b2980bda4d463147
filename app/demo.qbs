# Headless demo: start-up, the hub, a game of 2048, the settings dialog. Screenshots go to out/demo/.
wait 1
screenshot out/demo/01-loading.png
wait 7
expect-node StartView
screenshot out/demo/02-hub.png
tap-text 2048
wait 2
expect-node Mini-2048
swipe left
wait 0.3
swipe up
wait 0.3
swipe right
wait 0.3
swipe down
wait 0.5
screenshot out/demo/03-2048.png
tap Mini-2048/GameFrame/TopBar/BtnBack
wait 2
expect-node StartView
tap BtnSetting
wait 1
expect-node DialogSetting
screenshot out/demo/04-settings.png
dump out/demo/settings.json
quit
