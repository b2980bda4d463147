wait -1
wait nan
frames x
drag 1 2
swipe sideways
key f1
tap
