#include "wxUI/binding/size_choice.h"

#include <algorithm>
#include <cstring>

#include "core/features/feature_definitions.h"
#include "core/features/option_label.h"
#include "core/model/custom_target_paper_size.h"
#include "wxUI/binding/custom_size_limits.h"

wxIMPLEMENT_ABSTRACT_CLASS(PdCcBoundSizeChoice, PdCcChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTargetPaperSizeChoice, PdCcBoundSizeChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcTrimLineSizeChoice, PdCcBoundSizeChoice);

namespace {

// The record's text member as bytes, never past its field.
template <typename Dt>
std::string TextOf(PdCoreData const& record) {
    char const* text = record.Member<Dt>().Val();
    return std::string(text, strnlen(text, Dt::kSize));
}

// Sizes meet in the finer of the two lengths' units, and never coarser than micrometres.
template <typename DtValue, typename DtName, typename DtWidth, typename DtHeight>
PdRecordSizeSetting RecordSize(PdCoreData const& record, PdRangeFeature<unsigned int> const& w,
                               PdRangeFeature<unsigned int> const& h, unsigned long customValue,
                               PdPageSize_e pageSize) {
    PdRecordSizeSetting size;
    size.value = static_cast<unsigned long>(record.Member<DtValue>().Val());
    size.customValue = customValue;
    size.pageSize = pageSize;
    size.name = TextOf<DtName>(record);
    size.factor = std::max({w.unitFactor, h.unitFactor, 1000u});
    size.width = math::ConvertFactorWide(record.Member<DtWidth>().Val(), w.unitFactor, size.factor);
    size.height =
        math::ConvertFactorWide(record.Member<DtHeight>().Val(), h.unitFactor, size.factor);
    return size;
}

PdRecordSizeSetting TargetSize(PdCoreData const& record) {
    PdRecordSizeSetting size =
        RecordSize<DtTargetPaperSize, DtTargetPaperSizeName, DtCustomTargetPaperSizeWidth,
                   DtCustomTargetPaperSizeHeight>(
            record, gc_dfCustomTargetPaperSizeWidth, gc_dfCustomTargetPaperSizeHeight,
            PdNumberOf(kCustomTargetPaperSize),
            PdTargetPaperSizeToPageSize(record.Member<DtTargetPaperSize>().Enum()));
    size.fixedValue = size.value == PdNumberOf(PdTargetPaperSize_e::kAuto) ||
                      size.value == PdNumberOf(PdTargetPaperSize_e::kPaperProfile);
    return size;
}

PdRecordSizeSetting TrimLineSize(PdCoreData const& record) {
    auto const value = record.Member<DtTrimLineSize>().Enum();
    return RecordSize<DtTrimLineSize, DtTrimLineSizeName, DtTrimLineCustomPageSizeWidth,
                      DtTrimLineCustomPageSizeHeight>(
        record, gc_dfTrimLineCustomPageSizeWidth, gc_dfTrimLineCustomPageSizeHeight,
        PdNumberOf(kNoTrimLineSize), PdTrimLineSizeToPageSize(value));
}

bool SameSize(PdPageSizeData const& entry, PdRecordSizeSetting const& size) {
    return PdEntryLengthIn(entry.height, size.factor) == size.height &&
           PdEntryLengthIn(entry.width, size.factor) == size.width;
}

// Whether an entry stands for the record's size, when a size item stands for it.
bool FitsRecordSize(PdPageSizeData const& entry, PdRecordSizeSetting const& size) {
    return size.value == size.customValue ? PdIsCustomEntry(entry) && SameSize(entry, size)
                                          : entry.pageSize == size.pageSize;
}

void ApplyTargetSize(PdCcChoice const& choice, PrinterDriverApp& app, unsigned index) {
    app.SetTargetPaperSize(static_cast<unsigned int>(choice.GetItemValue(index)),
                           PdGetSizeItemEntry(choice, index));
}

void ApplyTrimLineSize(PdCcChoice const& choice, PrinterDriverApp& app, unsigned index) {
    PdCoreData const& record = app.GetCoreData();
    PdPageSizeData const* const entry = PdGetSizeItemEntry(choice, index);
    bool const custom = entry != nullptr && PdIsCustomEntry(*entry);
    unsigned int const width = custom
                                   ? PdEntryLength(entry->width, gc_dfTrimLineCustomPageSizeWidth)
                                   : record.Member<DtTrimLineCustomPageSizeWidth>().Val();
    unsigned int const height =
        custom ? PdEntryLength(entry->height, gc_dfTrimLineCustomPageSizeHeight)
               : record.Member<DtTrimLineCustomPageSizeHeight>().Val();
    PdTrimLineSizeGroup_t const values(PdValueOfNumber<DtTrimLineSize>(choice.GetItemValue(index)),
                                       width, height, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, nullptr, nullptr);
    app.SetValuesWithUndo(PdSetMode_e::NewAction, values);
}

PdSizeChoiceDescriptor const kTargetPaperSize{
    &PdBoundSetting::Of<DtTargetPaperSize>,
    &gc_dfTargetPaperSize,
    &PdRecordMembers<DtTargetPaperSizeName, DtCustomTargetPaperSizeWidth,
                     DtCustomTargetPaperSizeHeight>,
    TargetSize,
    PdNumberOf(PdTargetPaperSize_e::kAuto),
    PdNumberOf(PdTargetPaperSize_e::kPaperProfile) - PdNumberOf(PdTargetPaperSize_e::kAuto) + 1,
    [](PdPageSizeData const& e) -> unsigned long {
        return PdNumberOf(PdPageSizeToTargetPaperSize(e.pageSize));
    },
    nullptr,
    ApplyTargetSize};

PdSizeChoiceDescriptor const kTrimLineSize{
    &PdBoundSetting::Of<DtTrimLineSize>,
    &gc_dfTrimLineSize,
    &PdRecordMembers<DtTrimLineSizeName, DtTrimLineCustomPageSizeWidth,
                     DtTrimLineCustomPageSizeHeight>,
    TrimLineSize,
    kTrimLineCustomSize,
    1,
    [](PdPageSizeData const& e) -> unsigned long {
        return PdNumberOf(PdPageSizeToTrimLineSize(e.pageSize));
    },
    nullptr,
    ApplyTrimLineSize};

// Whether an item fits the setting in one of the passes of SelectRecordSize.
using ItemTest = bool (*)(unsigned long value, PdPageSizeData const* entry,
                          PdRecordSizeSetting const& size);

bool KeepsSelection(unsigned long value, PdPageSizeData const* entry,
                    PdRecordSizeSetting const& size) {
    if (size.fixedValue) return value == size.value;
    if (entry == nullptr) return false;
    if (size.value != size.customValue)
        return !PdIsCustomEntry(*entry) && entry->pageSize == size.pageSize;
    std::string const name = PdEntryName(*entry);
    bool const namesDiffer = !name.empty() && !size.name.empty() && name != size.name;
    return PdIsCustomEntry(*entry) && !namesDiffer && SameSize(*entry, size);
}

bool FitsExactly(unsigned long value, PdPageSizeData const* entry,
                 PdRecordSizeSetting const& size) {
    if (entry == nullptr) return value == size.value;
    if (size.value != size.customValue) return entry->pageSize == size.pageSize;
    return PdIsCustomEntry(*entry) && PdEntryName(*entry) == size.name && SameSize(*entry, size);
}

bool FitsByNameOrSize(unsigned long, PdPageSizeData const* entry, PdRecordSizeSetting const& size) {
    if (entry == nullptr || size.value != size.customValue) return false;
    std::string const name = PdEntryName(*entry);
    if (!name.empty() && !size.name.empty()) return PdIsCustomEntry(*entry) && name == size.name;
    return SameSize(*entry, size);
}

bool FitsBySize(unsigned long, PdPageSizeData const* entry, PdRecordSizeSetting const& size) {
    return entry != nullptr && SameSize(*entry, size);
}

bool ItemFits(PdCcChoice& choice, int index, ItemTest test, PdRecordSizeSetting const& size) {
    if (index < 0) return false;
    TvCcValueContainer const* const item = choice.GetItemContainer(static_cast<unsigned>(index));
    return item != nullptr && test(static_cast<unsigned long>(item->GetValue()),
                                   static_cast<PdPageSizeData const*>(item->GetData()), size);
}

}  // namespace

void SelectRecordSize(PdCcChoice& choice, PdRecordSizeSetting const& setting) {
    if (ItemFits(choice, choice.GetSelection(), KeepsSelection, setting)) return;
    for (ItemTest const test : {FitsExactly, FitsByNameOrSize, FitsBySize})
        for (int k = 0; k < static_cast<int>(choice.GetItemCount()); ++k)
            if (ItemFits(choice, k, test, setting)) {
                choice.SetSelection(k, false);
                return;
            }
    if (choice.GetItemCount() > 0) choice.SetSelection(0, false);
}

// The shared binding.

void PdCcBoundSizeChoice::BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                                        wxWindow* label) {
    PdBoundSetting const own = m_descriptor.setting();
    if (app == nullptr || !own.IsValid() || !(setting == own) || app->GetPageSizes().empty()) {
        PdCcChoice::BindToSetting(setting, app, label);
        return;
    }
    SetLabelWindow(label, app, setting.GetLabelId());
    SetOptions(GetSizeFeature(), app, static_cast<unsigned long>(setting.GetNumber(*app)));
    PdBindControl<PdCcBoundSizeChoice>(this, app, setting, &PdCcBoundSizeChoice::OnSizeEvent,
                                       &PdCcBoundSizeChoice::OnSizeUpdate);
    using Member = void (PdCcBoundSizeChoice::*)(PdUpdateFlags, BindablePrivateDataEx const&);
    using Listener =
        SecondaryCoreDataMemberListenerWithData<PdCcBoundSizeChoice, Member, BindablePrivateDataEx>;
    BindablePrivateDataEx const data(app, this, setting);
    PrinterDriverApp::TraitList const preferences = {app->PreferenceTrait(PdAppConfigKey_Language),
                                                     app->PreferenceTrait(PdAppConfigKey_Metric)};
    app->AddSecondaryCoreDataListener(
        preferences, TvSharedPointer<SecondaryCoreDataListener>(new Listener(
                         this, &PdCcBoundSizeChoice::OnDisplayPreferenceChange, data)));
    app->AddSecondaryCoreDataListener(m_descriptor.members(app->GetCoreData()),
                                      TvSharedPointer<SecondaryCoreDataListener>(new Listener(
                                          this, &PdCcBoundSizeChoice::OnSizeMembersChange, data)));
    BindMore(*app, data);
}

int PdCcBoundSizeChoice::AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                              unsigned long value) {
    if (!IsOwnFill(feature, app)) return PdCcChoice::AppendFeatureOptions(feature, app, value);
    PdRecordSizeSetting const size = ReadRecordSize(*app);
    int selection = -1;
    for (unsigned long k = 0; k < m_descriptor.fixedCount; ++k) {
        unsigned long const option = m_descriptor.firstFixed + k;
        int const index = InsertOptionItem(feature, option, -1, *app, true);
        if (selection < 0 || option == size.value) selection = index;
    }
    for (PdPageSizeData const& entry : app->GetPageSizes()) {
        if (m_descriptor.filter != nullptr && !m_descriptor.filter(entry)) continue;
        int const index = PdAppendSizeItem(*this, *app, entry, m_descriptor.itemValue(entry));
        if (index >= 0 && !size.fixedValue && FitsRecordSize(entry, size)) selection = index;
    }
    return selection;
}

void PdCcBoundSizeChoice::RefreshSizes(PrinterDriverApp& app, bool force) {
    int const extraCount =
        m_descriptor.fixedCount == 0
            ? 0
            : CountShownValues(m_descriptor.firstFixed,
                               m_descriptor.firstFixed + m_descriptor.fixedCount - 1);
    RefreshSizeItems(this, &app, extraCount, force, m_descriptor.itemValue, m_descriptor.filter);
}

void PdCcBoundSizeChoice::ShowRecordSize(PrinterDriverApp& app) {
    RefreshSizes(app, false);
    SelectRecordSize(*this, ReadRecordSize(app));
}

void PdCcBoundSizeChoice::BindMore(PrinterDriverApp&, BindablePrivateDataEx const&) {}

std::list<unsigned long> PdCcBoundSizeChoice::ItemValues(PdUpdateFlags,
                                                         std::list<unsigned long> const& values) {
    return values;
}

bool PdCcBoundSizeChoice::IsOwnFill(PdEnumFeature const& feature, PrinterDriverApp* app) const {
    return app != nullptr && &feature == &GetSizeFeature() && !app->GetPageSizes().empty();
}

int PdCcBoundSizeChoice::InsertOptionItem(PdEnumFeature const& feature, unsigned long option,
                                          int index, PrinterDriverApp& app, bool listen) {
    using Listener = LocalizationMemberListenerWithData<
        PdCcChoice, void (PdCcChoice::*)(PrinterDriverApp*, unsigned long, unsigned long),
        unsigned long>;
    unsigned long const textId = PdGetOptionLabelId(feature, option);
    wxString const label =
        listen && m_localizedItems.insert({textId, option}).second
            ? app.AddLocalizationListener(TvSharedPointer<LocalizationListener>(new Listener(
                                              this, &PdCcChoice::OnOptionLanguageChange, option)),
                                          false, textId)
            : app.LocalizeFeature(textId);
    TvCcValueContainer* const data =
        CreateItemData(option, PdGetOptionKeyword(feature, option), wxString());
    if (index < 0 || index > static_cast<int>(GetCount())) return AppendItem(label, data);
    return InsertItem(label, static_cast<unsigned>(index), data);
}

int PdCcBoundSizeChoice::CountShownValues(unsigned long first, unsigned long last) const {
    int count = 0;
    for (unsigned long value = first; value <= last; ++value) count += !IsValueHidden(value);
    return count;
}

void PdCcBoundSizeChoice::OnSizeUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values,
                                       BindablePrivateDataEx const& data) {
    PrinterDriverApp* const app = PdBoundApp(&data);
    if (app == nullptr) return;
    if (flags.Get() != kCoreDataValueChanged) {
        OnBoundCoreDataUpdate(flags, ItemValues(flags, values), data);
        return;
    }
    ShowRecordSize(*app);
}

void PdCcBoundSizeChoice::OnSizeEvent(wxEvent& event, BindablePrivateDataEx* data) {
    event.Skip();
    PrinterDriverApp* const app = PdBoundApp(data);
    int const selection = GetSelection();
    if (app == nullptr || selection < 0 || selection >= static_cast<int>(GetCount())) return;
    m_descriptor.apply(*this, *app, static_cast<unsigned>(selection));
}

void PdCcBoundSizeChoice::OnDisplayPreferenceChange(PdUpdateFlags flags,
                                                    BindablePrivateDataEx const& data) {
    PrinterDriverApp* const app = PdBoundApp(&data);
    if (app != nullptr && flags.IsSet(kCoreDataValueChanged)) RefreshSizes(*app, true);
}

void PdCcBoundSizeChoice::OnSizeMembersChange(PdUpdateFlags flags,
                                              BindablePrivateDataEx const& data) {
    if (flags.IsSet(kCoreDataValueChanged))
        OnSizeUpdate(PdUpdateFlags(kCoreDataValueChanged), {}, data);
}

// The names of the layout documents.

PdCcTargetPaperSizeChoice::PdCcTargetPaperSizeChoice() : PdCcBoundSizeChoice(kTargetPaperSize) {}

PdCcTrimLineSizeChoice::PdCcTrimLineSizeChoice() : PdCcBoundSizeChoice(kTrimLineSize) {}

// The trim line.

int PdCcTrimLineSizeChoice::AppendFeatureOptions(PdEnumFeature const& feature,
                                                 PrinterDriverApp* app, unsigned long value) {
    if (!IsOwnFill(feature, app)) return PdCcChoice::AppendFeatureOptions(feature, app, value);
    PdRecordSizeSetting const size = ReadRecordSize(*app);
    int selection = -1;
    int firstCustom = -1;
    for (PdPageSizeData const& entry : app->GetPageSizes()) {
        int const index = PdAppendSizeItem(*this, *app, entry,
                                           PdNumberOf(PdPageSizeToTrimLineSize(entry.pageSize)));
        if (index < 0) continue;
        if (firstCustom < 0 && PdIsCustomEntry(entry)) firstCustom = index;
        if (size.value != kTrimLineCustomSize && FitsRecordSize(entry, size)) selection = index;
    }
    int const inserted = InsertTrimLineCustomSizeItem(
        this, app, firstCustom >= 0 ? firstCustom : static_cast<int>(GetCount()), true);
    if (inserted >= 0) {
        if (size.value == kTrimLineCustomSize)
            selection = inserted;
        else if (selection >= inserted)
            ++selection;
    }
    return selection < 0 ? 0 : selection;
}

int InsertTrimLineCustomSizeItem(PdCcTrimLineSizeChoice* choice, PrinterDriverApp* app, int index,
                                 bool listen) {
    if (choice == nullptr || app == nullptr) return -1;
    int const inserted =
        choice->InsertOptionItem(gc_dfTrimLineSize, kTrimLineCustomSize, index, *app, listen);
    unsigned int const factor = gc_dfTrimLineCustomPageSizeHeight.unitFactor;
    TvDimension const minimum = PdGetTrimLineCustomSizeMin(factor);
    TvDimension const maximum = app->IsVaskMode() ? PdGetTrimLineCustomSizeMaxForPlugIn(factor)
                                                  : PdGetTrimLineCustomSizeMax(factor);
    PdCoreData const& record = app->GetCoreData();
    unsigned int const width = record.Member<DtTrimLineCustomPageSizeWidth>().Val();
    unsigned int const height = record.Member<DtTrimLineCustomPageSizeHeight>().Val();
    unsigned int const clampedWidth = std::clamp(width, minimum.width, maximum.width);
    unsigned int const clampedHeight = std::clamp(height, minimum.height, maximum.height);
    if (clampedWidth != width || clampedHeight != height) {
        PdTrimLineCustomSizeGroup_t const values(clampedWidth, clampedHeight, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr, nullptr);
        app->SetValuesWithUndo(PdRepairSetMode(*app), values);
    }
    return inserted;
}
