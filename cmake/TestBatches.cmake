# Run as a script after a test program links: lists its cases and writes CTEST_FILE, which
# adds the program to ctest in batches of whole test suites, about BATCH_CASES cases each. A
# process per case cost more than most cases (the loader alone, more under the sanitizers).
#
# A batch fails when one of its cases skips, and its output names the case; the cases that
# ALLOWED_SKIPS or USER_ALLOWED_SKIPS lists (the latter's skip only when a user other than root
# runs them) run each on their own, so that ctest reports them as skipped. So do the cases of
# the suites that OWN_PROCESS_SUITES lists (a file, optional): cases that need a fresh process.
#
# Inputs: TEST_EXECUTABLE, TEST_NAME (the batches' names start with it), TEST_PREFIX (before
# the case names in ALLOWED_SKIPS), TEST_WORKING_DIR, TEST_PROPERTIES, ALLOWED_SKIPS,
# USER_ALLOWED_SKIPS, BATCH_CASES, CASE_TIMEOUT (seconds a case may take; empty: ctest's default
# per batch), CASE_COST (what a case weighs against other programs' cases; 1 when empty),
# OWN_PROCESS_SUITES, CTEST_FILE.
#
# An entry's COST is its cases' weight: a fresh build folder has no timings yet, and ctest starts
# the costliest entries first, so that no long batch starts last and keeps the others waiting.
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
file(STRINGS "${USER_ALLOWED_SKIPS}" user_allowed REGEX "^[^# ]")
list(APPEND allowed ${user_allowed})
set(own_suites "")
if(OWN_PROCESS_SUITES)
  file(STRINGS "${OWN_PROCESS_SUITES}" own_suites REGEX "^[^# ]")
endif()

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

if(NOT CASE_COST)
  set(CASE_COST 1)
endif()
# limits_for(<cases>): sets limits to the COST and TIMEOUT properties of an entry of that many
# cases.
macro(limits_for cases)
  math(EXPR cost "${cases} * ${CASE_COST}")
  set(limits COST ${cost})
  if(CASE_TIMEOUT)
    math(EXPR seconds "${cases} * ${CASE_TIMEOUT}")
    list(APPEND limits TIMEOUT ${seconds})
  endif()
endmacro()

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
    limits_for(${batch_cases})
    add_entry("${TEST_NAME}/${first}" "${filter}" FAIL_REGULAR_EXPRESSION "${skipped}" ${limits})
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
    set(own_suite OFF)
    if(suite IN_LIST own_suites)
      set(own_suite ON)
    else()
      list(APPEND batch_suites "${suite}")
    endif()
  elseif(line MATCHES "^ +(.+)$")
    set(case "${suite}.${CMAKE_MATCH_1}")
    if(own_suite OR "${TEST_PREFIX}${case}" IN_LIST allowed)
      if(NOT own_suite)
        list(APPEND own "${case}")
      endif()
      limits_for(1)
      add_entry("${TEST_PREFIX}${case}" "${case}" SKIP_REGULAR_EXPRESSION "${skipped}" ${limits})
    else()
      math(EXPR batch_cases "${batch_cases} + 1")
    endif()
  endif()
endforeach()
flush_batch()

file(WRITE "${CTEST_FILE}" "${script}")
