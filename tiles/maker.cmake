# tiles-maker, the random instance generator, and the testlib stand-in it is
# built on. -DTESTLIB_INCLUDE_DIR=<folder holding testlib.h> builds the same
# source against that header instead.
set(TESTLIB_INCLUDE_DIR "" CACHE PATH "Folder holding a testlib.h to build tiles-maker against instead of the project's own layer")

add_library(tiles_testlib STATIC
  testlib/testlib.cpp testlib/random_source.cpp testlib/opt_text.cpp testlib/quit.cpp)
target_include_directories(tiles_testlib PUBLIC ${PROJECT_SOURCE_DIR})

# Every argument seeds the instance, --help included: its page is written by hand.
add_deliverable(tiles-maker tiles-maker.cpp MANUAL tiles-maker.1.in)
if(TESTLIB_INCLUDE_DIR)
  if(NOT EXISTS ${TESTLIB_INCLUDE_DIR}/testlib.h)
    message(FATAL_ERROR "TESTLIB_INCLUDE_DIR: no testlib.h in ${TESTLIB_INCLUDE_DIR}")
  endif()
  # The header is someone else's: its warnings are not ours to fix.
  target_include_directories(tiles-maker SYSTEM PRIVATE ${TESTLIB_INCLUDE_DIR})
else()
  target_include_directories(tiles-maker PRIVATE ${CMAKE_CURRENT_LIST_DIR}/testlib)
  target_link_libraries(tiles-maker PRIVATE tiles_testlib)
endif()

add_suite_test(tiles_maker_test maker_test.cpp testdata/recorded_runs.cpp LINK tiles_kit DEFINES MAKER_TESTDATA_DIR="${CMAKE_CURRENT_LIST_DIR}/testdata")

add_suite_test(tiles_testlib_test testlib/random_source_test.cpp testlib/opt_text_test.cpp LINK tiles_testlib)
