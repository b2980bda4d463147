wait 0.5
frames 3
tap Canvas/Hub
tap-text Play
tapat 540 960
drag 100 200 300 400 0.2
swipe left
scroll -120
key enter
back
pause
resume
expect-text Quirkbox
expect-node Canvas
expect-no-node Nothing
