# CI builds with CMAKE_UNITY_BUILD=ON (several sources compiled as one), which roughly halves a cold
# sanitizer build. Files that give a file-local helper the same name as a neighbour's stay out of the
# batches; a later collision fails the unity build only, and .ci/run then builds file by file.
if(NOT CMAKE_UNITY_BUILD)
  return()
endif()
set(QB_UNITY_SOLO
    app/tests/carrom_e2e_test.cpp
    app/tests/checkers_e2e_test.cpp
    app/tests/connect_four_e2e_test.cpp
    app/tests/g2048_e2e_test.cpp
    app/tests/game_frame_e2e_test.cpp
    app/tests/headless_driver_test.cpp
    app/tests/lifecycle_e2e_test.cpp
    app/tests/line_clear_e2e_test.cpp
    app/tests/ludo_e2e_test.cpp
    app/tests/monkey_test.cpp
    app/tests/prefs_tool_test.cpp
    app/tests/render_fast_paths_e2e_test.cpp
    app/tests/resume_e2e_test.cpp
    app/tests/save_kill_e2e_test.cpp
    app/tests/seeded_games_test.cpp
    app/tests/services_e2e_test.cpp
    app/tests/settings_e2e_test.cpp
    app/tests/solitaire_e2e_test.cpp
    app/tests/sudoku_e2e_test.cpp
    app/tests/tictactoe_e2e_test.cpp
    app/tests/word_search_e2e_test.cpp
    games/block_fit/LevelSolver.cpp
    games/block_fit/PackInfo.cpp
    games/block_fit/tests/LevelDataTest.cpp
    games/block_fit/ui/PackListScreen.cpp
    games/carrom/CarromTool.cpp
    games/carrom/ComputerPlayer.cpp
    games/carrom/tests/RefereeTest.cpp
    games/carrom/tests/StrikerAimTest.cpp
    games/carrom/ui/CarromArt.cpp
    games/carrom/ui/tests/CarromSceneTest.cpp
    games/checkers/tests/ExpertTests.cpp
    games/checkers/tests/RulesTests.cpp
    games/checkers/tests/TileIndexTests.cpp
    games/checkers/tests/TurnFlowTests.cpp
    games/checkers/tests/WholeGameTests.cpp
    games/checkers/ui/CheckersMenuScene.cpp
    games/checkers/ui/GameOverPanel.cpp
    games/checkers/ui/LeaveConfirmPanel.cpp
    games/checkers/ui/OptionsPanel.cpp
    games/checkers/ui/PieceArt.cpp
    games/checkers/ui/PlayerCard.cpp
    games/checkers/ui/tests/MenuTests.cpp
    games/connect_four/tests/ComputerPlayerTest.cpp
    games/connect_four/tests/ConnectFourSaveTest.cpp
    games/connect_four/tests/ExpertPlayerTest.cpp
    games/connect_four/tests/FieldTest.cpp
    games/connect_four/tests/GameControllerTest.cpp
    games/connect_four/tests/WinCheckerTest.cpp
    games/connect_four/ui/TurnPanel.cpp
    games/connect_four/ui/tests/BoardLayoutTest.cpp
    games/g2048/tests/GameSaveTest.cpp
    games/g2048/tests/SwipeDetectorTest.cpp
    games/g2048/tests/TileBoardTest.cpp
    games/line_clear/PieceTable.cpp
    games/line_clear/tests/LineClearGameTest.cpp
    games/line_clear/tests/NextViewerControlTest.cpp
    games/line_clear/tests/PieceTableTest.cpp
    games/ludo/tests/LudoSetupTest.cpp
    games/ludo/tests/RulesTest.cpp
    games/ludo/ui/LudoMenu.cpp
    games/solitaire/WinningLine.cpp
    games/solitaire/tests/HintsTest.cpp
    games/solitaire/tests/RulesTest.cpp
    games/solitaire/tests/StatisticsTest.cpp
    games/solitaire/tests/UndoSaveTest.cpp
    games/sudoku/Techniques.cpp
    games/sudoku/tests/GeneratorTests.cpp
    games/sudoku/tests/PuzzleDataTests.cpp
    games/sudoku/ui/CompletionPopup.cpp
    games/sudoku/ui/GroupRow.cpp
    games/sudoku/ui/NewGamePopup.cpp
    games/sudoku/ui/SettingsPopup.cpp
    games/tictactoe/BoardLayout.cpp
    games/tictactoe/LevelValidator.cpp
    games/tictactoe/TicTacToeLevelFile.cpp
    games/tictactoe/tests/TicTacToeSaveTest.cpp
    games/tictactoe/ui/BoardView.cpp
    games/tictactoe/ui/LevelButton.cpp
    games/tictactoe/ui/LevelSelectPanel.cpp
    games/tictactoe/ui/TurnIndicator.cpp
    games/word_search/WordSearchContent.cpp
    games/word_search/WordSearchController.cpp
    games/word_search/tests/GridSelectionTest.cpp
    games/word_search/tests/WordChoiceTest.cpp
    games/word_search/ui/MainScreen.cpp
    games/word_search/ui/WordListView.cpp
    platform/device/DeviceSettings.cpp
    platform/device/Haptics.cpp
    platform/device/tests/haptics_test.cpp
    platform/render/TextCache.cpp
    platform/scene/tests/node_input_test.cpp
    platform/standins/AdNetwork.cpp
    platform/standins/AnalyticsService.cpp
    platform/standins/ConsentService.cpp
    platform/standins/LocalNotifications.cpp
    platform/standins/tests/AdNetwork_test.cpp
    platform/standins/tests/AnalyticsService_test.cpp
    platform/standins/tests/LocalNotifications_test.cpp
    platform/storage/KeyValueStore.cpp
    platform/storage/WriteThrough.cpp
    platform/storage/tests/content_lookup_test.cpp
    platform/storage/tests/persistence_test.cpp
    platform/storage/tests/write_through_test.cpp
    services/CloudAnalyticsMgr.cpp
    services/MediationAds.cpp
    shell/boot/LoadingSceneMgr.cpp
    shell/bus/tests/Observer_test.cpp
    shell/data/AppData.cpp
    shell/data/tests/ComfortSettings_test.cpp
    shell/data/tests/DataBaseModel_test.cpp
    shell/data/tests/GameSettingMgr_test.cpp
    shell/data/tests/SettingsEffects_test.cpp
    shell/data/tests/kill_during_save_test.cpp
    shell/dialogs/DialogConfirm.cpp
    shell/dialogs/DialogDifficulty.cpp
    shell/dialogs/DialogEnd.cpp
    shell/dialogs/DialogManager.cpp
    shell/dialogs/DialogPause.cpp
    shell/dialogs/DialogRate.cpp
    shell/dialogs/DialogRevive.cpp
    shell/dialogs/DialogSetting.cpp
    shell/dialogs/EndBadge.cpp
    shell/dialogs/TextPage.cpp
    shell/dialogs/tests/dialog_end_test.cpp
    shell/dialogs/tests/dialog_pause_test.cpp
    shell/dialogs/tests/dialog_rate_test.cpp
    shell/dialogs/tests/dialog_setting_test.cpp
    shell/frame/GameFrame.cpp
    shell/style/Style.cpp
    shell/style/tests/PalettesTest.cpp
    shell/widgets/tests/ui_helpers_test.cpp
    tools/CheckersEngine.cpp
    tools/ConnectFourEngine.cpp
    tools/ConnectFourTool.cpp
    tools/IconTool.cpp
    tools/PrefsTool.cpp
    tools/TextEscape.cpp
    tools/TicTacToeEngine.cpp
    tools/main.cpp
    tools/tests/prefs_tool_test.cpp)

# qb_unity_solo(<folder>): keeps the listed sources of every target under <folder> out of the batches.
function(qb_unity_solo dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
      if(rel IN_LIST QB_UNITY_SOLO)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    qb_unity_solo(${sub})
  endforeach()
endfunction()
qb_unity_solo(${CMAKE_SOURCE_DIR})
