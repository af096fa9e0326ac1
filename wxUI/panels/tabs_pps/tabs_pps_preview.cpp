// The Tabs per-page panel's preview: the selected rows' tab as it prints, or a sample.
#include <wx/dcbuffer.h>

#include "app/printer_driver_app.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/defaults.h"
#include "core/model/paper_conversions.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/tab_colour.h"
#include "wxUI/binding/tab_set_settings.h"
#include "wxUI/panels/tabs_pps/tabs_pps_panel.h"
#include "wxUI/panels/tabs_pps/tabs_pps_values.h"
#include "wxUI/preview/tab_preview.h"

using namespace tabs_pps;

// Collects what the selected rows have in common and then takes one of two paths: the rows' own
// tab with the record's settings, or a sample built from the defaults.
void TabsPpsPanel::OnPaintPreview(wxPaintEvent& event) {
    auto* const window = dynamic_cast<PdCcParentDrawnPanel*>(event.GetEventObject());
    if (window == nullptr) return;
    // Created ahead of the next early return, because on Windows a paint handler that creates no
    // paint DC is called again and again.
    wxAutoBufferedPaintDC dc(window);
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || m_pTabList == nullptr) return;
    PdCoreData const& record = app->GetCoreData();
    std::vector<long> const rows = GetSelectedRows();
    CommonValue<unsigned char> type, position, colour;
    CommonValue<std::string> text;
    bool allOnTab = true;
    bool allOnBody = true;
    for (long row : rows) {
        TabRowRef ref;
        // Rows that can't be found and entries that are no tab add no value and leave both flags
        // as they are.
        if (!m_tabEntries.FindRow(row, ref) || !ref.entry->m_value.IsTab()) continue;
        type.Add(ref.Tab()->m_nTabType);
        position.Add(ref.Tab()->m_nTabPosition);
        colour.Add(ref.Tab()->m_nTextColor);
        text.Add(ref.Tab()->GetTabText());
        if (!ref.PrintsOnTab()) allOnTab = false;
        // An inserted sheet clears this flag too, so it survives only if the tab rows are all main
        // rows of pages without a tab.
        if (!ref.IsMainRow() || ref.Tab()->PageMode() != PdTPPSPageMode_e::kNoTab)
            allOnBody = false;
    }
    // Rows on tabs need one common type, position, colour and text. Selecting page 7 with text
    // "seven" and its sheet "c" therefore gives the sample. Pages on the body may differ, as only
    // the sheet's edge is drawn for them.
    bool const own = GetRowCount() > 0 && !rows.empty() &&
                     (allOnBody || (allOnTab && type.IsSingle() && position.IsSingle() &&
                                    colour.IsSingle() && text.IsSingle()));
    wxRect const area(window->GetClientAreaOrigin(), window->GetClientSize());
    // The sample is the window's own text and so its label; a tab's text is the user's.
    if (own) {
        window->SetLabel(wxString());
        // Values can still be mixed here for pages on the body, so each is read only if it is
        // single and otherwise falls back to set 0, no colour or an empty text.
        PdTabSetValues const v = PdReadTabSet(record, type.IsSingle() && type.Value() == 1 ? 1 : 0);
        wxColour const textColour = colour.IsSingle()
                                        ? PdTabColourFromCode(PdGetTabTextColorRgb(colour.Value()))
                                        : wxNullColour;
        std::string const shown =
            text.IsSingle() ? std::string(PdShownTabText(text.Value()).utf8_str()) : std::string();
        DrawTabPreviewOrientationAndPosition(
            dc, area, v.orientation, v.position, v.pageSize, v.factor, v.lineSpacing,
            v.fontSizePoints, v.height, v.textPosition, v.bold, v.italic, v.fontName.c_str(),
            textColour, shown, allOnBody ? kTabPreviewEdgeOnly : kTabPreviewWithPaper);
        return;
    }
    // The sample uses the default settings, so the user's changes don't alter it. Only its font
    // and text follow the language, and the font has to contain that language's glyphs.
    PdTabSetValues const v = PdReadTabSet(PdGetCoreDefaults(), 0);
    std::string const font = PdGetDefaultTabFont(app->GetLanguage());
    wxString const label = app->LocalizeFeature(L10N_TABSETTINGS_TXT_SAMPLE);
    window->SetLabel(label);
    std::string const sample(label.utf8_str());
    wxColour const textColour =
        PdTabColourFromCode(PdGetTabTextColorRgb(gc_dfTPPSTabTextColor.defaultOption));
    DrawTabPreviewOrientationAndPosition(dc, area, v.orientation, v.position, v.pageSize, v.factor,
                                         v.lineSpacing, v.fontSizePoints, v.height, v.textPosition,
                                         v.bold, v.italic, font.c_str(), textColour, sample,
                                         kTabPreviewWithPaper, TabPreviewText::kAsLabel);
}
