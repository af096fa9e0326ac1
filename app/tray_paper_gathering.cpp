// The paper in the printer's trays, read over SNMP and set on the trays' settings: only what the
// printer reported, in set mode 2 so that it belongs to the whole history.

#include <cstddef>

#include "app/app_gathering.h"
#include "app/app_set_and_undo.h"
#include "device/tray_paper_settings.h"

namespace {

template <typename T>
std::pair<bool, std::uint32_t> AsReported(std::pair<bool, T> const& value) {
    return {value.first, static_cast<std::uint32_t>(value.second)};
}

SnmpTrayPaperSettings AsApplicationRecord(PdDeviceTrayPaper const& tray) {
    SnmpTrayPaperSettings record;
    record.paperProfileIndex = tray.paperProfileIndex;
    record.targetPaperSize = AsReported(tray.targetPaperSize);
    record.feedDir = AsReported(tray.feedDir);
    record.mediaType = AsReported(tray.mediaType);
    record.mediaWeight = AsReported(tray.mediaWeight);
    record.mediaColor = AsReported(tray.mediaColor);
    record.customMediaColorName = tray.customMediaColorName;
    record.mediaPrepunched = AsReported(tray.mediaPrepunched);
    record.weightUnit = AsReported(tray.weightUnit);
    return record;
}

// A tray's settings in the order they are set, by their place among the tray's members
// (PdGetSnmpTrayMembers), with the report's field.
using IntField = std::pair<bool, int> PdDeviceTrayPaper::*;
struct TrayValue {
    std::size_t place;
    IntField field;  // null: the colour name (place 6) or the profile index (place 0)
};
constexpr TrayValue kTrayValues[] = {
    {1, &PdDeviceTrayPaper::targetPaperSize},
    {3, &PdDeviceTrayPaper::mediaType},
    {4, &PdDeviceTrayPaper::mediaWeight},
    {5, &PdDeviceTrayPaper::mediaColor},
    {6, nullptr},
    {7, &PdDeviceTrayPaper::mediaPrepunched},
    {8, &PdDeviceTrayPaper::weightUnit},
    {2, &PdDeviceTrayPaper::feedDir},
    {0, nullptr},
};

// The reported value of one place; false when the printer did not report it.
bool Reported(PdDeviceTrayPaper const& tray, TrayValue const& value, PdConstrainedValue& out) {
    if (value.field != nullptr) {
        out.nNumber = (tray.*value.field).second;
        return (tray.*value.field).first;
    }
    if (value.place == 0) {
        out.nNumber = tray.paperProfileIndex.second;
        return tray.paperProfileIndex.first;
    }
    out.pData = tray.customMediaColorName.second.c_str();
    return tray.customMediaColorName.first;
}

}  // namespace

bool PdAppGathering::GatherTrayPaperSettings() {
    PdDeviceTrayPaperSettings read;
    if (!SnmpGetTrayPaperSettings(m_deviceAccess, m_installableOptions, &read)) return false;
    for (std::size_t t = 0; t < kPdSnmpTrayCount; ++t)
        m_snmpTrayPaperSettings[t] = AsApplicationRecord(read.trays[t]);
    for (std::size_t t = 0; t < kPdSnmpTrayCount; ++t) {
        auto const& members = PdGetSnmpTrayMembers(t);
        for (TrayValue const& value : kTrayValues) {
            PdConstrainedSlots slots;
            if (!Reported(read.trays[t], value, slots.slots[0].value)) continue;
            slots.slots[0].pMember = members[value.place];
            slots.nCount = 1;
            SetSlotsWithUndo(PdSetMode_e::Everywhere, *members[value.place], slots);
        }
    }
    return true;
}
