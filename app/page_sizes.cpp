// The application's paper-size lists and the paper-size text of a record.

#include <cstring>
#include <string>

#include "app/page_size_order.h"
#include "app/printer_driver_app.h"
#include "app/size_texts.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/custom_papers.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/final_page_size.h"
#include "core/model/paper_numberings.h"
#include "core/model/printer_ppd.h"
#include "util/printer.h"
#include "util/utf8_text.h"

namespace {

constexpr unsigned int kMicrometres = 1000;

}  // namespace

// Rebuilds the list from nothing. The built-in sizes stand in when no printer is chosen, when the
// printer is not valid or when its paper list cannot be read; the two sources are not mixed.
void PdAppPageSizes::LoadPageSizes(std::list<PdPageSizeData>& list) {
    list.clear();
    bool fromQueue = false;
    if (!m_printerId.empty()) {
        TvPrinter const printer(m_printerId);
        fromQueue = printer.IsValid() && PdGetPrinterPaperList(printer.Get(), list);
    }
    if (!fromQueue) LoadBuiltInPageSizes(list);
    // Custom sizes are added whichever source was used, and before the sort, which puts them in
    // their groups.
    ReadCustomPaperSizes(list);
    PdSortPageSizes(list);
}

void PdAppPageSizes::LoadBuiltInPageSizes(std::list<PdPageSizeData>& list) const {
    for (std::uint32_t option = 0; option < gc_dfPageSize.optionCount; ++option) {
        auto const pageSize = PdEnumOfNumber<PdPageSize_e>(option);
        TvDimension const size =
            PdGetPaperSizeExtensions(pageSize, kMicrometres, PdGetPaperSizeAccuracy_Exact);
        PdPageSizeData entry;
        entry.type = PdPageSizeType_e::kNotFromEngine;
        // With a standard size set here, OrderGroup does not look at the type, so these entries
        // are not sorted among the user's custom sizes.
        entry.pageSize = pageSize;
        entry.width = size.width;
        entry.height = size.height;
        // The name is stored in the language of this moment, which is why a language change has to
        // empty the list.
        std::string const label =
            LocalizeFeature(gc_dfPageSize.options[option].labelId).utf8_string();
        TvUtf8Copy(entry.name, label.c_str(), sizeof entry.name);
        list.push_back(entry);
    }
}

// Form 0 gives the name, a line break and the measurements, form 1 the name alone, form 2 the
// measurements alone; another number gives an empty text. A null record means the application's
// own.
wxString PdAppPageSizes::GetPageSizeText(PdCoreData const* record, unsigned int form) const {
    PdCoreData const& data = record != nullptr ? *record : m_coreData;
    PdFinalPageSize const final = PdGetFinalPageSize(data);
    unsigned int width = final.m_nWidth;
    unsigned int height = final.m_nHeight;
    wxString text;
    if (form == 0 || form == 1) {
        // The word for a custom size is the fallback. It stays when a standard size is not in the
        // list, or when a custom name does not meet the conditions below.
        wxString name = LocalizeFeature(L10N_OPT_PAGESIZE_CUSTOM);
        if (final.m_nPageSize != kNoPageSize) {
            // GetPageSizes is not const, while this method is.
            auto& sizes = const_cast<PdAppPageSizes*>(this)->GetPageSizes();
            for (PdPageSizeData const& entry : sizes) {
                if (entry.pageSize != final.m_nPageSize) continue;
                // The length is bounded by the field, so a name that fills it without a closing
                // zero is still read correctly.
                name = wxString::FromUTF8(entry.name, strnlen(entry.name, sizeof entry.name));
                // The listed measurements replace the computed ones in forms 0 and 1. Form 2 skips
                // this block and shows those of PdGetFinalPageSize.
                width = entry.width;
                height = entry.height;
                break;
            }
        } else if (final.m_szName[0] != '\0') {
            // A custom size is shown by name only if its type says it came from the printer,
            // either as the target size or as the page size. The page size counts only while the
            // target is automatic and no layout is set.
            bool const customTarget =
                data.Member<DtTargetPaperSize>() == kCustomTargetPaperSize &&
                data.Member<DtTargetPaperSizeType>() == PdTargetPaperSizeType_e::kFromEngine;
            bool const customPage =
                data.Member<DtPageSize>() == kNoPageSize &&
                data.Member<DtTargetPaperSize>() == PdTargetPaperSize_e::kAuto &&
                data.Member<DtLayout>() == PdLayout_e::kNone &&
                data.Member<DtPageSizeType>() == PdPageSizeType_e::kFromEngine;
            if (customTarget || customPage)
                name = wxString::FromUTF8(final.m_szName,
                                          strnlen(final.m_szName, sizeof final.m_szName));
        }
        text += name;
        if (form == 0) text += "\n";
    }
    if (form == 0 || form == 2) {
        bool const inches = m_preferences.measureUnit.Enum() == PdMeasureUnit_e::kImperial;
        text += FormatSizePair(
            width, height, kMicrometres, inches ? kDisplayUnitInch : kDisplayUnitMillimetre, "",
            "x",
            " " + LocalizeFeature(inches ? L10N_PAPERSIZE_TT_UNITINCH : L10N_PAPERSIZE_TT_UNITMM));
    }
    return text;
}

void PdAppPageSizes::SelectPageSize(PdPageSizeData const* entry) {
    if (entry == nullptr) return;
    // The change is made on a copy, since MergeCoreData copies only data at another address than
    // its own. With a null record it replaces the print-dialog data and leaves settings and undo
    // steps alone; the settings follow below as one new action.
    PdPlatformData platform(m_platformData);
    // The entry is not null.
    (void)platform.SetPageSizeData(entry);
    MergeCoreData(&platform, nullptr, PdMergeCoreDataFlags(kMergeCoreDataKeepLocked));
    bool const custom = entry->pageSize == kNoPageSize;
    char name[sizeof entry->name] = {};
    PdCopyEntryName(name, sizeof name, *entry);
    // Width and height are passed only for a custom size. A standard size is given by its number,
    // with 0 for both.
    PdPageSizeGroup_t const values(
        name, entry->type, custom ? PdEntryLength(entry->width, gc_dfCustomPageSizeWidth) : 0,
        custom ? PdEntryLength(entry->height, gc_dfCustomPageSizeHeight) : 0, entry->pageSize,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    SetValuesWithUndo(PdSetMode_e::NewAction, values);
}

void PdAppPageSizes::SetTargetPaperSize(unsigned int value, PdPageSizeData const* entry) {
    // The comparison below goes by the numeric order of the choices: up to the paper profile's
    // size they take no entry. An automatic target with an entry, or a fixed size without one, is
    // ignored and nothing changes.
    auto const target = PdEnumOfNumber<PdTargetPaperSize_e>(value);
    // Automatic and the paper profile's size carry no entry; every other size its own.
    if ((target <= PdTargetPaperSize_e::kPaperProfile) != (entry == nullptr)) return;
    // The entry has to be of the size that the target stands for; otherwise number and
    // measurements would describe different papers.
    if (entry != nullptr && entry->pageSize != PdTargetPaperSizeToPageSize(target)) return;
    bool const custom = entry != nullptr && entry->pageSize == kNoPageSize;
    // The operand of sizeof is not evaluated, so a null entry does no harm here; the name then
    // stays empty.
    char name[sizeof entry->name] = {};
    if (entry != nullptr) PdCopyEntryName(name, sizeof name, *entry);
    // The test for a custom size comes first and is false for a null entry, so the entry's type
    // and measurements are read only when there is one.
    PdTargetPaperSizeGroup_t const values(
        name,
        custom && entry->type == PdPageSizeType_e::kFromEngine
            ? PdTargetPaperSizeType_e::kFromEngine
            : PdTargetPaperSizeType_e::kNotFromEngine,
        custom ? PdEntryLength(entry->width, gc_dfCustomTargetPaperSizeWidth) : 0,
        custom ? PdEntryLength(entry->height, gc_dfCustomTargetPaperSizeHeight) : 0, target,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    SetValuesWithUndo(PdSetMode_e::NewAction, values);
}

// Appends to the list without emptying it or looking for duplicates.
void PdAppPageSizes::AddPageSizeTraits(PdCoreData const& record, TraitList& list) const {
    list.insert(
        list.end(),
        {record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
         record.Member<DtCustomPageSizeHeight>(), record.Member<DtPageSizeName>(),
         record.Member<DtPageSizeType>(), record.Member<DtTargetPaperSize>(),
         record.Member<DtCustomTargetPaperSizeWidth>(),
         record.Member<DtCustomTargetPaperSizeHeight>(), record.Member<DtTargetPaperSizeName>(),
         record.Member<DtTargetPaperSizeType>(), record.Member<DtMainPaperProfileSize>(),
         record.Member<DtMainPaperProfileWidth>(), record.Member<DtMainPaperProfileHeight>(),
         record.Member<DtMainPaperProfileIndex>(), record.Member<DtMainPaperProfileFeedDir>(),
         record.Member<DtLayout>(), record.Member<DtNUpCount>(), record.Member<DtOrientation>(),
         record.Member<DtBinding>()});
}

TvSharedPointer<LocalizationListener> PdAppPageSizes::MakePageSizeLocalizationListener() {
    return MakeLocalizationMemberListener(&App(), &PdAppPageSizes::OnPageSizeLanguageChanged);
}

void PdAppPageSizes::OnPageSizeLanguageChanged(PrinterDriverApp* app, unsigned long) {
    // Stored names are in the language in which they were loaded. Only in mode 2 does a language
    // change discard them here; in other modes this listener does nothing.
    if (app != nullptr && app->GetVaskMode() == 2) app->ResetPageSizes();
}

void PdAppPageSizes::ResetPageSizes() {
    // Emptied before the dispatch, so that a listener answering it does not find the old names.
    m_pageSizes.clear();
    m_trimLinePageSizes.clear();
    // No value changes here: the four settings that present paper sizes are only refreshed.
    DispatchCoreDataUpdate(
        {m_coreData.Member<DtPageSize>(), m_coreData.Member<DtTargetPaperSize>(),
         m_coreData.Member<DtPerfectBindPaperSize>(), m_coreData.Member<DtTrimLineSize>()},
        kCoreDataRefreshOnly, nullptr);
}
