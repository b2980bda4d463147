# Headless demo: start-up, the hub, and a look around. Screenshots go to out/demo/.
wait 1
screenshot out/demo/01-loading.png
wait 7
expect-node StartView
screenshot out/demo/02-hub.png
dump out/demo/hub.json
quit
