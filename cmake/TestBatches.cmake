# Run as a script after a plain test program links: lists its cases and writes CTEST_FILE, which
# adds the program to ctest in batches of whole test suites, about BATCH_CASES cases each. A
# process per case cost more than most cases (the loader alone, more under the sanitizers).
#
# A batch fails when one of its cases skips, and its output names the case; the cases that
# ALLOWED_SKIPS lists run each on their own, so that ctest reports them as skipped.
#
# Inputs: TEST_EXECUTABLE, TEST_NAME (the batches' names start with it), TEST_PREFIX (before
# the case names in ALLOWED_SKIPS), TEST_WORKING_DIR, TEST_PROPERTIES, ALLOWED_SKIPS,
# BATCH_CASES, CTEST_FILE.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()

file(STRINGS "${ALLOWED_SKIPS}" allowed REGEX "^[^# ]")

# Parameter and type comments may hold any character; names hold none that CMake lists mind.
string(REGEX REPLACE "[ ]+#[^\n]*" "" listing "${listing}")
string(REGEX MATCHALL "[^\n]+" lines "${listing}")

function(quote out)
  set(text "")
  foreach(argument IN LISTS ARGN)
    string(APPEND text " [==[${argument}]==]")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(script "")
quote(properties ${TEST_PROPERTIES})
set(skipped "\\[  SKIPPED \\]")
# add_entry(<name> <filter> <extra properties...>)
function(add_entry name filter)
  quote(extra ${ARGN})
  string(APPEND script
         "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY "
         "[==[${TEST_WORKING_DIR}]==]${properties}${extra})\n")
  set(script "${script}" PARENT_SCOPE)
endfunction()

set(batch_suites "")
set(batch_cases 0)
set(own "")
macro(flush_batch)
  if(batch_cases GREATER 0)
    list(GET batch_suites 0 first)
    list(JOIN batch_suites ".*:" filter)
    set(filter "${filter}.*")
    if(own)
      list(JOIN own ":" excluded)
      string(APPEND filter "-${excluded}")
    endif()
    add_entry("${TEST_NAME}/${first}" "${filter}" FAIL_REGULAR_EXPRESSION "${skipped}")
  endif()
  set(batch_suites "")
  set(batch_cases 0)
  set(own "")
endmacro()

set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*)\\.$")
    if(batch_cases GREATER_EQUAL BATCH_CASES)
      flush_batch()
    endif()
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND batch_suites "${suite}")
  elseif(line MATCHES "^ +(.+)$")
    set(case "${suite}.${CMAKE_MATCH_1}")
    if("${TEST_PREFIX}${case}" IN_LIST allowed)
      list(APPEND own "${case}")
      add_entry("${TEST_PREFIX}${case}" "${case}" SKIP_REGULAR_EXPRESSION "${skipped}")
    else()
      math(EXPR batch_cases "${batch_cases} + 1")
    endif()
  endif()
endforeach()
flush_batch()

file(WRITE "${CTEST_FILE}" "${script}")
