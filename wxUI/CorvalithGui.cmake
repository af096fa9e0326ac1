# GUI test programs.
#
# corvalith_gui_test(<program> SOURCES <files...> [DEPS <targets...>])
#   A GoogleTest program with the GUI test main (wxUI/testing/gui_test_main.cpp): it parses the
#   test flags first (listing opens no display), re-runs itself under corvalith-xvfb-run, starts
#   wx and makes every wx assert fail the running test. ctest runs the cases in batches of whole
#   suites (corvalith_batched_tests; a process start with its display cost more than most cases),
#   each batch a process with its own theme, fonts, locale and XDG folders and an Xvfb of the
#   build's pool that no other process uses meanwhile and that has reset to its first state (see
#   wxUI/testing/display_pool.h). The cases of the suites in wxUI/testing/own-process-suites.txt
#   run each in a process of its own. The helpers of wxUI/testing/gui_harness.h come with it;
#   SaveScreenshot writes into <build>/test-artifacts (or $CORVALITH_SCREENSHOT_DIR, see
#   `make screenshots`). Tests carry the label "gui"; under `make test` they take no core of
#   their own (see corvalith_batched_tests).
#
# corvalith_gui_library(<name> [DEPS <targets...>] [EXCLUDE <files...>] [SUBDIRS <folders...>]
#                       [PLAIN <files...>])
#   A wxUI folder's library, as corvalith_library, whose *_test.cpp files (and those of its
#   SUBDIRS) form the GUI test program <name>_test. The PLAIN test files need no display: they
#   form the plain GoogleTest program <name>_plain_test instead, which costs no X server and runs
#   in batches of test suites (corvalith_batched_tests).

# corvalith_wx links the GTK headers of this folder.
corvalith_note_imported()

set(CORVALITH_GUI_OWN_PROCESS_SUITES ${CMAKE_CURRENT_LIST_DIR}/testing/own-process-suites.txt)
function(corvalith_gui_test program)
  if(NOT CORVALITH_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${program} ${ARG_SOURCES})
  target_compile_options(${program} PRIVATE ${CORVALITH_WARNINGS})
  target_link_libraries(${program} PRIVATE ${ARG_DEPS} tv_gui_test_main GTest::gtest
                                           GTest::gmock)
  add_dependencies(${program} corvalith-xvfb-run)
  corvalith_test_program(${program})
  # A GUI case takes about ten times a plain one, mostly waiting for its X server (WAITS). The
  # time-out only ends a case that hangs outside the harness's waits, which end by themselves:
  # a window walk of the sanitizer build took over 120 s on a machine with every core busy.
  corvalith_batched_tests(
    ${program} WAITS BATCH_CASES 20 CASE_TIMEOUT 600 CASE_COST 10
    OWN_PROCESS_SUITES ${CORVALITH_GUI_OWN_PROCESS_SUITES}
    PROPERTIES LABELS gui)
endfunction()

function(corvalith_gui_library name)
  # The folder's tests need the GUI main, not corvalith_library's plain one.
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;SUBDIRS;PLAIN" ${ARGN})
  set(tests_on ${CORVALITH_TESTS})
  set(CORVALITH_TESTS OFF)
  corvalith_library(${name} DEPS ${ARG_DEPS} EXCLUDE ${ARG_EXCLUDE} SUBDIRS ${ARG_SUBDIRS})
  set(CORVALITH_TESTS ${tests_on})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(subdir IN LISTS ARG_SUBDIRS)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${subdir}/*_test.cpp)
  endforeach()
  file(GLOB tests CONFIGURE_DEPENDS ${globs})
  if(ARG_PLAIN AND CORVALITH_TESTS)
    list(TRANSFORM ARG_PLAIN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM tests ${ARG_PLAIN})
    add_executable(${name}_plain_test ${ARG_PLAIN})
    target_compile_options(${name}_plain_test PRIVATE ${CORVALITH_WARNINGS})
    target_link_libraries(${name}_plain_test PRIVATE ${name} GTest::gtest GTest::gmock
                                                     GTest::gtest_main)
    corvalith_test_program(${name}_plain_test)
    corvalith_batched_tests(${name}_plain_test)
  endif()
  if(tests)
    corvalith_gui_test(${name}_test SOURCES ${tests} DEPS ${name})
  endif()
endfunction()
