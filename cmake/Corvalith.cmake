# Shared build rules: every folder is one library whose sources are the folder's
# .cpp files; files ending in _test.cpp form the folder's test program.

set(CORVALITH_WARNINGS -Wall -Wextra -Werror -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
                       -Wnon-virtual-dtor -Woverloaded-virtual)
# GCC 12 reports false use-after-free and restrict overlaps in inlined std::string and
# reference-count code at -O3; the sanitizer build checks these for real.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND CORVALITH_WARNINGS -Wno-use-after-free -Wno-restrict)
endif()
set(CORVALITH_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer
                              -fno-sanitize-recover=all)

# lld links the many test, benchmark and fuzz programs in a fraction of the default linker's time.
find_program(CORVALITH_LLD ld.lld)
if(CORVALITH_LLD)
  add_link_options(-fuse-ld=lld)
endif()

if(CORVALITH_SANITIZE)
  add_compile_options(${CORVALITH_SANITIZER_FLAGS})
  add_link_options(${CORVALITH_SANITIZER_FLAGS})
  # Line tables are all the sanitizers' reports need; full debug information makes this build
  # compile and link markedly slower. It follows CMake's -g, so it wins.
  add_compile_options($<$<CONFIG:Debug>:-g1>)
endif()

# Test programs are compiled in unity batches of up to 16 files, one compiler run each: the
# GoogleTest (and wxWidgets) headers that every test file reads are then read once per batch, and
# reading them was most of a test file's compile time. A program whose files declare file-local
# names alike compiles file by file (UNITY_BUILD OFF, with the reason, in its folder).
# -DCORVALITH_UNITY_TESTS=OFF compiles every test file on its own, e.g. to check its includes.
option(CORVALITH_UNITY_TESTS "Compile the test programs in unity batches" ON)

# corvalith_test_program(<program>): what every test program shares. Test programs are linked as
# fixed-address executables: ctest starts them many times (a batch of cases, a GUI case each), and
# relocating a position-independent test program is a good part of a process's start, under the
# sanitizers most. The programs that ship stay position-independent.
function(corvalith_test_program program)
  target_link_libraries(${program} PRIVATE corvalith_test_environment)
  target_link_options(${program} PRIVATE -no-pie)
  # A test program's own files check the libraries' optimised code; optimising the checks
  # themselves made their compile a third longer (and at -O1 GCC 12 warns falsely of
  # uninitialised members inside std::variant's move).
  target_compile_options(${program} PRIVATE $<$<CONFIG:Release>:-O0>)
  set_target_properties(${program} PROPERTIES UNITY_BUILD ${CORVALITH_UNITY_TESTS}
                                              UNITY_BUILD_BATCH_SIZE 16)
  # No fuzz target links a test program's own files: they need neither coverage hooks, which make
  # their compile half as long again, nor the fuzzers' optimisation.
  if(CORVALITH_FUZZ)
    target_compile_options(${program} PRIVATE -fno-sanitize=fuzzer-no-link -O0)
  endif()
endfunction()

# corvalith_path_definition(<program> <source> <name> <path>): defines <name> on one source file of
# the program as the path (a generator expression too) relative to the program's folder, which
# TvPathFromThisProgram (util/this_program.h) makes whole again. A path of the clone compiled in
# would keep another clone's compiler cache from answering the file.
function(corvalith_path_definition program source name path)
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS
               ${name}="$<PATH:RELATIVE_PATH,${path},$<TARGET_FILE_DIR:${program}>>")
endfunction()

# corvalith_batched_tests(<program> [WAITS] [TEST_PREFIX <prefix>] [BATCH_CASES <n>]
#                         [CASE_TIMEOUT <s>] [CASE_COST <n>] [OWN_PROCESS_SUITES <file>]
#                         [PROPERTIES <name> <value>...]):
# adds a GoogleTest program to ctest in batches of whole test suites of about BATCH_CASES cases
# (40 by default; cmake/TestBatches.cmake), named <prefix><program>/<first suite>; the output of
# a failed batch names the failed case. With CASE_TIMEOUT a batch may take that many seconds per
# case; CASE_COST weighs a case against other programs' cases (1 by default), so that ctest starts
# the costliest batches first. The cases of the suites that the file OWN_PROCESS_SUITES lists run
# each in a process of their own.
# Each entry takes one of the cores that `make test` hands ctest (CORVALITH_TEST_TAKES_A_CORE),
# unless WAITS says that the program mostly waits (GUI cases wait for their X server's frames):
# those fill the places of ctest's -j, which are more than the cores.
set(CORVALITH_TEST_BATCHES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestBatches.cmake)
set(CORVALITH_TEST_TAKES_A_CORE RESOURCE_GROUPS cores:1)
function(corvalith_batched_tests program)
  cmake_parse_arguments(ARG "WAITS"
                        "TEST_PREFIX;BATCH_CASES;CASE_TIMEOUT;CASE_COST;OWN_PROCESS_SUITES"
                        "PROPERTIES" ${ARGN})
  if(NOT ARG_BATCH_CASES)
    set(ARG_BATCH_CASES 40)
  endif()
  if(NOT ARG_WAITS)
    list(APPEND ARG_PROPERTIES ${CORVALITH_TEST_TAKES_A_CORE})
  endif()
  set(tests_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_batches.cmake)
  set(allowed_skips ${PROJECT_SOURCE_DIR}/tests/allowed-skips.txt)
  # The list is made after linking: the program links again when the list's inputs change.
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${CORVALITH_TEST_BATCHES_SCRIPT}
                                                              ${allowed_skips}
                                                              ${ARG_OWN_PROCESS_SUITES})
  add_custom_command(
    TARGET ${program} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND
      ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${program}>
      -D TEST_NAME=${ARG_TEST_PREFIX}${program} -D TEST_PREFIX=${ARG_TEST_PREFIX}
      -D TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -D "TEST_PROPERTIES=${ARG_PROPERTIES}"
      -D ALLOWED_SKIPS=${allowed_skips} -D BATCH_CASES=${ARG_BATCH_CASES}
      -D CASE_TIMEOUT=${ARG_CASE_TIMEOUT} -D CASE_COST=${ARG_CASE_COST}
      -D OWN_PROCESS_SUITES=${ARG_OWN_PROCESS_SUITES}
      -D CTEST_FILE=${tests_file} -P ${CORVALITH_TEST_BATCHES_SCRIPT}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_batches_include.cmake)
  file(WRITE ${include_file}
       "if(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\nelse()\n"
       "  add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# corvalith_library(<name> [DEPS <targets...>] [EXCLUDE <files...>] [SUBDIRS <folders...>]):
# SUBDIRS are folders of the same library, their sources and tests taken in as the folder's own.
function(corvalith_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;SUBDIRS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(subdir IN LISTS ARG_SUBDIRS)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${subdir}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${CORVALITH_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  corvalith_tests(${name} SUBDIRS ${ARG_SUBDIRS})
endfunction()

# The folder's *_test.cpp files (and those of its SUBDIRS) become one GoogleTest program linked
# to <library>.
function(corvalith_tests library)
  if(NOT CORVALITH_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS;SUBDIRS" ${ARGN})
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(subdir IN LISTS ARG_SUBDIRS)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${subdir}/*_test.cpp)
  endforeach()
  file(GLOB tests CONFIGURE_DEPENDS ${globs})
  if(NOT tests)
    return()
  endif()
  set(program ${library}_test)
  add_executable(${program} ${tests})
  target_compile_options(${program} PRIVATE ${CORVALITH_WARNINGS})
  target_link_libraries(${program} PRIVATE ${library} ${ARG_DEPS} GTest::gtest GTest::gmock
                                           GTest::gtest_main)
  corvalith_test_program(${program})
  corvalith_batched_tests(${program} PROPERTIES ENVIRONMENT
                                               "CORVALITH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# corvalith_program(<name> SOURCES <files...> DEPS <targets...>)
function(corvalith_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${CORVALITH_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# corvalith_generated_header(<target> <generator> <header> COMMENT <text> [ARGS <args...>]): the
# header, written at build time by the generator program (with ARGS before the file name),
# becomes one of the target's sources.
function(corvalith_generated_header target generator header)
  cmake_parse_arguments(ARG "" "COMMENT" "ARGS" ${ARGN})
  get_filename_component(dir ${header} DIRECTORY)
  add_custom_command(
    OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${generator} ${ARG_ARGS} ${header}.new
    # An unchanged header keeps its time, so a relinked generator rebuilds nothing.
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${header}.new ${header}
    DEPENDS ${generator}
    COMMENT ${ARG_COMMENT})
  target_sources(${target} PRIVATE ${header})
endfunction()

if(CORVALITH_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CXX=clang++)")
  endif()
  # The libraries carry the fuzzers' coverage hooks. In the sanitizer build the test programs link
  # the same objects, so that one build serves the sanitizer tests and the fuzzers.
  add_compile_options(-fsanitize=fuzzer-no-link)
  # Unoptimised, every std::string and iterator call is a call with its coverage hooks: the
  # readers ran several times slower per input.
  add_compile_options(-O1)
  if(NOT CORVALITH_SANITIZE)
    add_compile_options(${CORVALITH_SANITIZER_FLAGS})
    add_link_options(${CORVALITH_SANITIZER_FLAGS})
  endif()
  # Every fuzz target, so that `make fuzz` builds these and what they link, nothing else.
  add_custom_target(fuzzers)
endif()

# corvalith_fuzzer(<name> <source> DEPS <targets...>): a libFuzzer program.
function(corvalith_fuzzer name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${CORVALITH_WARNINGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  add_dependencies(fuzzers ${name})
endfunction()

# The driver's machine-wide configuration goes to <sysconfdir>/corvalith: <sysconfdir> is
# CMAKE_INSTALL_SYSCONFDIR under the install prefix (etc: /usr/local/etc by default), or that
# folder itself when it is given as an absolute path (-DCMAKE_INSTALL_SYSCONFDIR=/etc). The
# programs read it where the build's prefix puts it; DESTDIR only stages it.
include(GNUInstallDirs)
set(CORVALITH_CONFIG_INSTALL_DIR "${CMAKE_INSTALL_SYSCONFDIR}/corvalith")
if(IS_ABSOLUTE "${CMAKE_INSTALL_SYSCONFDIR}")
  set(CORVALITH_CONFIG_DIR "${CORVALITH_CONFIG_INSTALL_DIR}")
else()
  set(CORVALITH_CONFIG_DIR "${CMAKE_INSTALL_PREFIX}/${CORVALITH_CONFIG_INSTALL_DIR}")
endif()
# What a queue needs goes where CUPS looks, whatever the prefix: the filter into CUPS's filter
# folder, the PPD files into one folder that CUPS's PPD list (lpinfo -m) covers and plug-in
# calls read.
execute_process(COMMAND cups-config --serverbin OUTPUT_VARIABLE CORVALITH_CUPS_SERVERBIN
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT CORVALITH_CUPS_SERVERBIN)
  set(CORVALITH_CUPS_SERVERBIN "/usr/lib/cups")
endif()
set(CORVALITH_CUPS_FILTER_DIR "${CORVALITH_CUPS_SERVERBIN}/filter" CACHE PATH
    "CUPS's filter folder, where the filter is installed")
set(CORVALITH_PPD_INSTALL_DIR "/usr/share/ppd/corvalith" CACHE PATH
    "Folder of the installed PPD files, listed by CUPS and read by plug-in calls")
set(CORVALITH_KEY_GROUP "lp" CACHE STRING
    "Group that may read the driver's secrets (the CUPS filters' group)")

# corvalith_install_secret(<file>): installs a configuration file holding secrets as
# root:CORVALITH_KEY_GROUP 0640 under the prefix and DESTDIR of the install. An install run
# by root fails when the owner cannot be set; any other user is told what is left to do.
function(corvalith_install_secret file)
  install(FILES ${file} DESTINATION ${CORVALITH_CONFIG_INSTALL_DIR}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ)
  get_filename_component(name ${file} NAME)
  install(CODE "
    set(dir \"${CORVALITH_CONFIG_INSTALL_DIR}\")
    if(NOT IS_ABSOLUTE \"\${dir}\")
      set(dir \"\${CMAKE_INSTALL_PREFIX}/\${dir}\")
    endif()
    set(path \"\$ENV{DESTDIR}\${dir}/${name}\")
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(uid STREQUAL \"0\")
      execute_process(COMMAND chown root:${CORVALITH_KEY_GROUP} \"\${path}\"
                      RESULT_VARIABLE failed ERROR_VARIABLE why)
      if(failed)
        message(FATAL_ERROR \"cannot make \${path} root:${CORVALITH_KEY_GROUP}: \${why}\")
      endif()
    else()
      message(WARNING \"not installing as root: \${path} keeps its owner; make it \"
                      \"root:${CORVALITH_KEY_GROUP} before the driver is used\")
    endif()")
endfunction()
