# Keeps the layer rule: every quoted include that names a top-level folder must point to a layer the
# including file may use. Run as `cmake -DROOT=<tree> -P CheckLayers.cmake`; exits non-zero on a breach.
#   platform/   nothing above it
#   shell/      platform/
#   services/   platform/, shell/
#   games/<g>/  platform/, shell/, services/ and games/<g>/ itself, never another game
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<source tree>")
endif()

set(allowed_platform platform)
set(allowed_shell platform shell)
set(allowed_services platform shell services)
set(allowed_games platform shell services)
set(top_folders platform shell services games app tools bench content)

file(GLOB_RECURSE files RELATIVE ${ROOT} LIST_DIRECTORIES false
     ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp ${ROOT}/shell/*.h ${ROOT}/shell/*.cpp
     ${ROOT}/services/*.h ${ROOT}/services/*.cpp ${ROOT}/games/*.h ${ROOT}/games/*.cpp)

set(breaches 0)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" layer "${file}")
  set(allowed ${allowed_${layer}})
  if(layer STREQUAL "games")
    string(REGEX MATCH "^games/[^/]+" own "${file}")
  endif()
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" first "${target}")
    list(FIND top_folders "${first}" is_top)
    if(is_top EQUAL -1)
      continue()  # relative to the including file's own folder
    endif()
    list(FIND allowed "${first}" ok)
    if(ok EQUAL -1)
      set(ok_game FALSE)
      if(layer STREQUAL "games")
        string(FIND "${target}" "${own}/" at)
        if(at EQUAL 0)
          set(ok_game TRUE)
        endif()
      endif()
      if(NOT ok_game)
        message("layer rule: ${file} includes \"${target}\"")
        math(EXPR breaches "${breaches} + 1")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(breaches GREATER 0)
  message(FATAL_ERROR "layer rule: ${breaches} forbidden include(s) in ${count} files")
endif()
message("layer rule: ${count} files checked, no forbidden include")
