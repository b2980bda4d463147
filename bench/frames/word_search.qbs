wait 8
expect-node StartView
measure-reference 120
measure-begin word-search-open
tap-text Word Search
wait 2
measure-end
expect-node Mini-WordSearch/MainScreen
measure word-search-menu 120
measure-begin word-search-start
tap-text Animals
wait 2
measure-end
measure-full on
measure word-search-idle-full 120
measure-full off
measure word-search-idle 120
measure-begin word-search-play
drag 200 900 800 900 0.4
wait 0.5
drag 200 1100 200 1500 0.4
wait 0.5
measure-end
measure-begin word-search-to-hub
back
wait 1
tap-text Home
wait 3
measure-end
expect-node StartView
