# Headless demo: open the app, look around, tap, and take screenshots.
wait 1
screenshot out/demo/01-start.png
tap PlayButton
expect-text Tapped 1
screenshot out/demo/02-tapped.png
dump out/demo/tree.json
quit
