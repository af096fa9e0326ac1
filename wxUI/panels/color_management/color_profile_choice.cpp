/*
 * Keeps a choice filled with the printer's profiles of the kind its setting names, and the
 * setting's keyword on one of the items. A static table ties each setting to a kind, a keyword
 * capacity and two readers of the colour-management record. Binding lists the setting's own
 * options and registers the update handler. On a value change that handler filters the printer's
 * profiles, rebuilds the items only if they differ, then selects the stored keyword or hands over
 * to the repair. Items are matched by keyword, so the setting never depends on an item's position.
 */
#include "wxUI/panels/color_management/color_profile_choice.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/field_text.h"
#include "app/printer_driver_app.h"
#include "core/model/color_management_record.h"
#include "util/utf8_text.h"
#include "wxUI/binding/size_items.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcColorProfileChoice, PdCcChoice);

namespace {

template <typename Dt>
PdColorFieldState StateOf(PdColorManagementRecord const& record) {
    return record.Field<Dt>().state;
}

// Gives null when the field holds no value, so a caller checks for a value before searching by the
// result, as RepairSelection does.
template <typename Dt>
char const* ReportedOf(PdColorManagementRecord const& record) {
    PdColorField<Dt> const& field = record.Field<Dt>();
    return field.HasValue() ? field.value.Val() : nullptr;
}

// One colour setting that names a profile: the kind it lists, its keywords' most bytes and its
// field in the printer's colour-management record.
struct Entry {
    PdCoreDataMember const& member;
    int kind;
    std::size_t capacity;
    PdColorFieldState (*state)(PdColorManagementRecord const&);
    char const* (*reported)(PdColorManagementRecord const&);
};

template <typename Dt>
Entry Make(int kind) {
    // One byte of the field is kept for the terminator, hence the size less one.
    return {PdGetCoreDataMember<Dt>(), kind, Dt::kSize - 1, StateOf<Dt>, ReportedOf<Dt>};
}

Entry const* FindEntry(PdBoundSetting const& setting) {
    // Built on the first call and kept for the life of the program, so a returned pointer stays
    // good and can be compared with null at leisure. Several settings may share a kind: the image,
    // graphics and text device links of one colour space list the same profiles.
    static Entry const entries[] = {
        Make<DtColorConfigurationPresets>(kColorProfilePreset),
        Make<DtRGBDeviceLinkProfileImage>(kColorProfileRgbDeviceLink),
        Make<DtRGBDeviceLinkProfileGraphics>(kColorProfileRgbDeviceLink),
        Make<DtRGBDeviceLinkProfileText>(kColorProfileRgbDeviceLink),
        Make<DtRGBSourceProfile>(kColorProfileRgbSource),
        Make<DtCMYKDeviceLinkProfileImage>(kColorProfileCmykDeviceLink),
        Make<DtCMYKDeviceLinkProfileGraphics>(kColorProfileCmykDeviceLink),
        Make<DtCMYKDeviceLinkProfileText>(kColorProfileCmykDeviceLink),
        Make<DtCMYKSimulationProfile>(kColorProfileCmykSimulation),
        Make<DtDestinationProfile>(kColorProfileDestination),
        Make<DtToneCurveImage>(kColorProfileToneCurve),
        Make<DtToneCurveTextGraphics>(kColorProfileToneCurve),
    };
    for (Entry const& entry : entries)
        if (setting == PdBoundSetting::Record(entry.member)) return &entry;
    // Null is the ordinary answer for a setting outside the table; the callers then treat the
    // control as a plain choice.
    return nullptr;
}

// The entries of the kind that the choice lists, in list order: presets that carry the
// printer's custom mode are not among them.
std::vector<PdColorProfileData const*> Listed(PdColorProfiles_t const& profiles, int kind) {
    std::vector<PdColorProfileData const*> listed;
    for (PdColorProfileData const& entry : profiles)
        if (entry.kind == kind &&
            !(kind == kColorProfilePreset && entry.presetRole == kColorPresetCustomMode))
            listed.push_back(&entry);
    return listed;
}

wxString LabelOf(PdColorProfileData const& entry) {
    return PdFieldText(entry.name, sizeof entry.name);
}

}  // namespace

int PdCcColorProfileChoice::ProfileKindOf(PdBoundSetting const& setting) {
    Entry const* const entry = FindEntry(setting);
    return entry != nullptr ? entry->kind : 0;
}

std::string PdCcColorProfileChoice::KeywordOf(PdColorProfileData const& entry,
                                              std::size_t capacity) {
    // An index of -1 marks an entry that is known by its name alone. The length is bounded because
    // a name that fills its array need not end in a terminator.
    std::string const whole = entry.index != -1
                                  ? std::to_string(entry.index)
                                  : std::string(entry.name, strnlen(entry.name, sizeof entry.name));
    // With a capacity of 6 the buffer has 7 bytes, and the number 2147483646 becomes "214748". Two
    // long numbers or names can therefore share a keyword.
    std::vector<char> field(capacity + 1);
    TvUtf8Copy(field.data(), whole.c_str(), field.size());
    return field.data();
}

void PdCcColorProfileChoice::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                           wxWindow* label) {
    if (FindEntry(setting) == nullptr || app == nullptr) {
        PdCcChoice::BindToSetting(setting, app, label);
        return;
    }
    SetLabelWindow(label, app, setting.GetLabelId());
    // The options go in before the control is bound, so that item 0, which the listing keeps, is
    // there when the first update arrives.
    SetOptionsByKeyword(PdBoundEnumFeature(setting), app, setting.GetText(*app).c_str());
    PdBindControl<PdCcColorProfileChoice>(this, app, setting, &PdCcChoice::OnBoundEvent,
                                          &PdCcColorProfileChoice::OnProfilesUpdate);
    app->RefreshControl(static_cast<wxWindow*>(this));
}

bool PdCcColorProfileChoice::ListsEntries(std::vector<PdColorProfileData const*> const& entries,
                                          std::size_t capacity) const {
    // Item 0 is the option that stays, so three entries need four items, and entry k stands at
    // item k + 1.
    if (GetItemCount() != entries.size() + 1) return false;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        auto const item = static_cast<unsigned>(k + 1);
        TvCcValueContainer const* const data = GetItemContainer(item);
        // The label is compared as well as the keyword: a preset renamed under the same number
        // keeps its keyword but needs a new label.
        if (data == nullptr || data->GetKeyword() != KeywordOf(*entries[k], capacity) ||
            GetString(item) != LabelOf(*entries[k]))
            return false;
    }
    return true;
}

void PdCcColorProfileChoice::ListEntries(std::vector<PdColorProfileData const*> const& entries,
                                         std::size_t capacity, unsigned long firstValue) {
    UpdateLock const lock(this);
    // Going from the end leaves the positions still to be visited unchanged. Both branches must
    // lower the item count, or the loop would not end.
    while (GetItemCount() > 1) {
        auto const last = GetItemCount() - 1;
        TvCcValueContainer const* const data = GetItemContainer(last);
        // firstValue is the option count plus one, so values below the option count are the
        // setting's own options and are hidden for later use; listed profiles are deleted. With
        // two options firstValue is 3: value 1 is hidden, value 3 goes.
        if (data != nullptr && data->GetValue() < firstValue - 1)
            HideValue(data->GetValue(), static_cast<int>(last));
        else
            DeleteItem(last);
    }
    std::uint64_t value = firstValue;
    for (PdColorProfileData const* entry : entries) {
        std::string const keyword = KeywordOf(*entry, capacity);
        // The value moves on only when the item was really appended, which keeps the values
        // without gaps.
        if (AppendItem(LabelOf(*entry), CreateItemData(value, keyword.c_str(), wxString())) >= 0)
            ++value;
    }
}

void PdCcColorProfileChoice::RepairSelection(PrinterDriverApp& app, PdBoundSetting const& setting,
                                             PdColorManagementRecord const& printer) {
    // The caller has already found an entry for this setting, so the lookup cannot come back null
    // here.
    Entry const* const entry = FindEntry(setting);
    PdColorFieldState const state = entry->state(printer);
    if (state.IsSet(PdColorFieldChangedByUser)) return;
    int index = -1;
    if (printer.HasAnyValue() && state.IsSet(PdColorFieldHasValue))
        index = FindIndexByKeyword(entry->reported(printer));
    // The printer's value was not found, so the first profile is taken; item 0 serves only when it
    // is the sole item.
    if (index < 0 && GetItemCount() >= 2) index = 1;
    if (index < 0 && GetItemCount() == 1) index = 0;
    if (index < 0) return;
    // The selection moves before the setting is written, so an update raised by that write finds
    // the right item already selected.
    SetSelection(index, false);
    setting.SetText(app, GetItemKeyword(static_cast<unsigned>(index)), PdRepairSetMode(app));
}

void PdCcColorProfileChoice::OnProfilesUpdate(PdUpdateFlags flags,
                                              std::list<unsigned long> const& values,
                                              BindablePrivateDataEx const& data) {
    PrinterDriverApp* const app = PdBoundApp(&data);
    Entry const* const entry = FindEntry(data.GetSetting());
    // Updates that carry no value change, such as those about visibility alone, need no look at
    // the profiles.
    if (!flags.IsSet(kCoreDataValueChanged) || entry == nullptr) {
        OnBoundCoreDataUpdate(flags, values, data);
        return;
    }
    if (app == nullptr) return;
    PdBoundSetting const& setting = data.GetSetting();
    PdEnumFeature const& feature = PdBoundEnumFeature(setting);
    std::vector<PdColorProfileData const*> const entries =
        Listed(app->GetColorProfiles(), entry->kind);
    // With nothing to list, the options come back if profiles had replaced them. The stored
    // keyword is left as it is, even when no option has it.
    if (entries.empty()) {
        if (m_bProfilesListed) {
            SetOptionsByKeyword(feature, app, setting.GetText(*app).c_str());
            m_bProfilesListed = false;
        } else
            OnBoundCoreDataUpdate(flags, values, data);
        return;
    }
    // The old flag is read before it is set: the first listing after the plain options always
    // rebuilds, since those options still have to be hidden.
    bool const wasListed = m_bProfilesListed;
    m_bProfilesListed = true;
    if (!wasListed || !ListsEntries(entries, entry->capacity))
        ListEntries(entries, entry->capacity, feature.optionCount + 1);
    int const index = FindIndexByKeyword(setting.GetText(*app).c_str());
    // A keyword on offer only moves the selection; the setting itself is not written.
    if (index >= 0) {
        if (index != GetSelection()) SetSelection(index, false);
        return;
    }
    RepairSelection(*app, setting, app->GetColorManagementRecord());
}
