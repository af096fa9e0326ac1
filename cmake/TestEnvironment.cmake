# The one place that keeps every test from the machine's installed driver: each folder and file
# the build compiles in has an override variable, and scripts/test-home sets all of them, for every
# test program and script, to a path below the build folder that holds nothing
# (no-installation/<the compiled-in path>). A test that needs a file makes its own and points the
# variable at it; the system-wide configuration folder, which tests write, is each process's own
# (scripts/test-home.env). tests/standalone_test.sh plants a configuration under the compiled-in
# paths and shows that the tests do not see it.

# Override variable and compiled-in path, in pairs.
set(CORVALITH_TEST_OVERRIDES
    CORVALITH_DRIVER_DEFAULTS "${CORVALITH_CONFIG_DIR}/driver-defaults.conf"
    CORVALITH_PASSWORD_KEY_FILE "${CORVALITH_CONFIG_DIR}/password-key.conf"
    CORVALITH_SECRETS_KEY_FILE "${CORVALITH_CONFIG_DIR}/secrets-key.pem"
    CORVALITH_SECRETS_PUBLIC_KEY_FILE "${CORVALITH_CONFIG_DIR}/secrets-key.pub.pem"
    CORVALITH_WEB_SERVICE_CONFIG "${CORVALITH_CONFIG_DIR}/web-service.conf"
    CORVALITH_PRINTER_ADDRESS_FILE "${CORVALITH_CONFIG_DIR}/Corvalith 4080 Printer Driver Preferences"
    CORVALITH_PPD_DIR "${CORVALITH_PPD_INSTALL_DIR}"
    CORVALITH_SETTINGS_PROGRAM "${CMAKE_INSTALL_FULL_LIBEXECDIR}/corvalith/Corvalith_4080_ui"
    CORVALITH_PDE_LIBRARY "${CMAKE_INSTALL_FULL_LIBDIR}/corvalith/com.tavro.qrzv.lyn4080.pde.so")
set(CORVALITH_TEST_INSTALLATION "${PROJECT_BINARY_DIR}/no-installation")

# The build's lines of every test process's environment (scripts/test-home reads them after
# its own scripts/test-home.env), one VARIABLE=VALUE a line.
string(CONCAT environment "# Written by cmake/TestEnvironment.cmake for scripts/test-home.\n"
           "CORVALITH_SOURCE_DIR=${PROJECT_SOURCE_DIR}\n"
           "CORVALITH_TEST_ARTIFACTS=${PROJECT_BINARY_DIR}/test-artifacts\n")
set(CORVALITH_TEST_OVERRIDE_ARGUMENTS "")
set(pairs ${CORVALITH_TEST_OVERRIDES})
while(pairs)
  list(POP_FRONT pairs variable path)
  string(APPEND environment "${variable}=${CORVALITH_TEST_INSTALLATION}${path}\n")
  list(APPEND CORVALITH_TEST_OVERRIDE_ARGUMENTS "${variable}=${path}")
endwhile()
file(WRITE "${PROJECT_BINARY_DIR}/test-environment" "${environment}")
# Beside it, so that a test program run directly finds both (tests/test_environment.cpp).
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/scripts/test-home" "${PROJECT_BINARY_DIR}/test-home"
     SYMBOLIC)
# Every entry runs through the launcher: ctest's add_test is taken over before the first entry is
# read, for the entries of every folder and those of the test programs' batches alike. Each
# argument goes on whole, ";" and empty ones too.
set(launcher "[==[${PROJECT_BINARY_DIR}/test-home]==]"
             "--environment [==[${PROJECT_BINARY_DIR}/test-environment]==]")
list(JOIN launcher " " launcher)
file(WRITE "${PROJECT_BINARY_DIR}/test-launcher.cmake"
     "# Written by cmake/TestEnvironment.cmake: every entry runs through scripts/test-home.\n"
     "function(add_test name)\n"
     "  set(call \"_add_test([==[\${name}]==] ${launcher}\")\n"
     "  math(EXPR last \"\${ARGC} - 1\")\n"
     "  foreach(index RANGE 1 \${last})\n"
     "    string(APPEND call \" [==[\${ARGV\${index}}]==]\")\n"
     "  endforeach()\n"
     "  cmake_language(EVAL CODE \"\${call})\")\n"
     "endfunction()\n")
# Included by the top folder's test file, which ctest reads before it starts any test.
set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND
             PROPERTY TEST_INCLUDE_FILES "${PROJECT_BINARY_DIR}/test-launcher.cmake")
add_library(corvalith_test_environment OBJECT "${PROJECT_SOURCE_DIR}/tests/test_environment.cpp")
target_compile_options(corvalith_test_environment PRIVATE ${CORVALITH_WARNINGS})
add_library(corvalith_fresh_folders OBJECT "${PROJECT_SOURCE_DIR}/tests/fresh_folders.cpp")
target_compile_options(corvalith_fresh_folders PRIVATE ${CORVALITH_WARNINGS})
target_link_libraries(corvalith_fresh_folders PRIVATE GTest::gtest)
