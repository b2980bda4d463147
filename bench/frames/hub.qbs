# The hub and its settings dialog.
wait 8
expect-node StartView
measure-reference 120
measure-full on
measure hub-full 120
measure-full off
measure hub 120
measure-begin hub-settings-open
tap BtnSetting
wait 1
measure-end
expect-node DialogSetting/Panel
measure-full on
measure hub-settings-full 120
measure-full off
measure hub-settings 120
measure-begin hub-settings-close
tap DialogSetting/Panel/BtnExit
wait 1
measure-end
expect-no-node DialogSetting/Panel
measure-begin hub-scroll
drag 540 1500 540 300 0.5
wait 1
measure-end
