// The tray list's choice at the end of an edit: the attribute alone, or, where the user moves
// the tray away from what the printer reported, the attribute with the tray's paper-profile
// index reset to 0 in the same undo step.

#include <array>
#include <cstdint>
#include <string>

#include "app/app_color_and_trays.h"
#include "app/app_gathering.h"
#include "app/app_set_and_undo.h"
#include "app/held_settings.h"
#include "util/utf8_text.h"

namespace {

using Field = PdAppColorAndTrays::TrayListField_e;

// Places among a tray's nine settings (PdGetSnmpTrayMembers).
constexpr std::size_t kProfileIndexPlace = 0;
constexpr std::size_t kColorNamePlace = 6;

struct FieldEntry {
    std::size_t nPlace;
    PdCoreDataMember const& (*autoMember)();
    std::pair<bool, std::uint32_t> SnmpTrayPaperSettings::*reported;
};

// By TrayListField_e.
constexpr std::array<FieldEntry, 5> kFields = {{
    {3, &PdGetCoreDataMember<DtMediaTypeAuto>, &SnmpTrayPaperSettings::mediaType},
    {4, &PdGetCoreDataMember<DtMediaWeightAuto>, &SnmpTrayPaperSettings::mediaWeight},
    {8, &PdGetCoreDataMember<DtWeightUnitAuto>, &SnmpTrayPaperSettings::weightUnit},
    {5, &PdGetCoreDataMember<DtMediaColorAuto>, &SnmpTrayPaperSettings::mediaColor},
    {7, &PdGetCoreDataMember<DtMediaPrepunchedAuto>, &SnmpTrayPaperSettings::mediaPrepunched},
}};

constexpr unsigned int kLastRow = kPdSnmpTrayCount;

// The user's change of `attribute`, with the profile index of `tray` (a list row's tray
// settings) reset when `resetProfile`. The pair goes whole or not at all: a refused attribute
// leaves the profile index too, and is announced so that its cell shows the record again.
void SetAttribute(PdAppSetAndUndo& app, PdCoreDataMember const& attribute, PdConstrainedValue value,
                  std::array<PdCoreDataMember const*, 9> const* tray, bool resetProfile) {
    PdConstrainedSlots slots;
    slots.slots[slots.nCount++] = {&attribute, value};
    if (resetProfile && !PdHeldSettings(app).Holds(attribute, value))
        slots.slots[slots.nCount++] = {(*tray)[kProfileIndexPlace], {0, nullptr}};
    app.SetSlotsWithUndo(PdSetMode_e::NewAction, attribute, slots);
}

}  // namespace

void PdAppColorAndTrays::EndTrayListEdit(unsigned int row, TrayListField_e field,
                                         unsigned int value) {
    auto const index = static_cast<std::size_t>(field);
    if (row > kLastRow || index >= kFields.size()) return;
    FieldEntry const& entry = kFields[index];
    // The attribute travels as its byte.
    PdConstrainedValue const byte{static_cast<unsigned char>(value), nullptr};
    if (row == 0) {
        SetAttribute(*this, entry.autoMember(), byte, nullptr, false);
        return;
    }
    auto const& tray = PdGetSnmpTrayMembers(row - 1);
    auto const& reported = GetSnmpTrayPaperSettings()[row - 1].*entry.reported;
    SetAttribute(*this, *tray[entry.nPlace], byte, &tray,
                 reported.first && reported.second != value);
}

void PdAppColorAndTrays::EndTrayListEdit(unsigned int row, std::string const& colorName) {
    if (row > kLastRow) return;
    std::array<char, DtCustomMediaColorNameAuto::kSize> text{};
    TvUtf8Copy(text.data(), colorName.c_str(), text.size());
    PdConstrainedValue const value{0, text.data()};
    if (row == 0) {
        SetAttribute(*this, PdGetCoreDataMember<DtCustomMediaColorNameAuto>(), value, nullptr,
                     false);
        return;
    }
    auto const& tray = PdGetSnmpTrayMembers(row - 1);
    auto const& reported = GetSnmpTrayPaperSettings()[row - 1].customMediaColorName;
    // The record holds the printer's name cut as the user's is; compared as such, a name the
    // user leaves as it was keeps the tray's profile.
    std::array<char, DtCustomMediaColorNameAuto::kSize> reportedText{};
    TvUtf8Copy(reportedText.data(), reported.second.c_str(), reportedText.size());
    SetAttribute(*this, *tray[kColorNamePlace], value, &tray,
                 reported.first && reportedText != text);
}
