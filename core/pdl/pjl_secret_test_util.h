#pragma once
// Tests of lines that carry encrypted passwords: a key file of the test's own, and output in
// which every encrypted value is replaced by a label, so that no password or encrypted
// password shows in the test output.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "util/qr_encrypt.h"
#include "util/testing/scoped_env.h"
#include "util/testing/temp_dir.h"

class PjlSecretTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.Path().empty());
        m_folder = m_tmp.Path();
        const auto path = m_folder / "password-key.conf";
        std::ofstream(path) << "values = 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 "
                               "13 14\npositions = 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 "
                               "18 19\n";
        setenv("CORVALITH_PASSWORD_KEY_FILE", path.c_str(), 1);
    }

    // The text with the encryption of each secret replaced by its label, and any other run
    // of 32 or more upper-case hexadecimal digits by "<encrypted>".
    static std::string Masked(std::string text,
                              std::vector<std::pair<std::string, std::string>> const& secrets) {
        for (auto const& [secret, label] : secrets) {
            const std::string encrypted = QREncrypt(secret).value_or("");
            if (encrypted.empty()) continue;
            for (auto at = text.find(encrypted); at != std::string::npos;
                 at = text.find(encrypted, at + label.size()))
                text.replace(at, encrypted.size(), label);
        }
        static const std::regex sc_hex("[0-9A-F]{32,}");
        return std::regex_replace(text, sc_hex, "<encrypted>");
    }

    // The key file of the test environment comes back after each case.
    TvTestScopedEnv const m_keyFile{"CORVALITH_PASSWORD_KEY_FILE", std::nullopt};
    TvTestTempDir m_tmp{"pjl-secret-test"};
    std::filesystem::path m_folder;
};
