#pragma once
// The choice of one of the twelve colour settings that name a colour configuration, a profile
// or a tone curve of the printer. Without profiles of its kind it offers the setting's options;
// once the printer reported some, it keeps only the first option and lists those profiles after
// it, rebuilt only when the list really differs. The setting stores the item's keyword: a
// configuration's number in decimal, or the profile's name cut to the setting's field.

#include "wxUI/binding/choice.h"

class PdColorManagementRecord;
struct PdColorProfileData;

class PdCcColorProfileChoice : public PdCcChoice {
public:
    PdCcColorProfileChoice() = default;

    using PdCcChoice::BindToSetting;
    // A colour setting binds with the printer's profiles; any other as a plain choice.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                       wxWindow* label) override;

    // The kind of profile the setting lists (1 to 7); 0 for a setting that lists none.
    static int ProfileKindOf(PdBoundSetting const& setting);
    // The keyword an entry stands for in a setting of `capacity` bytes (terminator left out):
    // a configuration's number in decimal, else its name; cut to the capacity on a character
    // boundary, a name that is not UTF-8 with "?" for its bytes from 0x80.
    static std::string KeywordOf(PdColorProfileData const& entry, std::size_t capacity);
    bool AreProfilesListed() const { return m_bProfilesListed; }

private:
    void OnProfilesUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values,
                          BindablePrivateDataEx const& data);
    // Whether the items are the listed entries after item 0.
    bool ListsEntries(std::vector<PdColorProfileData const*> const& entries,
                      std::size_t capacity) const;
    void ListEntries(std::vector<PdColorProfileData const*> const& entries, std::size_t capacity,
                     unsigned long firstValue);
    // The record's value is not on offer: the printer's value for the setting, else the first
    // profile, becomes the setting as a repair of the change under way or, outside one, of
    // every step; nothing while the user's own value holds.
    void RepairSelection(PrinterDriverApp& app, PdBoundSetting const& setting,
                         PdColorManagementRecord const& printer);

    bool m_bProfilesListed = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcColorProfileChoice);
};
