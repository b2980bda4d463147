# CI builds with CMAKE_UNITY_BUILD=ON (several sources compiled as one): on two cores a cold sanitizer
# build takes about 11 minutes instead of 14, the fuzz build 3 instead of 7. Two files of one target that
# give a file-local helper the same name would clash in a batch, so each name defined at the start of a
# line in two sources of a target keeps all but the first of them out of the batches (a false alarm only
# costs speed), and so does a source saying `testing::` bare. What that cannot see is listed by hand below;
# a clash it misses fails the unity build only, and .ci/run then builds file by file.
if(NOT CMAKE_UNITY_BUILD)
  return()
endif()

# Not name clashes: GCC's coroutine frames and a few lambdas in file-local types warn in a batch.
set(QB_UNITY_SOLO
    games/carrom/ui/tests/CarromSceneTest.cpp
    games/connect_four/ui/tests/BoardLayoutTest.cpp
    platform/scene/tests/node_input_test.cpp
    platform/standins/tests/AdNetwork_test.cpp
    shell/boot/LoadingSceneMgr.cpp)

# The names a source defines at the start of a line: types, aliases, functions and variables, not
# qualified members.
function(qb_names_defined source out)
  file(STRINGS ${source} lines REGEX "^[A-Za-z_]")
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(namespace|template|extern|TEST|return|typedef)")
      continue()
    endif()
    if(line MATCHES "^(struct|class|enum class|enum|union|using) +([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND names ${CMAKE_MATCH_2})
    elseif(line MATCHES "^[A-Za-z_][^=(;{]*[ *&]([A-Za-z_][A-Za-z0-9_]*) *[\\(=\\{\\[;]")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} ${names} PARENT_SCOPE)
endfunction()

function(qb_unity_solo dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    if(NOT sources)
      continue()
    endif()
    set(seen)
    foreach(source ${sources})
      if(NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${source_dir}/${source})
      endif()
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${source})
      qb_names_defined(${source} names)
      set(solo OFF)
      # `testing::` unqualified means GoogleTest's or qb::testing, or a game's own testing namespace that a
      # neighbour's header may have opened: alone it means what its own includes say.
      file(STRINGS ${source} unqualified_testing REGEX "(^|[^:A-Za-z_])testing::")
      if(rel IN_LIST QB_UNITY_SOLO OR unqualified_testing)
        set(solo ON)
      endif()
      foreach(name ${names})
        if(name IN_LIST seen)
          set(solo ON)
          break()
        endif()
      endforeach()
      if(solo)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      else()
        list(APPEND seen ${names})
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    qb_unity_solo(${sub})
  endforeach()
endfunction()
qb_unity_solo(${CMAKE_SOURCE_DIR})
