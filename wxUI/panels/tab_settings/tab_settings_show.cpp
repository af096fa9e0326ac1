// The tab-to-show choices, the two previews of each tab set and the height range.

#include <wx/dcbuffer.h>

#include <algorithm>

#include "app/printer_driver_app.h"
#include "core/constraints/page_tray_expansion.h"
#include "core/constraints/printer_fonts.h"
#include "core/features/l10n_ids.h"
#include "core/features/localization.h"
#include "core/model/feature_of.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "util/tv_math.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/tab_colour.h"
#include "wxUI/binding/tab_set_settings.h"
#include "wxUI/panels/tab_settings/tab_settings_panel.h"
#include "wxUI/preview/tab_preview.h"

namespace {

// Lengths of the tab papers in tenths of a millimetre.
struct TabPaper {
    // The number of a PdPageSize_e value, matched after a cast.
    int pageSize;
    unsigned int edgeLength;
    unsigned int defaultHeight;
};
// Sizes 23 and 24 share one default height, so they act as one family and 25 as the other.
// GetOtherTabPaperFamily names these same numbers and has to change together with this table.
constexpr TabPaper kTabPapers[] = {{23, 2970, 403}, {24, 2970, 403}, {25, 2794, 343}};
constexpr unsigned int kTenthsFactor = 10;

// Null for a size that is not in the table; the two getters below turn that into 0.
TabPaper const* FindTabPaper(PdPageSize_e size) {
    for (TabPaper const& paper : kTabPapers)
        if (paper.pageSize == static_cast<int>(size)) return &paper;
    return nullptr;
}
// A 0 from here means the paper sets no length of its own. In UpdateTabHeightRange a maximum of 0
// is then raised to the minimum, which leaves the spin a single value.
unsigned int GetTabPaperLength(PdPageSize_e size) {
    TabPaper const* paper = FindTabPaper(size);
    return paper != nullptr ? paper->edgeLength : 0;
}
unsigned int GetDefaultTabHeight(PdPageSize_e size) {
    TabPaper const* paper = FindTabPaper(size);
    return paper != nullptr ? paper->defaultHeight : 0;
}
// 23 and 24 give 25, and everything else gives 23, so the result is in the table even when the
// size passed in is not.
PdPageSize_e GetOtherTabPaperFamily(PdPageSize_e size) {
    int const value = static_cast<int>(size);
    return PdEnumOfNumber<PdPageSize_e>(value == 23 || value == 24 ? 25 : 23);
}

// The height is a separate setting type for each set, so the set has to be known at compile time;
// the overload below picks it from a run-time index.
template <unsigned int S>
void SetHeight(PrinterDriverApp& app, unsigned int height, PdSetMode_e mode) {
    app.SetValuesWithUndo(mode, PdSingleValue<typename PdTabSetSettings<S>::Height>(height));
}
// Index 0 is the first set; any other index counts as the second, as in MinimumHeight.
void SetHeight(PrinterDriverApp& app, unsigned int setIndex, unsigned int height,
               PdSetMode_e mode) {
    if (setIndex == 0)
        SetHeight<0>(app, height, mode);
    else
        SetHeight<1>(app, height, mode);
}
unsigned int MinimumHeight(unsigned int setIndex) {
    return setIndex == 0 ? PdGetFeature<DtTab1Height>().minimum
                         : PdGetFeature<DtTab2Height>().minimum;
}

// Calls `visit(entry, setNumber)` for every tab of the set in the per-page list; a run of
// rising positions is one set.
template <typename Visit>
void WalkTabSets(PrinterDriverApp& app, unsigned int setIndex, Visit visit) {
    PdTrayRanges_t list;
    PdExpandPageTrayRanges(app.GetCoreData(), list, 0, app.IsVaskMode());
    unsigned int previous = 0;
    unsigned int count = 0;
    for (PdRangeOf<PdTrayData> const& entry : list) {
        PdTabSubData const& tab = entry.m_value.m_tabData;
        // The list holds the entries of both sets and entries that are not tabs; these are passed
        // over without ending the current run.
        if (!entry.m_value.IsTab() || tab.m_nTabType != setIndex) continue;
        unsigned int const position = tab.m_nTabPosition;
        // Position 0 is also what `previous` holds before the first tab, so it must not take part
        // in the count.
        if (position == 0) continue;
        // A position that does not rise starts the next set. Positions 1, 2, 3, 1, 2, 2 get the
        // set numbers 1, 1, 1, 2, 2, 3: the fourth falls and the last repeats. A gap such as 1, 3
        // stays in one set.
        if (previous >= position)
            ++count;
        else if (previous == 0)
            count = 1;
        previous = position;
        // True from the visitor ends the walk, so a search can stop at its first hit.
        if (visit(tab, count, position)) return;
    }
}

// Writes an item only when its text differs, so a refill with the same texts leaves the control
// alone. The item must exist already, hence ResizeChoice runs first.
void SetChoiceItemText(PdCcChoice* choice, unsigned int index, wxString const& text) {
    if (choice->GetString(index) != text) choice->SetString(index, text);
}

// Exactly `count` items, the new ones " ".
void ResizeChoice(PdCcChoice* choice, unsigned int count) {
    while (choice->GetCount() > count) choice->Delete(choice->GetCount() - 1);
    while (choice->GetCount() < count) choice->Append(" ");
}

wxString Fraction(unsigned int number, unsigned int total) {
    return wxString::Format(" %u / %u", number, total);
}

}  // namespace

// The set numbers never fall during the walk, so the number seen last is the count. The visitor
// returns false each time to reach the end of the list.
unsigned int TabSettingsPanel::CountTabSets(unsigned int setIndex,
                                            unsigned int numberOfTabs) const {
    PrinterDriverApp* const app = GetApp();
    if (numberOfTabs == 0 || app == nullptr) return 0;
    unsigned int sets = 0;
    WalkTabSets(*app, setIndex, [&sets](PdTabSubData const&, unsigned int set, unsigned int) {
        sets = set;
        return false;
    });
    return sets;
}

// Tab selection 0 gives the localized sample, marked to be shown as a label. Any other selection
// is looked up in the per-page list and gives that tab's text and colour. When no tab matches, the
// result keeps its initial values.
TabSettingsPanel::TabText TabSettingsPanel::GetPreviewTabText(unsigned int tabSelection,
                                                              unsigned int setSelection,
                                                              unsigned int numberOfTabs,
                                                              std::string const& fontName,
                                                              unsigned int setIndex) const {
    TabText result;
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return result;
    if (tabSelection == 0) {
        PdLanguage_e language = app->GetLanguage();
        // The Japanese sample is used only with a font that the preview accepts for Japanese; with
        // any other font the US English sample takes its place.
        if (language == PdLanguage_Japanese && !IsJapaneseTabPreviewFont(fontName.c_str()))
            language = PdLanguage_USEnglish;
        result.text = LocalizeFeature(language, L10N_TABSETTINGS_TXT_SAMPLE);
        result.shownAs = TabPreviewText::kAsLabel;
        return result;
    }
    if (numberOfTabs == 0) return result;
    WalkTabSets(
        *app, setIndex, [&](PdTabSubData const& tab, unsigned int set, unsigned int position) {
            // The set choice counts from 0 and the walk from 1, so item 0 means set 1. The tab
            // choice needs no such step, because its item 0 is the entry for no tab.
            if (set != setSelection + 1 || position != tabSelection) return false;
            // Bytes that are not UTF-8 show as escapes instead of emptying the text.
            std::string const text = tab.GetTabText();
            result.text = wxString(
                text.c_str(), wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_OCTAL), text.size());
            result.colour = PdTabColourFromCode(PdGetTabTextColorRgb(tab.m_nTextColor));
            return true;
        });
    return result;
}

// Item 0 of the tab choice means no tab, so the index of every other item equals its tab number.
// With five tabs there are six items, and item 2 reads " 2 / 5". The set choice has no such extra
// item: its item 0 is the first set.
void TabSettingsPanel::FillTabShowChoices(unsigned int setIndex, unsigned int numberOfTabs,
                                          unsigned int currentTab) {
    PrinterDriverApp* const app = GetApp();
    PdCcChoice* const tabs = m_sets[setIndex].currentTabChoice;
    PdCcChoice* const sets = m_sets[setIndex].currentSetChoice;
    if (app == nullptr || tabs == nullptr || sets == nullptr) return;
    ResizeChoice(tabs, numberOfTabs + 1);
    SetChoiceItemText(tabs, 0, app->LocalizeFeature(L10N_TABSETTINGS_TXT_NOTABSELECTED));
    for (unsigned int i = 1; i <= numberOfTabs; ++i)
        SetChoiceItemText(tabs, i, Fraction(i, numberOfTabs));
    // A current tab above the new number of tabs shows as item 0. The panel's currentTab is not
    // changed here, so the tab is selected again if the number grows back.
    tabs->SetSelection(
        currentTab >= 1 && currentTab <= numberOfTabs ? static_cast<int>(currentTab) : 0, false);

    unsigned int const count = CountTabSets(setIndex, numberOfTabs);
    // Read before the resize, since removing items can change the control's selection.
    int selection = sets->GetSelection();
    // One item remains even without a set, to carry the text that none is defined.
    ResizeChoice(sets, std::max(1u, count));
    // Falls back to the first item: with selection 3 and two sets left it becomes 0, and so does
    // -1, which means nothing is selected.
    if (selection < 0 || static_cast<unsigned int>(selection) >= count) selection = 0;
    if (count > 0)
        for (unsigned int i = 0; i < count; ++i) SetChoiceItemText(sets, i, Fraction(i + 1, count));
    else
        SetChoiceItemText(sets, 0, app->LocalizeFeature(L10N_TABSETTINGS_TXT_NOSETDEFINED));
    bool const enable = count > 0 && !app->IsVaskMode();
    if (sets->IsEnabled() != enable) sets->Enable(enable);
    if (sets->GetSelection() != selection) sets->SetSelection(selection, false);
}

// Stores the text that OnOrientationPreviewPaint draws later. It reads the selections from the two
// choices, so these must be filled first. A selection of -1 is raised to 0, which stands for the
// sample in one choice and the first set in the other.
void TabSettingsPanel::RebuildPreviewText(unsigned int setIndex) {
    PrinterDriverApp* const app = GetApp();
    TabSet& set = m_sets[setIndex];
    if (app == nullptr || set.currentTabChoice == nullptr || set.currentSetChoice == nullptr)
        return;
    PdTabSetValues const values = PdReadTabSet(app->GetCoreData(), setIndex);
    set.previewText = GetPreviewTabText(
        static_cast<unsigned int>(std::max(0, set.currentTabChoice->GetSelection())),
        static_cast<unsigned int>(std::max(0, set.currentSetChoice->GetSelection())),
        values.numberOfTabs, values.fontName, setIndex);
    // The sample is the window's own text and so its label; a tab's text is the user's.
    if (set.previewOrientationAndPosition != nullptr)
        set.previewOrientationAndPosition->SetLabel(
            set.previewText.shownAs == TabPreviewText::kAsLabel ? set.previewText.text
                                                                : wxString());
}

// False leaves out erasing the background, as the paint handlers draw through a buffer. A preview
// that does not exist is skipped.
void TabSettingsPanel::RefreshPreviews(unsigned int setIndex) {
    for (wxWindow* window :
         {static_cast<wxWindow*>(m_sets[setIndex].previewGeneric),
          static_cast<wxWindow*>(m_sets[setIndex].previewOrientationAndPosition)})
        if (window != nullptr) window->Refresh(false);
}

void TabSettingsPanel::RefreshTabShow() {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    for (unsigned int s = 0; s < 2; ++s) {
        // The order matters: the preview text depends on the selections set here, and the repaint
        // uses that text.
        FillTabShowChoices(s, PdReadTabSet(app->GetCoreData(), s).numberOfTabs,
                           m_sets[s].currentTab);
        RebuildPreviewText(s);
        RefreshPreviews(s);
    }
}

void TabSettingsPanel::OnCurrentTabChoice(wxCommandEvent& event, unsigned int setIndex) {
    event.Skip();
    TabSet& set = m_sets[setIndex];
    if (set.currentTabChoice == nullptr || set.currentSetChoice == nullptr ||
        set.previewGeneric == nullptr || set.previewOrientationAndPosition == nullptr)
        return;
    // The item index is the tab number, with 0 for no tab. The generic preview draws from
    // currentTab, while the other one draws from the text rebuilt next.
    set.currentTab = static_cast<unsigned int>(std::max(0, set.currentTabChoice->GetSelection()));
    RebuildPreviewText(setIndex);
    RefreshPreviews(setIndex);
}

// Works in the units of the height setting, given by its factor. For a page length of 2970 with
// 100 above and 170 below, 2700 is usable: with two or more tabs the height may run from the
// setting's minimum up to 2700, and with a single tab it is fixed at 2700. When no usable length
// can be found, the old range stays.
void TabSettingsPanel::UpdateTabHeightRange(unsigned int setIndex, PdSetMode_e mode) {
    PrinterDriverApp* const app = GetApp();
    PdCcSpinCtrl* const spin = m_sets[setIndex].heightSpin;
    if (app == nullptr || spin == nullptr) return;
    PdTabSetValues const values = PdReadTabSet(app->GetCoreData(), setIndex);
    unsigned int const factor = values.heightFactor;
    std::uint64_t maximum =
        TvConvertFactor(GetTabPaperLength(values.pageSize), kTenthsFactor, factor);
    TvDimension const extent =
        PdGetPaperSizeExtensions(values.pageSize, factor, PdGetPaperSizeAccuracy_Exact);
    if (extent.width == 0 || extent.height == 0) return;
    std::uint64_t const length = extent.height;
    std::uint64_t const above = TvConvertFactor(values.spaceAbove, values.factor, factor);
    std::uint64_t const below = TvConvertFactor(values.spaceBelow, values.factor, factor);
    // The values are unsigned, so the subtraction below would wrap to a huge length if the spaces
    // filled the page.
    if (above + below >= length) return;
    std::uint64_t const usable = length - above - below;
    maximum = std::min(maximum, usable);
    // Fewer than two tabs have nothing to share the length with, so the minimum is the whole
    // usable length and the range shrinks to one value.
    std::uint64_t const minimum = values.numberOfTabs >= 2 ? MinimumHeight(setIndex) : usable;
    // Keeps the limits in order, which std::clamp requires, also where the usable length is below
    // the setting's minimum.
    maximum = std::max(maximum, minimum);
    // The record's height as the spin shows it, not the spin's value: the spin keeps its value
    // inside its old range, so a loaded height beyond it would never be seen. A height outside
    // the setting's own range shows the default and stays in the record while that fits.
    bool const outside = values.shownHeight < minimum || values.shownHeight > maximum;
    // The range comes before the value, because the spin would force a new height into its old
    // limits.
    spin->SetRange(static_cast<int>(minimum), static_cast<int>(maximum));
    // A height that fits is not written again, so the record stays as it is.
    if (!outside) return;
    auto const height =
        static_cast<unsigned int>(std::clamp<std::uint64_t>(values.shownHeight, minimum, maximum));
    SetHeight(*app, setIndex, height, mode);
    spin->SetValue(static_cast<int>(height), false);
}

// A height still at the default of the other paper family moves to the default of the new one; any
// other height is kept as far as the range allows. After a change from 24 to 25, a stored 403
// equals the default of 23 and becomes 343, while 500 stays. The record must hold the new page
// size by now.
void TabSettingsPanel::OnPageSizeChange(wxEvent& event, unsigned int setIndex) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdTabSetValues const values = PdReadTabSet(app->GetCoreData(), setIndex);
    // The comparison uses the stored height, not the shown one, and in tenths, the unit of the
    // table.
    unsigned int const tenths =
        TvConvertFactor(values.storedHeight, values.heightFactor, kTenthsFactor);
    if (tenths == GetDefaultTabHeight(GetOtherTabPaperFamily(values.pageSize)))
        SetHeight(*app, setIndex,
                  TvConvertFactor(GetDefaultTabHeight(values.pageSize), kTenthsFactor,
                                  values.heightFactor),
                  PdSetMode_e::SameAction);
    // Comes last, so that the range check sees the height just written.
    UpdateTabHeightRange(setIndex, PdSetMode_e::SameAction);
}

void TabSettingsPanel::OnLayoutChange(wxEvent& event, unsigned int setIndex) {
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    TabSet& set = m_sets[setIndex];
    if (app == nullptr || set.currentTabChoice == nullptr || set.currentSetChoice == nullptr)
        return;
    UpdateTabHeightRange(setIndex, PdSetMode_e::SameAction);
    // The choices depend on the number of tabs, so events from other controls end here after
    // updating the range.
    if (set.numOfTabsSpin == nullptr || event.GetEventObject() != set.numOfTabsSpin) return;
    FillTabShowChoices(setIndex, PdReadTabSet(app->GetCoreData(), setIndex).numberOfTabs,
                       set.currentTab);
    RebuildPreviewText(setIndex);
}

void TabSettingsPanel::OnPreviewPaint(wxPaintEvent&, unsigned int setIndex) {
    wxWindow* const window = m_sets[setIndex].previewGeneric;
    // Created before any return: a paint handler has to make its paint DC even if it draws
    // nothing, or some platforms keep sending paint events for the same area.
    wxAutoBufferedPaintDC dc(window);
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdTabSetValues const v = PdReadTabSet(app->GetCoreData(), setIndex);
    // Uses the parent's font, and the window's own only when it has no parent.
    wxWindow const* fontSource = window->GetParent() != nullptr ? window->GetParent() : window;
    DrawTabPreviewGeneric(dc, window->GetSize(), fontSource->GetFont(), v.pageSize, v.factor,
                          v.spaceAbove, v.spaceBelow, v.height, v.numberOfTabs,
                          m_sets[setIndex].currentTab);
}

void TabSettingsPanel::OnOrientationPreviewPaint(wxPaintEvent&, unsigned int setIndex) {
    wxWindow* const window = m_sets[setIndex].previewOrientationAndPosition;
    wxAutoBufferedPaintDC dc(window);
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    PdTabSetValues const v = PdReadTabSet(app->GetCoreData(), setIndex);
    // The text comes from the last RebuildPreviewText and is not looked up while painting, so a
    // changed selection shows only after that call and a refresh.
    TabText const& text = m_sets[setIndex].previewText;
    DrawTabPreviewOrientationAndPosition(
        dc, wxRect(window->GetClientAreaOrigin(), window->GetSize()), v.orientation, v.position,
        v.pageSize, v.factor, v.lineSpacing, v.fontSizePoints, v.height, v.textPosition, v.bold,
        v.italic, v.fontName.c_str(), text.colour, std::string(text.text.utf8_str()),
        kTabPreviewWithPaper, text.shownAs);
}

void TabSettingsPanel::OnPreviewClick(wxMouseEvent& event, unsigned int setIndex) {
    event.Skip();
    TabSet& set = m_sets[setIndex];
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || dynamic_cast<wxWindow*>(event.GetEventObject()) == nullptr ||
        set.currentTabChoice == nullptr || set.currentSetChoice == nullptr ||
        set.previewGeneric == nullptr || set.previewOrientationAndPosition == nullptr)
        return;
    PdTabSetValues const v = PdReadTabSet(app->GetCoreData(), setIndex);
    // The current tab goes into the hit test here, whereas OnPreviewMotion passes 0. A result of 0
    // means no tab and clears the selection.
    unsigned int const tab = HitTestTabPreview(set.previewGeneric->GetSize(), v.pageSize, v.factor,
                                               v.spaceAbove, v.spaceBelow, v.height, v.numberOfTabs,
                                               event.GetPosition(), set.currentTab);
    set.currentTab = tab;
    // Keeps the index inside the choice, whose items may be fewer than the tabs in the record
    // until it is refilled.
    if (tab < set.currentTabChoice->GetCount())
        set.currentTabChoice->SetSelection(static_cast<int>(tab), false);
    RebuildPreviewText(setIndex);
    RefreshPreviews(setIndex);
}

void TabSettingsPanel::OnPreviewMotion(wxMouseEvent& event, unsigned int setIndex) {
    event.Skip();
    TabSet const& set = m_sets[setIndex];
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || set.previewGeneric == nullptr) return;
    PdTabSetValues const v = PdReadTabSet(app->GetCoreData(), setIndex);
    unsigned int const tab =
        HitTestTabPreview(set.previewGeneric->GetSize(), v.pageSize, v.factor, v.spaceAbove,
                          v.spaceBelow, v.height, v.numberOfTabs, event.GetPosition(), 0);
    // Any tab number other than 0 means the pointer is over a tab.
    set.previewGeneric->SetCursor(wxCursor(tab != 0 ? wxCURSOR_HAND : wxCURSOR_ARROW));
}

void TabSettingsPanel::OnFontSizeSpin(wxCommandEvent& event) {
    event.Skip();
    // Events from other kinds of control give null here and are ignored.
    if (auto* spin = dynamic_cast<PdCcSpinCtrl*>(event.GetEventObject()))
        ApplyFontSizeStepRule(spin, spin->GetValue(), false);
}

// Replaces the step and digit values of the spin's scaling, with 8 as the border, and hands back
// the factor, the fallback and `word` as they were read. With a factor of 10 the border is 80: 75
// gets the first case, 80 the second and 90 the third.
void ApplyFontSizeStepRule(PdCcSpinCtrl* spin, int value, bool reset) {
    if (spin == nullptr) return;
    unsigned long factor = 0, up = 0, down = 0, fewest = 0, most = 0;
    int fallback = 0;
    void* word = nullptr;
    spin->GetUnitScaling(factor, fallback, up, down, fewest, most, word);
    // A factor of 0 counts as 1, so the border never drops to 0.
    long long const eight = 8LL * static_cast<long long>(std::max(1UL, factor));
    if (value < eight) {
        up = 2, down = 2, fewest = 1, most = 1;
    } else if (value == eight) {
        // Exactly at 8 the two directions differ: up takes the value used above the border, down
        // the one used below it.
        up = 1, down = 2, fewest = 0, most = 1;
    } else {
        up = 1, down = 1, fewest = 0, most = 1;
    }
    spin->SetUnitScaling(factor, fallback, up, down, fewest, most, word);
    // Sets the spin's own current value again under the new scaling; `value` only chose the case.
    if (reset) spin->SetValue(spin->GetValue(), false);
}
