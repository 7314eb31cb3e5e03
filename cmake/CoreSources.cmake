# The core layer's sources and the tests of them, in one place for the program's build, its
# tests and the fuzz build. Sets, as absolute paths:
#   VAD_CORE_SOURCES       every .cpp of the core
#   VAD_CORE_TEST_SOURCES  the core's tests, which link the core alone
# The core is src/catalogue/ and src/state/ whole, and the pure logic of the subsystems, which
# stays in their folders but is built into core. A listed file that is missing stops the
# configure, as does a .cpp in a folder that holds only core files but is not listed, and the
# test named after a listed source (tests/<dir>/<name>_test.cpp for src/<dir>/<name>.cpp) when
# it exists but is not listed among the tests: a core file renamed or moved is renamed or moved
# here too, and a core test left out of the list does not build into the window tests unseen.
include_guard(GLOBAL)

get_filename_component(VAD_CORE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

set(VAD_CORE_FILES
  src/catalogue/arrays.cpp
  src/catalogue/cardmeanings.cpp
  src/catalogue/cards.cpp
  src/catalogue/cardtitles.cpp
  src/catalogue/report.cpp
  src/catalogue/spreads.cpp
  src/state/readingstate.cpp
  src/shell/readingfile.cpp
  src/shell/textshift.cpp
  src/shell/weblinks_urls.cpp
  src/casting/engine.cpp
  src/manual/placement.cpp
)

set(VAD_CORE_TEST_FILES
  tests/catalogue/arrays_test.cpp
  tests/catalogue/cards_test.cpp
  tests/catalogue/report_test.cpp
  tests/catalogue/spreads_test.cpp
  tests/state/readingstate_test.cpp
  tests/shell/readingfile_test.cpp
  tests/shell/textshift_test.cpp
  tests/casting/engine_test.cpp
  tests/manual/placement_test.cpp
)

# Sets <out> to the listed files under the root. Stops the configure when one is missing, or
# when a .cpp in one of the folders that hold only such files is not listed.
function(vad_core_list out what)
  cmake_parse_arguments(L "" "" "FILES;ONLY_IN" ${ARGN})
  set(paths)
  foreach(f ${L_FILES})
    if(NOT EXISTS ${VAD_CORE_ROOT}/${f})
      message(FATAL_ERROR "${f} is listed among ${what} in cmake/CoreSources.cmake but does not "
                          "exist. If it was renamed or moved, rename or move it in that list too.")
    endif()
    list(APPEND paths ${VAD_CORE_ROOT}/${f})
  endforeach()
  foreach(d ${L_ONLY_IN})
    file(GLOB found CONFIGURE_DEPENDS ${VAD_CORE_ROOT}/${d}/*.cpp)
    foreach(f ${found})
      if(NOT f IN_LIST paths)
        file(RELATIVE_PATH shown ${VAD_CORE_ROOT} ${f})
        message(FATAL_ERROR "${shown} is not listed among ${what} in cmake/CoreSources.cmake, "
                            "but ${d}/ holds only those. List it there.")
      endif()
    endforeach()
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

vad_core_list(VAD_CORE_SOURCES "the core's sources"
  FILES ${VAD_CORE_FILES} ONLY_IN src/catalogue src/state)
vad_core_list(VAD_CORE_TEST_SOURCES "the core's tests"
  FILES ${VAD_CORE_TEST_FILES} ONLY_IN tests/catalogue tests/state)

# Stops the configure when the test named after a listed source exists but is not listed. In
# the folders that mix core and window tests, such a test left out of the list would build into
# the window tests instead.
function(vad_core_named_tests)
  foreach(f ${VAD_CORE_FILES})
    string(REGEX REPLACE "^src/(.+)\\.cpp$" "tests/\\1_test.cpp" test ${f})
    if(EXISTS ${VAD_CORE_ROOT}/${test} AND NOT test IN_LIST VAD_CORE_TEST_FILES)
      message(FATAL_ERROR "${test} is not listed among the core's tests in cmake/CoreSources.cmake, "
                          "but it is named after ${f}, one of the core's sources. List it there.")
    endif()
  endforeach()
endfunction()

vad_core_named_tests()
