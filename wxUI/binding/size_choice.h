#pragma once
// The bound paper-size choices: their items are the sizes of the application's size list (see
// size_items.h) after a few fixed items, and a pick writes the size's code together with its
// name and dimensions in one change. Each follows the record, rebuilds when the size list is
// rebuilt, and relabels its tooltips when the language or the length unit changes.

#include <set>
#include <utility>

#include "wxUI/binding/size_items.h"

// The trim-line value that stands for the trim line's own custom size.
inline constexpr unsigned long kTrimLineCustomSize = PdTrimLineSize_e::kCustomSize;

// What the size choices share: the binding with their own listeners, the fixed items.
class PdCcBoundSizeChoice : public PdCcChoice {
public:
    using PdCcChoice::BindToSetting;
    // Binds as a plain choice without application, with an empty size list or for another
    // setting than the choice's own.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                       wxWindow* label) override;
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
    // The choice's own setting and feature.
    virtual PdBoundSetting GetSizeSetting() const = 0;
    virtual PdEnumFeature const& GetSizeFeature() const = 0;
    // The settings whose change makes the choice select again.
    virtual PrinterDriverApp::TraitList GetSizeMembers(PrinterDriverApp& app) const = 0;
    // Rebuilds the size items as the choice lists them.
    virtual void RefreshSizes(PrinterDriverApp& app, bool force) = 0;
    // The record's size changed: rebuild and select.
    virtual void ShowRecordSize(PrinterDriverApp& app) = 0;
    // The user picked the item.
    virtual void ApplySelection(PrinterDriverApp& app, unsigned index) = 0;
    // Further listeners of the binding.
    virtual void BindMore(PrinterDriverApp& app, BindablePrivateDataEx const& data);
    // The option values of an update, as the choice's items carry them.
    virtual std::list<unsigned long> ItemValues(PdUpdateFlags flags,
                                                std::list<unsigned long> const& values);

    bool IsOwnFill(PdEnumFeature const& feature, PrinterDriverApp* app) const;

private:
    std::set<std::pair<unsigned long, unsigned long>> m_localizedItems;

    wxDECLARE_ABSTRACT_CLASS(PdCcBoundSizeChoice);
};

// How SelectRecordSize reads a size setting of the record.
struct PdRecordSizeSetting {
    unsigned long value = 0;
    unsigned long customValue = 0;
    bool fixedValue = false;  // a value of a fixed item: 0 or 1 of the target paper size
    PdPageSize_e pageSize{};
    std::string name;
    std::uint64_t width = 0;  // in 1/factor mm
    std::uint64_t height = 0;
    unsigned int factor = 1;
};

// Selects, without event, the item that fits the record's size: the selection when it fits,
// else the first that fits in three ever looser passes, else item 0.
void SelectRecordSize(PdCcChoice& choice, PdRecordSizeSetting const& setting);

class PdCcTargetPaperSizeChoice : public PdCcBoundSizeChoice {
public:
    PdCcTargetPaperSizeChoice() = default;
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

protected:
    PdBoundSetting GetSizeSetting() const override;
    PdEnumFeature const& GetSizeFeature() const override;
    PrinterDriverApp::TraitList GetSizeMembers(PrinterDriverApp& app) const override;
    void RefreshSizes(PrinterDriverApp& app, bool force) override;
    void ShowRecordSize(PrinterDriverApp& app) override;
    void ApplySelection(PrinterDriverApp& app, unsigned index) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcTargetPaperSizeChoice);
};

class PdCcTrimLineSizeChoice : public PdCcBoundSizeChoice {
public:
    PdCcTrimLineSizeChoice() = default;
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

protected:
    PdBoundSetting GetSizeSetting() const override;
    PdEnumFeature const& GetSizeFeature() const override;
    PrinterDriverApp::TraitList GetSizeMembers(PrinterDriverApp& app) const override;
    void RefreshSizes(PrinterDriverApp& app, bool force) override;
    void ShowRecordSize(PrinterDriverApp& app) override;
    void ApplySelection(PrinterDriverApp& app, unsigned index) override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcTrimLineSizeChoice);
};

// Inserts the trim line's own custom-size item at the index and brings the trim line's custom
// size into its range (a repair, see PdRepairSetMode); the item's index, -1 without choice or
// application.
int InsertTrimLineCustomSizeItem(PdCcTrimLineSizeChoice* choice, PrinterDriverApp* app, int index,
                                 bool listen);
