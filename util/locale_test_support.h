#pragma once
// The tests' decimal-comma locale: de_DE.UTF-8 built into a temporary folder and put in force for
// the test (every category); the C locale again afterwards.

#include <gtest/gtest.h>

#include <unistd.h>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "util/testing/temp_dir.h"

class DecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        ASSERT_FALSE(m_tmp.Path().empty());
        const fs::path dir = m_tmp.Path();
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            GTEST_SKIP() << "localedef cannot build de_DE.UTF-8 (Debian package locales missing)";
        }
        setenv("LOCPATH", dir.c_str(), 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "locale not loaded";
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
    TvTestTempDir m_tmp{"tv_locale"};
};
