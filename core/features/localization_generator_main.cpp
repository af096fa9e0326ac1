// Builds the localisation table source from the translators' files: l10n/keys.txt lists the keys
// in id order, and one gettext PO file per language maps each key (msgid) to its text (msgstr).
// A language without a text for a key takes the US English one. With --ids it writes the
// enumeration of the text ids by key instead, so that code names a text by its key.
//
// Usage: localization_generator <l10n folder> <output .cpp>
//        localization_generator --ids <l10n folder> <output .h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The PO files in table column order; English first, it is the fallback of the others.
constexpr char const* kLanguageFiles[] = {"en.po", "ja.po",    "fr.po",    "it.po", "de.po",
                                          "es.po", "zh_TW.po", "zh_CN.po", "ko.po"};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadFile(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure(path + ": cannot open");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::vector<std::string> SplitLines(std::string const& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Trim(std::string const& text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// One quoted PO string ("..." with C escapes) to its bytes.
std::string Unquote(std::string const& quoted, std::string const& where) {
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
        throw Failure(where + ": expected a quoted string");
    }
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        char c = quoted[i];
        if (c == '"') throw Failure(where + ": unescaped quote");
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        if (++i + 1 >= quoted.size()) throw Failure(where + ": dangling backslash");
        switch (quoted[i]) {
            case 'n':
                out.push_back('\n');
                break;
            case 't':
                out.push_back('\t');
                break;
            case '"':
                out.push_back('"');
                break;
            case '\\':
                out.push_back('\\');
                break;
            default:
                throw Failure(where + ": unknown escape");
        }
    }
    return out;
}

using Catalogue = std::map<std::string, std::string>;

// Reads a PO file's entries; fuzzy entries count as untranslated and are left out.
Catalogue ReadPo(std::string const& path) {
    Catalogue entries;
    std::vector<std::string> lines = SplitLines(ReadFile(path));
    std::size_t i = 0;
    auto where = [&](std::size_t line) { return path + ":" + std::to_string(line + 1); };
    // Reads `keyword "..."` and its continuation lines.
    auto readField = [&](std::string const& keyword) {
        std::string line = Trim(lines[i]);
        if (line.rfind(keyword + " ", 0) != 0) throw Failure(where(i) + ": expected " + keyword);
        std::string value = Unquote(Trim(line.substr(keyword.size() + 1)), where(i));
        for (++i; i < lines.size() && Trim(lines[i]).rfind('"', 0) == 0; ++i) {
            value += Unquote(Trim(lines[i]), where(i));
        }
        return value;
    };
    while (i < lines.size()) {
        bool fuzzy = false;
        for (; i < lines.size(); ++i) {
            std::string line = Trim(lines[i]);
            if (!line.empty() && line[0] != '#') break;
            if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) fuzzy = true;
        }
        if (i == lines.size()) break;
        std::size_t start = i;
        std::string key = readField("msgid");
        if (i == lines.size()) throw Failure(where(start) + ": msgid without msgstr");
        std::string text = readField("msgstr");
        if (key.empty()) continue;  // the header entry
        if (!entries.emplace(key, fuzzy ? std::string() : text).second) {
            throw Failure(where(start) + ": " + key + " given twice");
        }
    }
    return entries;
}

std::vector<std::string> ReadKeys(std::string const& path) {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    std::vector<std::string> lines = SplitLines(ReadFile(path));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string key = Trim(lines[i]);
        std::string where = path + ":" + std::to_string(i + 1);
        if (key.rfind("L10N_", 0) != 0) throw Failure(where + ": a key begins with L10N_");
        if (!seen.insert(key).second) throw Failure(where + ": " + key + " listed twice");
        if (key.find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") !=
            std::string::npos)
            throw Failure(where + ": " + key + " is not a name");
        keys.push_back(key);
    }
    return keys;
}

// Decodes UTF-8; malformed text is an error, not a guess.
std::u32string DecodeUtf8(std::string const& text, std::string const& where) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80           ? 1
                             : (byte >> 5) == 0x6  ? 2
                             : (byte >> 4) == 0xE  ? 3
                             : (byte >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size()) throw Failure(where + ": bad UTF-8");
        char32_t c = length == 1 ? byte : static_cast<char32_t>(byte & (0x7Fu >> length));
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) throw Failure(where + ": bad UTF-8");
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            throw Failure(where + ": bad UTF-8");
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

// A wide string literal of the text; only printable ASCII stands as itself.
std::string WideLiteral(std::string const& text, std::string const& where) {
    std::string out = "L\"";
    char buffer[16];
    for (char32_t c : DecodeUtf8(text, where)) {
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(static_cast<char>(c));
        } else if (c >= 0x20 && c < 0x7F) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x80) {
            std::snprintf(buffer, sizeof buffer, "\\%03o", static_cast<unsigned>(c));
            out += buffer;
        } else {
            std::snprintf(buffer, sizeof buffer, "\\U%08X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out + "\"";
}

std::string Generate(std::string const& folder) {
    std::vector<std::string> keys = ReadKeys(folder + "/keys.txt");
    std::set<std::string> known(keys.begin(), keys.end());
    std::vector<Catalogue> languages;
    for (char const* file : kLanguageFiles) {
        std::string path = folder + "/" + file;
        languages.push_back(ReadPo(path));
        for (auto const& [key, text] : languages.back()) {
            if (!known.count(key)) throw Failure(path + ": unknown key " + key);
        }
    }
    for (auto const& key : keys) {
        if (!languages[0].count(key)) throw Failure(folder + "/en.po: no entry for " + key);
    }

    std::string out =
        "// Generated by localization_generator from the l10n folder; edit the .po files.\n"
        "#include \"core/features/localization_table.h\"\n\n"
        "static_assert(kLocalizationRowCount == " +
        std::to_string(keys.size() + 1) +
        ", \"l10n/keys.txt lists one key per row\");\n\n"
        "wchar_t const* const kBuiltInLocalizations[kLocalizationRowCount]"
        "[kLocalizationColumnCount] = {\n";
    for (auto const& key : keys) {
        std::string const& english = languages[0].at(key);
        out += "    {";
        for (std::size_t column = 0; column < languages.size(); ++column) {
            auto found = languages[column].find(key);
            bool translated = found != languages[column].end() && !found->second.empty();
            out += WideLiteral(translated ? found->second : english,
                               std::string(kLanguageFiles[column]) + " " + key) +
                   ", ";
        }
        out += WideLiteral(key, key) + "},\n";
    }
    out += "    {}};\n";
    return out;
}

std::string GenerateIds(std::string const& folder) {
    std::string out =
        "// Generated by localization_generator from l10n/keys.txt: the text ids by key.\n"
        "#pragma once\n\n"
        "enum PdL10nId : unsigned long {\n";
    std::vector<std::string> const keys = ReadKeys(folder + "/keys.txt");
    for (std::size_t id = 0; id < keys.size(); ++id)
        out += "    " + keys[id] + " = " + std::to_string(id) + ",\n";
    return out + "};\n";
}

// Whether the file holds exactly the text: an unchanged header keeps its time, so nothing that
// includes it is rebuilt.
bool Holds(std::string const& path, std::string const& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str() == text;
}

}  // namespace

int main(int argc, char** argv) {
    bool const ids = argc == 4 && std::string(argv[1]) == "--ids";
    if (argc != 3 && !ids) {
        std::cerr << "usage: localization_generator [--ids] <l10n folder> <output>\n";
        return 2;
    }
    try {
        std::string source = ids ? GenerateIds(argv[2]) : Generate(argv[1]);
        std::string const output = argv[ids ? 3 : 2];
        if (ids && Holds(output, source)) return 0;
        std::ofstream out(output + ".tmp", std::ios::binary);
        out << source;
        out.close();
        if (!out || std::rename((output + ".tmp").c_str(), output.c_str()) != 0) {
            throw Failure(output + ": cannot write");
        }
    } catch (Failure const& failure) {
        std::cerr << "localization_generator: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
