#pragma once
// Where a test's configuration lies: in the folders of the test process's own
// (scripts/test-home), which every case starts empty (tests/test_environment.cpp).

#include <string>

// The user's file of the built-in application name: the global group's file.
std::string PdTestGlobalFile();
// The desktop's configuration folder, which the platform preferences are under.
std::string PdTestConfigHome();
// The keychain's and the desktop's data folder.
std::string PdTestDataFolder();
// Every byte of every configuration file (user and system-wide, the keychain's store left out),
// for searching written secrets.
std::string PdTestConfigFileBytes();
