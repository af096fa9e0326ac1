/*
 * Turns setting values and raw bytes from the printer into the text of list cells. Labels come
 * from an option's localization id, which the application translates; lengths and names are built
 * from the argument alone. The weight text uses the label function for its unit. Nothing is kept
 * between calls, and an empty string means there is nothing to show.
 */
#include "wxUI/panels/paper/paper_texts.h"

#include <charconv>
#include <cstring>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/features/localization.h"
#include "core/features/option_label.h"
#include "util/utf8_text.h"

wxString PdPaperOptionLabel(PrinterDriverApp& app, PdEnumFeature const& feature,
                            unsigned long value) {
    unsigned long const id = PdGetOptionLabelId(feature, value);
    return id == kPdNoLocalizationId ? wxString() : app.LocalizeFeature(id);
}

wxString PdPaperWeightText(PrinterDriverApp& app, PdEnumFeature const& weightFeature,
                           unsigned long weight, PdEnumFeature const& unitFeature,
                           unsigned long unit) {
    unsigned long const labelId = PdGetOptionLabelId(weightFeature, weight);
    unsigned long const mapped = GetWeightUnitLocalizationId(labelId, static_cast<unsigned>(unit));
    // Without a label of its own for this unit, the weight falls back to its general label.
    unsigned long const id = mapped == kPdNoLocalizationId ? labelId : mapped;
    wxString text = id == kPdNoLocalizationId ? wxString() : app.LocalizeFeature(id);
    wxString const unitText = PdPaperOptionLabel(app, unitFeature, unit);
    // The length test keeps a label that consists of the unit alone from becoming empty.
    if (!unitText.empty() && text.length() > unitText.length() && text.EndsWith(unitText)) {
        text.RemoveLast(unitText.length());
        text.Trim(true).Trim(false);
    }
    return text;
}

wxString PdPaperLengthText(unsigned long micrometres, bool inches) {
    // Only 0 itself is empty: 49 micrometres round down to nothing and still read "0.0".
    if (micrometres == 0) return wxString();
    // Hundredths of an inch or tenths of a millimetre, rounded half up.
    unsigned long long const units =
        inches ? (micrometres * 100ULL + 12700) / 25400 : (micrometres + 50) / 100;
    unsigned const decimals = inches ? 2 : 1;
    unsigned long long const scale = inches ? 100 : 10;
    char digits[32];
    auto const whole = std::to_chars(digits, digits + sizeof digits, units / scale);
    std::string text(digits, whole.ptr);
    text += '.';
    std::string fraction = std::to_string(units % scale);
    // 1050 micrometres are 4 hundredths of an inch; the fraction "4" is padded to "04", giving
    // "0.04".
    text.append(decimals - fraction.size(), '0');
    text += fraction;
    return wxString::FromUTF8(text);
}

wxString PdPaperFieldText(char const* field, std::size_t size) {
    if (field == nullptr || size == 0) return wxString();
    std::size_t length = strnlen(field, size - 1);
    // A character cut off at the field's end goes whole.
    std::size_t lead = length;
    while (lead > 0 && (static_cast<unsigned char>(field[lead - 1]) & 0xC0) == 0x80) --lead;
    // `lead` is one past the last byte that can start a character. For "a" and a lone 0xC3, two
    // bytes are needed, one is there, and the length drops to 1.
    if (lead > 0) {
        auto const first = static_cast<unsigned char>(field[lead - 1]);
        std::size_t const needed = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
        if (length - (lead - 1) < needed) length = lead - 1;
    }
    std::string const bytes(field, length);
    // wxString::FromUTF8 yields an empty string for invalid input, so bad bytes are replaced
    // first.
    std::vector<char> text(bytes.size() + 1);
    TvUtf8Copy(text.data(), bytes.c_str(), text.size());
    return wxString::FromUTF8(text.data());
}
