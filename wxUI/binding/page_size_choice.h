#pragma once
// The page-size choice: it follows the print dialog's paper rather than the record, and its
// items own copies of their sizes, so they stay valid whatever happens to the size list. Each
// custom item gets a value of its own, so that a rule can reach every custom size.

#include <vector>

#include "wxUI/binding/size_choice.h"

class PdPlatformData;

// A size choice whose items own copies of their entries; a copy goes with its item.
class PdCcSizeChoice : public PdCcBoundSizeChoice {
public:
    using PdCcBoundSizeChoice::PdCcBoundSizeChoice;
    using TvCcChoice::CreateItemData;
    TvCcChoiceContainer* CreateItemData(std::uint64_t value, void* data,
                                        wxString const& text) override;

private:
    wxDECLARE_ABSTRACT_CLASS(PdCcSizeChoice);
};

// It selects the dialog's paper, and its custom items take values that its fill does not give.
class PdCcPageSizeChoice final : public PdCcSizeChoice {
public:
    PdCcPageSizeChoice();
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

protected:
    void RefreshSizes(PrinterDriverApp& app, bool force) override;
    void ShowRecordSize(PrinterDriverApp& app) override;
    // A custom size's value stands for every custom item's own value; enabling leaves out the
    // custom papers the user added in this run.
    std::list<unsigned long> ItemValues(PdUpdateFlags flags,
                                        std::list<unsigned long> const& values) override;

private:
    // The custom items' values as the last fill or rebuild gave them, hidden items' included.
    void NoteCustomValues();

    std::vector<unsigned long> m_customValues;
    std::vector<unsigned long> m_addedCustomValues;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcPageSizeChoice);
};

// The first item that matches the dialog's paper: by its name decoded and encoded again, by its
// name as stored, by its size exactly, within 1 mm, within 3 points; -1 for none.
int FindPlatformPageSizeIndex(PdCcChoice const& choice, PdPlatformData const& platform);
