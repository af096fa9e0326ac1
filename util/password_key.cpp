/*
 * Loads 20 bytes of key material that the file stores out of order. QRLoadKeyMaterial opens the
 * file, refuses one that is too large and has each line parsed by a callback into two lists;
 * Assemble then puts every value at its position. The material is zeroed before any work and again
 * on failure, so a false result never leaves part of a key behind.
 */
#include "util/password_key.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "util/name_value_file.h"

namespace {

constexpr size_t kMaxLines = 100;
// A key file is short: a longer one is none, and is not read.
constexpr off_t kMaxKeyFileSize = 4096;

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    // Text of blanks alone ends here, since the length below needs a real first and last index: "
    // ab " gives 2 and 3, so length 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Exactly kQRKeyMaterialSize blank-separated numbers of the base, each below limit.
bool ParseList(std::string_view text, int base, unsigned limit,
               unsigned (&numbers)[kQRKeyMaterialSize]) {
    size_t count = 0;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p != end) {
        if (*p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        unsigned value = 0;
        // For an unsigned value from_chars accepts no sign, so "-0" is an error, as is a number
        // too large for the type. The count check refuses a 21st number before it could be stored
        // past the array.
        const auto [next, error] = std::from_chars(p, end, value, base);
        if (error != std::errc() || value >= limit || count == kQRKeyMaterialSize) return false;
        // A number must end at a blank or at the end of the text: "0G" in base 16 parses as 0,
        // stops at "G" and is refused.
        if (next != end && *next != ' ' && *next != '\t') return false;
        numbers[count++] = value;
        p = next;
    }
    return count == kQRKeyMaterialSize;
}

bool Assemble(const unsigned (&values)[kQRKeyMaterialSize],
              const unsigned (&positions)[kQRKeyMaterialSize],
              unsigned char material[kQRKeyMaterialSize]) {
    // ParseList has kept each position below 20, so the indexes are in range. Twenty such
    // positions without a repeat cover every byte of the material.
    bool placed[kQRKeyMaterialSize] = {};
    for (size_t i = 0; i < kQRKeyMaterialSize; ++i) {
        if (placed[positions[i]]) return false;
        placed[positions[i]] = true;
        material[positions[i]] = static_cast<unsigned char>(values[i]);
    }
    return true;
}

}  // namespace

std::string QRKeyFilePath() {
    // A variable that is set but empty counts as unset.
    if (const char* path = std::getenv("CORVALITH_PASSWORD_KEY_FILE"); path && *path) return path;
    return CORVALITH_PASSWORD_KEY_FILE;
}

bool QRLoadKeyMaterial(unsigned char material[kQRKeyMaterialSize], TvKeyFileFault_e* fault) {
    std::memset(material, 0, kQRKeyMaterialSize);
    TvKeyFileFault_e opened = TvKeyFileFault_e::None;
    struct stat info {};
    std::FILE* const file = TvOpenKeyFile(QRKeyFilePath(), 0, info, opened);
    if (file != nullptr && info.st_size > kMaxKeyFileSize) {
        // Closed here because this path never reaches the reader, which closes the file otherwise.
        std::fclose(file);
        opened = TvKeyFileFault_e::NotAKey;
    }
    if (opened != TvKeyFileFault_e::None) {
        if (fault != nullptr) *fault = opened;
        return false;
    }
    unsigned values[kQRKeyMaterialSize] = {};
    unsigned positions[kQRKeyMaterialSize] = {};
    bool haveValues = false;
    bool havePositions = false;
    bool ok = true;
    size_t lines = 0;
    TvReadOpenFileLines(file, [&](std::string_view line) {
        if (lines++ == kMaxLines) return false;  // a key file is short: a long one is not read on
        const std::string_view text = Trim(line);
        if (text.empty() || text[0] == '#') return true;
        const size_t equals = text.find('=');
        const std::string_view name = Trim(text.substr(0, equals));
        const std::string_view value =
            equals == std::string_view::npos ? std::string_view() : Trim(text.substr(equals + 1));
        if (name == "values" && !haveValues) {
            ok = haveValues = ParseList(value, 16, 256, values);
        } else if (name == "positions" && !havePositions) {
            ok = havePositions = ParseList(value, 10, kQRKeyMaterialSize, positions);
        } else {
            // Reached by an unknown name, by a line without "=" and by a second "values" or
            // "positions" line.
            ok = false;
        }
        return ok;
    });
    ok = ok && haveValues && havePositions && Assemble(values, positions, material);
    explicit_bzero(values, sizeof values);
    // Assemble may have placed some values before it met a repeated position.
    if (!ok) std::memset(material, 0, kQRKeyMaterialSize);
    if (fault != nullptr) *fault = ok ? TvKeyFileFault_e::None : TvKeyFileFault_e::NotAKey;
    return ok;
}
