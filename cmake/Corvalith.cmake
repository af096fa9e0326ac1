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

# Debian's hardening flags (dpkg-buildflags, all of them: fortified functions, stack protector,
# read-only relocations bound at start) for the package's and the release build. Its own
# optimisation, debug and path flags stay out: the build type says those, and an absolute path
# would keep the compiler cache from answering another clone.
option(CORVALITH_HARDENING "Build with Debian's hardening flags (package and release builds)" OFF)
if(CORVALITH_HARDENING)
  find_program(CORVALITH_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${CORVALITH_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*)$")
    set(hardening_${kind} ${flags})
  endforeach()
  add_compile_options(${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
  add_link_options(${hardening_LDFLAGS})
  # GCC 12 at -O3 takes the fortified copies inlined in std::string for overlong ones, as it does
  # the plain ones (CORVALITH_PCH below); the checks at run time stay.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-attribute-warning)
  endif()
endif()

# corvalith_linked_targets(<out> <targets...>): the targets and all that they link (with the
# objects that a library hands to the programs that link it), those of them that this folder sees.
function(corvalith_linked_targets out)
  set(pending ${ARGN})
  set(seen)
  while(pending)
    list(POP_FRONT pending target)
    if(target MATCHES "^\\$<LINK_ONLY:(.*)>$")
      set(target ${CMAKE_MATCH_1})
    endif()
    if(NOT TARGET ${target} OR target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    set(links INTERFACE_LINK_LIBRARIES)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      list(APPEND links LINK_LIBRARIES)
    endif()
    foreach(property IN LISTS links)
      get_target_property(more ${target} ${property})
      if(more)
        list(APPEND pending ${more})
      endif()
    endforeach()
    if(NOT imported)
      get_target_property(objects ${target} INTERFACE_SOURCES)
      if(objects)
        string(REGEX MATCHALL "TARGET_OBJECTS:[A-Za-z0-9_.+-]+" objects "${objects}")
        list(TRANSFORM objects REPLACE "^TARGET_OBJECTS:" "")
        list(APPEND pending ${objects})
      endif()
    endif()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The fuzz targets and what they link carry the fuzzers' coverage hooks; in the sanitizer build the
# test programs link the same objects, so that one build serves the sanitizer tests and the
# fuzzers. The hooks make a file's compile half as long again and its code slower, so what no fuzz
# target links (the settings panels and program, the GUI test helpers) goes without. Run before
# the precompiled-header groups, which take each target's options.
function(corvalith_fuzz_coverage)
  get_property(fuzzers GLOBAL PROPERTY CORVALITH_FUZZ_TARGETS)
  corvalith_linked_targets(linked ${fuzzers})
  foreach(target IN LISTS linked)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()
if(CORVALITH_FUZZ)
  cmake_language(DEFER CALL corvalith_fuzz_coverage)
endif()

# Precompiled headers: every C++ target's files read the STL, wx, GoogleTest or Google
# Benchmark headers that it sees (cmake/precompiled/<kind>.h: test for a target that links
# GoogleTest, bench for one that links Google Benchmark, library for the others) compiled once
# per group of targets that compile with the same flags, in a target of the group's own; reading
# those headers was most of a GUI file's compile time. A group of fewer than three compiler runs
# goes without: making the header costs about as much as reading it that often.
# -DCORVALITH_PCH=OFF compiles without, e.g. to check a file's includes.
option(CORVALITH_PCH "Precompile the toolkits' headers per group of targets" ON)
# With <string> precompiled, GCC 12 at -O3 also reports false overlong copies and reads and
# out-of-bounds offsets inside std::string's copies; the sanitizer build checks these for real.
if(CORVALITH_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND CORVALITH_WARNINGS -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # The compiler cache answers a header made in another clone: the files it read go inside it,
  # so that it does not need that clone's, and its time stamp stays out.
  list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp -Xclang
       -fmodules-embed-all-files)
endif()

# corvalith_cached_by_text(<targets...>): the compiler cache answers these targets' files by their
# preprocessed text, a variant compiled with a definition of its own by its original's objects:
# they take ccache's preprocessed mode and no precompiled header (with one, ccache keys the
# definitions too, and the variant's files were compiled again).
function(corvalith_cached_by_text)
  set_property(TARGET ${ARGN} PROPERTY CORVALITH_PCH_SKIP ON)
  if(CORVALITH_CCACHE_PREPROCESSED)
    set_property(TARGET ${ARGN} PROPERTY CXX_COMPILER_LAUNCHER ${CORVALITH_CCACHE_PREPROCESSED})
  endif()
endfunction()

# An imported target is seen only in its folder and below: at the end of each folder that uses
# these helpers, what its targets link of them is noted for corvalith_precompile_groups.
function(corvalith_note_imported)
  get_property(noted DIRECTORY PROPERTY CORVALITH_IMPORTED_NOTED)
  if(NOT noted)
    set_property(DIRECTORY PROPERTY CORVALITH_IMPORTED_NOTED ON)
    cmake_language(DEFER CALL corvalith_note_imported_now)
  endif()
endfunction()
function(corvalith_note_imported_now)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  corvalith_linked_targets(linked ${targets})
  foreach(target IN LISTS linked)
    get_target_property(imported ${target} IMPORTED)
    if(imported)
      set_property(GLOBAL PROPERTY CORVALITH_IMPORTED_${target} ON)
      foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES
                       SYSTEM_INCLUDE_DIRECTORIES LINK_LIBRARIES)
        get_target_property(values ${target} INTERFACE_${property})
        if(NOT values)
          set(values)
        endif()
        set_property(GLOBAL PROPERTY CORVALITH_IMPORTED_${target}_${property} "${values}")
      endforeach()
    endif()
  endforeach()
endfunction()

function(corvalith_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    corvalith_targets_below(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The flags that a target's files get from the target and from what it links, in <prefix>_OPTIONS,
# _DEFINITIONS, _INCLUDES and _SYSTEM_INCLUDES; <prefix>_KIND is the kind of header it takes.
function(corvalith_compile_flags target prefix)
  set(kind library)
  foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES)
    get_target_property(own_${property} ${target} ${property})
    if(NOT own_${property})
      set(own_${property})
    endif()
  endforeach()
  set(SYSTEM_INCLUDE_DIRECTORIES)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen)
  while(pending)
    list(POP_FRONT pending library)
    if(library MATCHES "^\\$<LINK_ONLY:" OR library IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${library})
    get_property(noted GLOBAL PROPERTY CORVALITH_IMPORTED_${library})
    if(NOT noted AND NOT TARGET ${library})
      # A library file, or an imported target of a folder that uses none of these helpers.
      if(library MATCHES "::")
        set(${prefix}_KIND unknown PARENT_SCOPE)
        return()
      endif()
      continue()
    endif()
    if(library MATCHES "^GTest::")
      set(kind test)
    elseif(library MATCHES "^benchmark::" AND NOT kind STREQUAL "test")
      set(kind bench)
    endif()
    set(imported ${noted})
    if(NOT noted)
      get_target_property(imported ${library} IMPORTED)
    endif()
    foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES
                     SYSTEM_INCLUDE_DIRECTORIES LINK_LIBRARIES)
      if(noted)
        get_property(values GLOBAL PROPERTY CORVALITH_IMPORTED_${library}_${property})
      else()
        get_target_property(values ${library} INTERFACE_${property})
      endif()
      if(property STREQUAL "LINK_LIBRARIES")
        if(values)
          list(APPEND pending ${values})
        endif()
      elseif(values)
        # An imported target's folders are system folders.
        if(imported AND property STREQUAL "INCLUDE_DIRECTORIES")
          list(APPEND own_SYSTEM_INCLUDE_DIRECTORIES ${values})
        else()
          list(APPEND own_${property} ${values})
        endif()
      endif()
    endforeach()
  endwhile()
  foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES
                   SYSTEM_INCLUDE_DIRECTORIES)
    list(REMOVE_DUPLICATES own_${property})
  endforeach()
  list(REMOVE_ITEM own_INCLUDE_DIRECTORIES ${own_SYSTEM_INCLUDE_DIRECTORIES})
  set(${prefix}_OPTIONS "${own_COMPILE_OPTIONS}" PARENT_SCOPE)
  set(${prefix}_DEFINITIONS "${own_COMPILE_DEFINITIONS}" PARENT_SCOPE)
  set(${prefix}_INCLUDES "${own_INCLUDE_DIRECTORIES}" PARENT_SCOPE)
  set(${prefix}_SYSTEM_INCLUDES "${own_SYSTEM_INCLUDE_DIRECTORIES}" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
  if(pic OR type MATCHES "^(SHARED|MODULE)_LIBRARY$")
    set(${prefix}_PIC ON PARENT_SCOPE)
  else()
    set(${prefix}_PIC OFF PARENT_SCOPE)
  endif()
  set(${prefix}_KIND ${kind} PARENT_SCOPE)
endfunction()

# The compiler runs of a target's C++ files: one a unity batch, or one a file.
function(corvalith_compile_runs target out)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|cxx|cc)$")
  list(LENGTH sources runs)
  get_target_property(unity ${target} UNITY_BUILD)
  if(unity AND runs GREATER 0)
    get_target_property(mode ${target} UNITY_BUILD_MODE)
    if(mode STREQUAL "GROUP")
      set(groups)
      foreach(source IN LISTS sources)
        get_source_file_property(group ${source} UNITY_GROUP)
        list(APPEND groups "${group}")
      endforeach()
      list(REMOVE_DUPLICATES groups)
      list(LENGTH groups runs)
    else()
      get_target_property(batch ${target} UNITY_BUILD_BATCH_SIZE)
      math(EXPR runs "(${runs} + ${batch} - 1) / ${batch}")
    endif()
  endif()
  set(${out} ${runs} PARENT_SCOPE)
endfunction()

# Every target of the project that compiles sources of its own.
function(corvalith_compiled_targets out)
  corvalith_targets_below(${PROJECT_SOURCE_DIR} targets)
  set(compiled)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      list(APPEND compiled ${target})
    endif()
  endforeach()
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# Run once every folder is read, when the targets' flags and files are known.
function(corvalith_precompile_groups)
  corvalith_compiled_targets(targets)
  set(keys)
  foreach(target IN LISTS targets)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(skip ${target} CORVALITH_PCH_SKIP)
    corvalith_compile_runs(${target} runs)
    if(own OR skip OR runs EQUAL 0)
      continue()
    endif()
    corvalith_compile_flags(${target} flags)
    set(kind ${flags_KIND})
    if(kind STREQUAL "unknown")
      continue()
    endif()
    # Options in their order (a later one wins), the rest as sets.
    foreach(list DEFINITIONS INCLUDES SYSTEM_INCLUDES)
      list(SORT flags_${list})
    endforeach()
    set(text "${kind};${flags_PIC};${flags_OPTIONS};${flags_DEFINITIONS};${flags_INCLUDES};")
    string(APPEND text "${flags_SYSTEM_INCLUDES}")
    # The name is the same in every clone, so that another clone's cache answers the header's
    # target and its users.
    string(REPLACE "${PROJECT_BINARY_DIR}" "<build>" text "${text}")
    string(REPLACE "${PROJECT_SOURCE_DIR}" "<source>" text "${text}")
    string(SHA1 key "${text}")
    string(SUBSTRING ${key} 0 12 key)
    if(NOT DEFINED runs_${key})
      list(APPEND keys ${key})
      set(runs_${key} 0)
      set(kind_${key} ${kind})
      set(first_${key} ${target})
    endif()
    math(EXPR runs_${key} "${runs_${key}} + ${runs}")
    list(APPEND members_${key} ${target})
  endforeach()
  set(empty ${PROJECT_BINARY_DIR}/corvalith_pch.cpp)
  file(WRITE ${empty} "// The file of the targets that make the precompiled headers.\n")
  foreach(key IN LISTS keys)
    if(runs_${key} LESS 3)
      continue()
    endif()
    # The header's own target takes the flags of the group's first target and is built before
    # them all; building one of them builds no other.
    corvalith_compile_flags(${first_${key}} flags)
    set(header corvalith_pch_${key})
    add_library(${header} OBJECT ${empty})
    set_target_properties(${header} PROPERTIES COMPILE_OPTIONS "${flags_OPTIONS}"
                                               COMPILE_DEFINITIONS "${flags_DEFINITIONS}"
                                               INCLUDE_DIRECTORIES "${flags_INCLUDES}"
                                               POSITION_INDEPENDENT_CODE ${flags_PIC})
    if(flags_SYSTEM_INCLUDES)
      target_include_directories(${header} SYSTEM PRIVATE ${flags_SYSTEM_INCLUDES})
    endif()
    target_precompile_headers(${header} PRIVATE
                              "$<$<COMPILE_LANGUAGE:CXX>:<cmake/precompiled/${kind_${key}}.h$<ANGLE-R>>")
    set(units_only ON)
    foreach(member IN LISTS members_${key})
      target_precompile_headers(${member} REUSE_FROM ${header})
      get_target_property(unit ${member} CORVALITH_UNIT_TEST)
      if(NOT unit)
        set(units_only OFF)
      endif()
    endforeach()
    set_property(TARGET ${header} PROPERTY CORVALITH_UNIT_TEST ${units_only})
  endforeach()
endfunction()
if(CORVALITH_PCH)
  cmake_language(DEFER CALL corvalith_precompile_groups)
endif()

# corvalith_programs: every library and program but the unit test programs (corvalith_test_program):
# what `make test` builds in the release build, whose ctest runs the end-to-end tests on them. The
# unit tests run under the sanitizers, on the same sources; `make build` still compiles them with
# GCC too.
function(corvalith_programs_target)
  corvalith_compiled_targets(targets)
  add_custom_target(corvalith_programs)
  foreach(target IN LISTS targets)
    get_target_property(unit ${target} CORVALITH_UNIT_TEST)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(NOT unit AND NOT excluded)
      add_dependencies(corvalith_programs ${target})
    endif()
  endforeach()
  # Generated files that the install takes (manual pages...), made by custom targets.
  get_property(installed GLOBAL PROPERTY CORVALITH_INSTALLED_FILE_TARGETS)
  if(installed)
    add_dependencies(corvalith_programs ${installed})
  endif()
endfunction()
cmake_language(DEFER CALL corvalith_programs_target)

# Test programs are compiled in unity batches of up to 16 files, one compiler run each: the
# GoogleTest (and wxWidgets) headers that every test file reads are then read once per batch, and
# reading them was most of a test file's compile time. A program whose files declare file-local
# names alike compiles file by file (UNITY_BUILD OFF, with the reason, in its folder).
# -DCORVALITH_UNITY_TESTS=OFF compiles every test file on its own, e.g. to check its includes.
option(CORVALITH_UNITY_TESTS "Compile the test programs in unity batches" ON)

# The batches are written here rather than by CMake, whose batch files name each file by its
# absolute path: another clone's compiler cache never answered them. These name each file from
# the project's folder, which is on every target's include path. CMake's rules hold: BATCH or
# GROUP mode, and a file with flags of its own (a path definition...) compiles alone, as does a
# batch of one. Run once every folder is read, after the precompiled-header groups have counted
# the batches.
function(corvalith_unity_batches)
  corvalith_compiled_targets(targets)
  # A file is header-only for every target of its folder once it is in a batch, so a file that
  # another target compiles as well (a generator's copy of a library file) compiles alone, unless
  # that target compiles the other's batches (CORVALITH_BATCHES_OF: a variant of it).
  foreach(target IN LISTS targets)
    get_target_property(original ${target} CORVALITH_BATCHES_OF)
    if(original)
      list(APPEND copies_${original} ${target})
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "^\\$<")
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
        if(DEFINED seen_${path})
          set(shared_${path} ON)
        endif()
        set(seen_${path} ON)
      endif()
    endforeach()
  endforeach()
  foreach(target IN LISTS targets)
    get_target_property(unity ${target} UNITY_BUILD)
    if(NOT unity)
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(mode ${target} UNITY_BUILD_MODE)
    get_target_property(size ${target} UNITY_BUILD_BATCH_SIZE)
    set(keys)
    set(index 0)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(cpp|cxx|cc)$")
        continue()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${path})
      set(alone OFF)
      if(name MATCHES "^\\.\\./" OR shared_${path})
        set(alone ON)
      endif()
      foreach(property COMPILE_OPTIONS COMPILE_DEFINITIONS COMPILE_FLAGS INCLUDE_DIRECTORIES
                       SKIP_UNITY_BUILD_INCLUSION)
        get_source_file_property(value ${path} TARGET_DIRECTORY ${target} ${property})
        if(value)
          set(alone ON)
        endif()
      endforeach()
      if(mode STREQUAL "GROUP")
        get_source_file_property(key ${path} TARGET_DIRECTORY ${target} UNITY_GROUP)
        if(NOT key)
          set(alone ON)
        endif()
      else()
        math(EXPR key "${index} / ${size}")
      endif()
      if(alone)
        continue()
      endif()
      math(EXPR index "${index} + 1")
      if(NOT DEFINED text_${key})
        list(APPEND keys ${key})
        set(text_${key} "// One compiler run of ${target}'s files (corvalith_unity_batches).\n")
        set(files_${key})
      endif()
      string(APPEND text_${key} "#include \"${name}\"\n")
      list(APPEND files_${key} ${path})
    endforeach()
    set(batches)
    foreach(key IN LISTS keys)
      set(text "${text_${key}}")
      set(files ${files_${key}})
      unset(text_${key})
      list(LENGTH files count)
      if(count EQUAL 1)
        continue()
      endif()
      set(batch ${binary_dir}/CMakeFiles/${target}.dir/batches/${key}.cxx)
      file(CONFIGURE OUTPUT ${batch} CONTENT "${text}" @ONLY)
      set_source_files_properties(${files} TARGET_DIRECTORY ${target} ${copies_${target}}
                                  PROPERTIES HEADER_FILE_ONLY ON)
      list(APPEND batches ${batch})
    endforeach()
    target_sources(${target} PRIVATE ${batches})
    foreach(copy IN LISTS copies_${target})
      target_sources(${copy} PRIVATE ${batches})
    endforeach()
    set_property(TARGET ${target} PROPERTY UNITY_BUILD OFF)
  endforeach()
endfunction()
cmake_language(DEFER CALL corvalith_unity_batches)

# corvalith_test_program(<program>): what every test program shares. Test programs are linked as
# fixed-address executables: ctest starts them many times (a batch of cases, a GUI case each), and
# relocating a position-independent test program is a good part of a process's start, under the
# sanitizers most. The programs that ship stay position-independent.
function(corvalith_test_program program)
  target_link_libraries(${program} PRIVATE corvalith_test_environment corvalith_fresh_folders)
  corvalith_note_imported()
  set_property(TARGET ${program} PROPERTY CORVALITH_UNIT_TEST ON)
  target_link_options(${program} PRIVATE -no-pie)
  # A test program's own files check the libraries' optimised code; optimising the checks
  # themselves made their compile a third longer (and at -O1 GCC 12 warns falsely of
  # uninitialised members inside std::variant's move).
  target_compile_options(${program} PRIVATE $<$<CONFIG:Release>:-O0>)
  set_target_properties(${program} PROPERTIES UNITY_BUILD ${CORVALITH_UNITY_TESTS}
                                              UNITY_BUILD_BATCH_SIZE 16)
  # No fuzz target links a test program's own files: they need not the fuzzers' optimisation.
  if(CORVALITH_FUZZ)
    target_compile_options(${program} PRIVATE -O0)
  endif()
  # The checks themselves are not what the sanitizers check: the libraries they test carry the
  # instrumentation and the program links the runtime (the link keeps -fsanitize), while the
  # program's own files compile without it, a quarter to a third faster.
  if(CORVALITH_SANITIZE OR CORVALITH_FUZZ)
    target_compile_options(${program} PRIVATE -fno-sanitize=all)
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
  set(user_allowed_skips ${PROJECT_SOURCE_DIR}/tests/allowed-skips-as-a-user.txt)
  # The list is made after linking: the program links again when the list's inputs change.
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${CORVALITH_TEST_BATCHES_SCRIPT}
                                                              ${allowed_skips}
                                                              ${user_allowed_skips}
                                                              ${ARG_OWN_PROCESS_SUITES})
  add_custom_command(
    TARGET ${program} POST_BUILD
    BYPRODUCTS ${tests_file}
    COMMAND
      ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${program}>
      -D TEST_NAME=${ARG_TEST_PREFIX}${program} -D TEST_PREFIX=${ARG_TEST_PREFIX}
      -D TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR} -D "TEST_PROPERTIES=${ARG_PROPERTIES}"
      -D ALLOWED_SKIPS=${allowed_skips} -D USER_ALLOWED_SKIPS=${user_allowed_skips}
      -D BATCH_CASES=${ARG_BATCH_CASES}
      -D CASE_TIMEOUT=${ARG_CASE_TIMEOUT} -D CASE_COST=${ARG_CASE_COST}
      -D OWN_PROCESS_SUITES=${ARG_OWN_PROCESS_SUITES}
      -D CTEST_FILE=${tests_file} -P ${CORVALITH_TEST_BATCHES_SCRIPT}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_batches_include.cmake)
  # CORVALITH_UNIT_TESTS=OFF in ctest's environment leaves the unit tests out (`make test` in the
  # release build, which builds corvalith_programs only).
  file(WRITE ${include_file}
       "if(\"\$ENV{CORVALITH_UNIT_TESTS}\" STREQUAL \"OFF\")\n"
       "elseif(EXISTS \"${tests_file}\")\n  include(\"${tests_file}\")\nelse()\n"
       "  add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

option(CORVALITH_UNITY_LIBRARIES "Compile the libraries in unity batches" ON)

# corvalith_library(<name> [FILE_BY_FILE] [DEPS <targets...>] [EXCLUDE <files...>]
#                   [SUBDIRS <folders...>]):
# SUBDIRS are folders of the same library, their sources and tests taken in as the folder's own.
# A library's files compile in unity batches, reading the toolkits' headers and making their
# templates once a batch, unless FILE_BY_FILE: a program takes in a library's objects whole, so a
# library whose files each call another C library keeps one object a file, and a program links
# only the C libraries of the files it calls.
function(corvalith_library name)
  cmake_parse_arguments(ARG "FILE_BY_FILE" "" "DEPS;EXCLUDE;SUBDIRS" ${ARGN})
  corvalith_note_imported()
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
  # A C library's headers that define everyday words as macros and types (X11's None and Status,
  # Net-SNMP's oid) would reach every file after them in a batch, so their files compile alone.
  foreach(source IN LISTS sources)
    file(STRINGS ${source} c_headers REGEX "^#include <(X11/|gdk/gdkx|net-snmp/)")
    if(c_headers)
      set_property(SOURCE ${source} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    if(CORVALITH_UNITY_LIBRARIES AND NOT ARG_FILE_BY_FILE)
      set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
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
  corvalith_batched_tests(${program})
endfunction()

# corvalith_program(<name> SOURCES <files...> DEPS <targets...>)
function(corvalith_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  corvalith_note_imported()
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
  corvalith_note_imported()
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${CORVALITH_WARNINGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY CORVALITH_FUZZ_TARGETS ${name})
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
