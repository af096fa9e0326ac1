#pragma once
// The paper-size lists the controls offer (the queue's papers, else the built-in ones, then the
// custom papers; filled on first use), the record's paper as text, and picking a paper.

#include <list>

#include "app/app_localization.h"
#include "app/listeners.h"
#include "core/model/paper_conversions.h"
#include "util/shared_pointer.h"

class PrinterDriverApp;

class PdAppPageSizes : public PdAppLocalization {
public:
    std::list<PdPageSizeData>& GetPageSizes() {
        if (m_pageSizes.empty()) LoadPageSizes();
        return m_pageSizes;
    }
    std::list<PdPageSizeData>& GetTrimPageSizes() {
        if (m_trimLinePageSizes.empty()) LoadTrimPageSizes();
        return m_trimLinePageSizes;
    }
    void LoadPageSizes() { LoadPageSizes(m_pageSizes); }
    void LoadTrimPageSizes() { LoadPageSizes(m_trimLinePageSizes); }
    // The queue's papers, else the built-in ones; then the custom papers; sorted.
    void LoadPageSizes(std::list<PdPageSizeData>& list);
    void LoadBuiltInPageSizes(std::list<PdPageSizeData>& list) const;
    // Empties both page-size lists and tells the paper-size settings' controls to rebuild.
    void ResetPageSizes();
    void AddPageSizeTraits(PdCoreData const& record, TraitList& list) const;
    TvSharedPointer<LocalizationListener> MakePageSizeLocalizationListener();
    void OnPageSizeLanguageChanged(PrinterDriverApp* app, unsigned long textId);
    // The record's paper (the application's for null): form 0 name, line break and size;
    // 1 the name; 2 the size.
    wxString GetPageSizeText(PdCoreData const* record, unsigned int form) const;
    // Set the page size, or the target paper size, from an entry of a paper-size list.
    void SelectPageSize(PdPageSizeData const* entry);
    void SetTargetPaperSize(unsigned int value, PdPageSizeData const* entry);

protected:
    explicit PdAppPageSizes(PdAppUi& ui) : PdAppLocalization(ui) {}
    ~PdAppPageSizes() = default;

private:
    PrinterDriverApp& App();
};
