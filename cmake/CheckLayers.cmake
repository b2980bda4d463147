# Keeps the layer rule: every quoted include that names a top-level folder must point to a layer the
# including file may use. Run as `cmake -DROOT=<tree> -P CheckLayers.cmake`; exits non-zero on a breach.
#   platform/   nothing above it
#   shell/      platform/
#   services/   platform/, shell/
#   games/<g>/  platform/, shell/, services/ and games/<g>/ itself, never another game
#   games/<g>/  outside ui/ (the model): only platform/core/, platform/storage/, the end-card data
#               (shell/dialogs/DialogEndTypes.h), the bus's topic names (shell/bus/GameEventsConfig.h, plain
#               constants) and the game's own model files
# Besides: no quoted include climbs out of its folder ("../x.h"), and only platform/ includes <SDL...>.
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<source tree>")
endif()

set(allowed_platform platform)
set(allowed_shell platform shell)
set(allowed_services platform shell services)
set(allowed_games platform shell services)
set(top_folders platform shell services games app tools bench fuzz content)
set(model_allowed "^platform/core/" "^platform/storage/" "^shell/dialogs/DialogEndTypes\\.h$" "^shell/bus/GameEventsConfig\\.h$")

file(GLOB_RECURSE files RELATIVE ${ROOT} LIST_DIRECTORIES false
     ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/shell/*.h ${ROOT}/shell/*.cpp
     ${ROOT}/services/*.h ${ROOT}/services/*.cpp ${ROOT}/games/*.h ${ROOT}/games/*.cpp
     ${ROOT}/app/*.h ${ROOT}/app/*.cpp ${ROOT}/tools/*.h ${ROOT}/tools/*.cpp
     ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.h ${ROOT}/fuzz/*.cpp)

set(breaches 0)
macro(breach why)
  message("layer rule: ${file} includes ${why}")
  math(EXPR breaches "${breaches} + 1")
endmacro()

foreach(file ${files})
  string(REGEX MATCH "^[^/]+" layer "${file}")
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  set(model FALSE)
  if(layer STREQUAL "games")
    string(REGEX MATCH "^games/[^/]+" own "${file}")
    # A model file: the game's own folder and its tests/, not ui/ or ui/tests/.
    string(REGEX MATCH "^games/[^/]+/(tests/)?[^/]+$" model_file "${file}")
    if(model_file)
      set(model TRUE)
    endif()
  endif()
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<[ \t]*(SDL[^>]*)>")
      if(NOT layer STREQUAL "platform")
        breach("<${CMAKE_MATCH_1}> (SDL is included only in platform/)")
      endif()
      continue()
    endif()
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    if(target MATCHES "(^|/)\\.\\.(/|$)")
      breach("\"${target}\" (a relative include leaving its folder; name the path from the tree's root)")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" first "${target}")
    list(FIND top_folders "${first}" is_top)
    if(is_top EQUAL -1)
      continue()  # relative to the including file's own folder
    endif()
    if(NOT DEFINED allowed_${layer})
      continue()  # app/, tools/, bench/ and fuzz/ sit on top and may use every layer
    endif()
    set(allowed ${allowed_${layer}})
    list(FIND allowed "${first}" ok)
    set(own_game FALSE)
    if(layer STREQUAL "games")
      string(FIND "${target}" "${own}/" at)
      if(at EQUAL 0)
        set(own_game TRUE)
      endif()
    endif()
    if(ok EQUAL -1 AND NOT own_game)
      breach("\"${target}\"")
      continue()
    endif()
    if(model)
      set(model_ok FALSE)
      if(own_game AND NOT target MATCHES "^games/[^/]+/ui/")
        set(model_ok TRUE)
      endif()
      foreach(pattern ${model_allowed})
        if(target MATCHES "${pattern}")
          set(model_ok TRUE)
        endif()
      endforeach()
      if(NOT model_ok)
        breach("\"${target}\" (a game's model uses only platform/core, platform/storage and the end-card data)")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(breaches GREATER 0)
  message(FATAL_ERROR "layer rule: ${breaches} forbidden include(s) in ${count} files")
endif()
message("layer rule: ${count} files checked, no forbidden include")
