#pragma once
// The bound paper-size choices: their items are the sizes of the application's size list (see
// size_items.h) after a few fixed items, and a pick writes the size's code together with its
// name and dimensions in one change. Each follows the record, rebuilds when the size list is
// rebuilt, and relabels its tooltips when the language or the length unit changes. One class
// serves them all, told by a descriptor which setting it binds and how it reads and writes it.

#include <set>
#include <utility>

#include "wxUI/binding/size_items.h"

// The trim-line value that stands for the trim line's own custom size.
inline constexpr unsigned long kTrimLineCustomSize = PdNumberOf(PdTrimLineSize_e::kCustomSize);

// How a size choice reads its size setting of the record.
struct PdRecordSizeSetting {
    unsigned long value = 0;
    unsigned long customValue = 0;
    bool fixedValue = false;  // a value that only a fixed item stands for, no size item
    PdPageSize_e pageSize{};
    std::string name;
    std::uint64_t width = 0;  // in 1/factor mm
    std::uint64_t height = 0;
    unsigned int factor = 1;
};

// Selects, without event, the item that fits the record's size: the selection when it fits,
// else the first that fits in three ever looser passes, else item 0.
void SelectRecordSize(PdCcChoice& choice, PdRecordSizeSetting const& setting);

// What a size choice stands for: its setting, how it reads the record's size and lists the
// sizes, and how a pick writes.
struct PdSizeChoiceDescriptor {
    PdBoundSetting (*setting)();
    PdEnumFeature const* feature;
    // The settings beside its own whose change makes the choice select again.
    PrinterDriverApp::TraitList (*members)(PdCoreData& record);
    // Null for a choice that selects by something else than the record.
    PdRecordSizeSetting (*recordSize)(PdCoreData const& record);
    // The options of the fixed items, which come before the sizes but in the trim line:
    // `fixedCount` from `firstFixed` on.
    unsigned long firstFixed;
    unsigned long fixedCount;
    unsigned long (*itemValue)(PdPageSizeData const& entry);  // the value of an entry's item
    PdSizeItemFilter_t filter;                                // the entries listed; all if null
    // The user picked the item.
    void (*apply)(PdCcChoice const& choice, PrinterDriverApp& app, unsigned index);
};

// The members of the record of types Dt, for PdSizeChoiceDescriptor::members.
template <typename... Dt>
PrinterDriverApp::TraitList PdRecordMembers(PdCoreData& record) {
    return {record.Member<Dt>()...};
}

// The bound size choice: its fixed items, then the sizes, each selected by the record's size.
class PdCcBoundSizeChoice : public PdCcChoice {
public:
    explicit PdCcBoundSizeChoice(PdSizeChoiceDescriptor const& descriptor)
        : m_descriptor(descriptor) {}
    using PdCcChoice::BindToSetting;
    // Binds as a plain choice without application, with an empty size list or for another
    // setting than the choice's own.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                       wxWindow* label) override;
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;
    // Inserts (index -1: appends) the item of the feature's option, labelled in the user's
    // language and, with `listen`, following later language changes.
    int InsertOptionItem(PdEnumFeature const& feature, unsigned long option, int index,
                         PrinterDriverApp& app, bool listen);
    // The fixed items on show among the values `first` to `last`.
    int CountShownValues(unsigned long first, unsigned long last) const;

    void OnSizeUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values,
                      BindablePrivateDataEx const& data);
    void OnSizeEvent(wxEvent& event, BindablePrivateDataEx* data);
    void OnDisplayPreferenceChange(PdUpdateFlags flags, BindablePrivateDataEx const& data);
    void OnSizeMembersChange(PdUpdateFlags flags, BindablePrivateDataEx const& data);

protected:
    PdEnumFeature const& GetSizeFeature() const { return *m_descriptor.feature; }
    PdRecordSizeSetting ReadRecordSize(PrinterDriverApp& app) const {
        return m_descriptor.recordSize(app.GetCoreData());
    }
    // Rebuilds the size items as the choice lists them.
    virtual void RefreshSizes(PrinterDriverApp& app, bool force);
    // The record's size changed: rebuild and select.
    virtual void ShowRecordSize(PrinterDriverApp& app);
    // Further listeners of the binding.
    virtual void BindMore(PrinterDriverApp& app, BindablePrivateDataEx const& data);
    // The option values of an update, as the choice's items carry them.
    virtual std::list<unsigned long> ItemValues(PdUpdateFlags flags,
                                                std::list<unsigned long> const& values);

    bool IsOwnFill(PdEnumFeature const& feature, PrinterDriverApp* app) const;

private:
    PdSizeChoiceDescriptor const& m_descriptor;
    std::set<std::pair<unsigned long, unsigned long>> m_localizedItems;

    wxDECLARE_ABSTRACT_CLASS(PdCcBoundSizeChoice);
};

// The names the layout documents give the size choices.

class PdCcTargetPaperSizeChoice final : public PdCcBoundSizeChoice {
public:
    PdCcTargetPaperSizeChoice();

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcTargetPaperSizeChoice);
};

// The trim line lists its own custom-size item among the sizes, before the first custom one.
class PdCcTrimLineSizeChoice final : public PdCcBoundSizeChoice {
public:
    PdCcTrimLineSizeChoice();
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcTrimLineSizeChoice);
};

// Inserts the trim line's own custom-size item at the index and brings the trim line's custom
// size into its range (a repair, see PdRepairSetMode); the item's index, -1 without choice or
// application.
int InsertTrimLineCustomSizeItem(PdCcTrimLineSizeChoice* choice, PrinterDriverApp* app, int index,
                                 bool listen);
