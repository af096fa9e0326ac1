#include "wxUI/binding/page_size_choice.h"
#include "util/unit_factors.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "app/custom_papers_added.h"
#include "app/field_text.h"
#include "core/features/feature_definitions.h"
#include "core/model/platform_data.h"

wxIMPLEMENT_ABSTRACT_CLASS(PdCcSizeChoice, PdCcBoundSizeChoice);
wxIMPLEMENT_DYNAMIC_CLASS(PdCcPageSizeChoice, PdCcSizeChoice);

namespace {

// The page sizes of the options come first; the list's custom sizes take values after them.
constexpr unsigned long kLastStandardValue = PdNumberOf(kNoPageSize) - 1;

// An item's container that owns the copy of its entry; copies of the container copy it too.
class SizeItemCopy final : public TvCcChoice::TvCcChoiceContainer {
public:
    SizeItemCopy(std::uint64_t value, PdPageSizeData const& entry, wxString const& text)
        : TvCcChoiceContainer(value, static_cast<void*>(nullptr), text),
          m_copy(std::make_unique<PdPageSizeData>(entry)) {
        SetData(m_copy.get());
    }
    SizeItemCopy(SizeItemCopy const& other)
        : TvCcChoiceContainer(other), m_copy(std::make_unique<PdPageSizeData>(*other.m_copy)) {
        SetData(m_copy.get());
    }
    SizeItemCopy* Clone() const override { return new SizeItemCopy(*this); }

private:
    std::unique_ptr<PdPageSizeData> m_copy;
};

// Every custom item gets a value of its own, across all refreshes of all page-size choices.
unsigned long PageSizeItemValue(PdPageSizeData const& entry) {
    static unsigned long s_lastCustomValue = kLastStandardValue;
    if (!PdIsCustomEntry(entry)) return static_cast<unsigned long>(entry.pageSize);
    return ++s_lastCustomValue;
}

void ApplyPageSize(PdCcChoice const& choice, PrinterDriverApp& app, unsigned index) {
    PdPageSizeData const* const entry = PdGetSizeItemEntry(choice, index);
    if (entry == nullptr) return;
    // The change rebuilds the items, and with them the item's copy.
    PdPageSizeData const chosen = *entry;
    app.SelectPageSize(&chosen);
}

PdSizeChoiceDescriptor const kPageSize{
    &PdBoundSetting::Of<DtPageSize>,
    &gc_dfPageSize,
    &PdRecordMembers<DtPageSizeName, DtCustomPageSizeWidth, DtCustomPageSizeHeight>,
    nullptr,
    0,
    0,
    PageSizeItemValue,
    nullptr,
    ApplyPageSize};

}  // namespace

TvCcChoice::TvCcChoiceContainer* PdCcSizeChoice::CreateItemData(std::uint64_t value, void* data,
                                                                wxString const& text) {
    if (data == nullptr) return TvCcChoice::CreateItemData(value, data, text);
    return new SizeItemCopy(value, *static_cast<PdPageSizeData const*>(data), text);
}

int FindPlatformPageSizeIndex(PdCcChoice const& choice, PdPlatformData const& platform) {
    using Test = bool (*)(PdPageSizeData const&, PdPlatformData const&);
    Test const passes[] = {
        [](PdPageSizeData const& e, PdPlatformData const& p) {
            wxString const name = PdFieldText(e.name, sizeof e.name);
            return p.IsPageSizeEqual(name.wc_str());
        },
        [](PdPageSizeData const& e, PdPlatformData const& p) {
            char const* stored = p.m_PageSizeName.Val();
            std::size_t const length = strnlen(e.name, sizeof e.name);
            return length != 0 && length == strnlen(stored, DtPageSizeName::kSize) &&
                   std::memcmp(e.name, stored, length) == 0;
        },
        [](PdPageSizeData const& e, PdPlatformData const& p) {
            return p.IsPageSizeNear(e.width, e.height, sc_nMicrometres, 0);
        },
        [](PdPageSizeData const& e, PdPlatformData const& p) {
            return p.IsPageSizeNear(e.width, e.height, sc_nMicrometres, 1000);
        },
        [](PdPageSizeData const& e, PdPlatformData const& p) {
            // Three points, 1058.33 micrometres, rounded.
            return p.IsPageSizeNear(e.width, e.height, sc_nMicrometres, 1058);
        },
    };
    for (Test const pass : passes)
        for (unsigned k = 0; k < choice.GetItemCount(); ++k)
            if (PdPageSizeData const* entry = PdGetSizeItemEntry(choice, k);
                entry != nullptr && pass(*entry, platform))
                return static_cast<int>(k);
    return -1;
}

PdCcPageSizeChoice::PdCcPageSizeChoice() : PdCcSizeChoice(kPageSize) {}

int PdCcPageSizeChoice::AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                             unsigned long value) {
    if (!IsOwnFill(feature, app)) return PdCcChoice::AppendFeatureOptions(feature, app, value);
    for (PdPageSizeData const& entry : app->GetPageSizes())
        PdAppendSizeItem(*this, *app, entry, static_cast<unsigned long>(entry.pageSize));
    NoteCustomValues();
    return FindPlatformPageSizeIndex(*this, app->GetPlatformData());
}

void PdCcPageSizeChoice::RefreshSizes(PrinterDriverApp& app, bool force) {
    PdCcSizeChoice::RefreshSizes(app, force);
    NoteCustomValues();
}

void PdCcPageSizeChoice::NoteCustomValues() {
    m_customValues.clear();
    m_addedCustomValues.clear();
    for (unsigned k = 0; k < GetItemCount(); ++k) {
        PdPageSizeData const* entry = PdGetSizeItemEntry(*this, k);
        if (entry == nullptr || !PdIsCustomEntry(*entry)) continue;
        auto const value = static_cast<unsigned long>(GetItemContainer(k)->GetValue());
        m_customValues.push_back(value);
        if (IsCustomPaperAddedInSession(PdEntryName(*entry).c_str()))
            m_addedCustomValues.push_back(value);
    }
}

void PdCcPageSizeChoice::ShowRecordSize(PrinterDriverApp& app) {
    RefreshSizes(app, false);
    int const index = FindPlatformPageSizeIndex(*this, app.GetPlatformData());
    if (index >= 0 && index != GetSelection()) SetSelection(index, false);
}

std::list<unsigned long> PdCcPageSizeChoice::ItemValues(PdUpdateFlags flags,
                                                        std::list<unsigned long> const& values) {
    bool const enabling = flags.IsSet(PdUpdateFlags(kCoreDataOptionsEnabled));
    std::list<unsigned long> items;
    for (unsigned long value : values) {
        if (value <= kLastStandardValue) {
            items.push_back(value);
            continue;
        }
        for (unsigned long custom : m_customValues)
            if (!enabling || std::find(m_addedCustomValues.begin(), m_addedCustomValues.end(),
                                       custom) == m_addedCustomValues.end())
                items.push_back(custom);
    }
    return items;
}
