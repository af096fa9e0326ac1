#pragma once
// The printer's resident fonts that tab text can use, and the questions the tab rules ask of
// them.

#include <span>
#include <string>

enum class PdTabFontKind : unsigned char {
    kSingleByte,
    kDoubleByte,
    kJapanese,  // double-byte too
};

struct TabPreviewFontInfo {
    PdTabFontKind kind;
    bool latin;         // a Latin font: its text is drawn as ISO 8859-1
    char const* label;  // UTF-8, the name shown to the user
    char const* name;   // the PostScript name kept in the tab font settings
};

// The 62 fonts in the order they are offered.
std::span<TabPreviewFontInfo const> GetTabPreviewFonts();

// The row of the font `name` (exact comparison); null for a null or unknown name.
TabPreviewFontInfo const* FindTabPreviewFont(char const* name);

// Whether `name` is a double-byte printer font: only those print vertical tab text.
bool IsDoubleByteTabFont(char const* name);

// Whether `name` is one of the two Japanese fonts, "Ryumin-Light" or "GothicBBB-Medium".
bool IsJapaneseTabPreviewFont(char const* name);

// The font vertical tab text switches to: the automatic language's default tab font when that is
// double-byte, else "Ryumin-Light".
std::string GetDefaultDoubleByteTabFont();
