/*
 * Runs the per-page trays panel: it connects the page list, its buttons, the chapter pages field
 * and the repeat options to the record. PreInitialize registers the listeners and the button icon,
 * and Initialize later finds the list, binds its events and fills it. From then on the record is
 * the source: changes to it validate the rows and, when the panel is on display, refill them
 * through RefillFromRecord. Selections are exchanged with the tabs panel through
 * GetSelectedEntries and AdoptTabsSelection, with m_bSelectionChanged telling whether the user's
 * own choice is still to be handed over.
 */
#include "wxUI/panels/trays_pps/trays_pps_panel.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>

#include "app/printer_driver_app.h"
#include "core/constraints/per_page_availability.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"
#include "core/model/core_data_members.h"
#include "core/model/installed_option_traits.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/trays_pps/trays_pps_button_icon.h"

wxIMPLEMENT_DYNAMIC_CLASS(TraysPpsPanel, Base4Panels);

namespace {

// Chapter pages: at most 30 pages of 1 to 65535, typed with digits, "-", ";", "," and blanks.
constexpr unsigned long kChapterPageLimit = 30;
// Five digits and one separator for each number: 6 * 30 = 180 characters.
constexpr unsigned long kChapterTextLength = (5 + 1) * kChapterPageLimit;

using ChapterPagesData = std::pair<PdCcTextCtrl*, PrinterDriverApp*>;

// Carries the record's chapter pages and their enabled and shown states over to the text field. It
// is a free function that gets the field and the app as bound data, so it works the same for a
// field on the panel and one on another parent.
void OnChapterPagesUpdate(PdUpdateFlags flags, std::list<unsigned long> const&,
                          ChapterPagesData const& data) {
    auto const [text, app] = data;
    if (text == nullptr || app == nullptr) return;
    switch (flags.Get()) {
        case kCoreDataValueChanged: {
            DtChapterPages const& pages = app->GetCoreData().Member<DtChapterPages>();
            wxString const shown =
                wxString::FromUTF8(PdChapterPagesText(pages.Val(), DtChapterPages::kSize));
            // What the user is typing stays as typed; a text outside the limits is not shown.
            if (!text->HasFocus() && text->GetValue() != shown)
                (void)text->SetValueChecked(shown, false);
            return;
        }
        case kCoreDataOptionsDisabled:
        case kCoreDataDisabled:
        case kCoreDataOptionsEnabled:
        case kCoreDataEnabled: {
            bool const enable =
                flags.Get() == kCoreDataEnabled || flags.Get() == kCoreDataOptionsEnabled;
            if (text->IsEnabled() != enable) text->Enable(enable);
            return;
        }
        case kCoreDataOptionsShown:
        case kCoreDataShown:
        case kCoreDataOptionsHidden:
        case kCoreDataHidden: {
            bool const show = flags.Get() == kCoreDataShown || flags.Get() == kCoreDataOptionsShown;
            // Leaving early when nothing changes spares the parent a new layout, which is needed
            // just when the field appears or disappears.
            if (text->IsShown() == show) return;
            text->Show(show);
            if (wxWindow* parent = text->GetParent()) parent->Layout();
            return;
        }
        default:
            return;
    }
}

// The chapter box, then the pages field beside it.
PanelControlData BindChapter(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    // The box is bound first, so its data is returned even when the pages field cannot be made or
    // found.
    PanelControlData data = PdBindPanelRowControl(panel, row, otherParent);
    PrinterDriverApp* const app = panel.GetApp();
    // The field's events go to a member function of TraysPpsPanel, so a panel of another class
    // gets the box alone.
    auto* const trays = dynamic_cast<TraysPpsPanel*>(&panel);
    if (app == nullptr || trays == nullptr) return data;
    PdCcTextCtrl* text = nullptr;
    // On another parent the field is created here; on the panel itself it already exists in the
    // layout and is found by its name.
    if (otherParent != nullptr) {
        text = new PdCcTextCtrl(otherParent, wxID_ANY);
    } else {
        text = static_cast<PdCcTextCtrl*>(
            TvCcFindWindow(MakePanelControlName(panel.GetPanelKey(), "TXT", "CHAPTERPAGES"), &panel,
                           wxCLASSINFO(PdCcTextCtrl)));
    }
    if (text == nullptr) return data;
    text->SetValidator(*TvCcGetTextConverter(kTvCcTextPageRanges));
    text->SetMaxLength(kChapterTextLength);
    DtChapterPages const& pages = app->GetCoreData().Member<DtChapterPages>();
    // The field gets its text before the events are bound below, so this first fill is not handled
    // as typing.
    text->SetText(wxString::FromUTF8(PdChapterPagesText(pages.Val(), DtChapterPages::kSize)),
                  false);
    PanelBindAllEvents(&panel, text,
                       TvSharedPointer<PdCcBindable::EventListener>(
                           new PdCcBindable::ConnectAllEventsFunctorWithoutData<TraysPpsPanel>(
                               trays, &TraysPpsPanel::OnChapterPagesEvent)));
    using Update =
        void (*)(PdUpdateFlags, std::list<unsigned long> const&, ChapterPagesData const&);
    app->AddCoreDataListener(pages,
                             TvSharedPointer<CoreDataListener>(
                                 new CoreDataStaticListenerWithData<Update, ChapterPagesData>(
                                     OnChapterPagesUpdate, ChapterPagesData(text, app))));
    // No layout holds a field made here, so it goes back to the caller as an extra item beside the
    // box.
    if (otherParent != nullptr) {
        auto* item = new wxSizerItem(text, GetDefaultSizerFlags<PdCcTextCtrl>());
        data.extraItems.push_back(item);
    }
    return data;
}

// The last page of the repeat, a plain page count; on the page the repeat mode's icon stands at
// its right.
constexpr PdPanelRow kRepeatRange = PdSpinRow<DtPageSpecificRepeatToPage>(kIconRightCentred);

constexpr PdPanelRow kRows[] = {
    PdCheckBoxRow<DtChapterMode>().Composite(BindChapter),
    // "TRAYSPPS_RB_PAGESPECIFICREPEATMODE_..." and "TRAYSPPS_SPIN_PAGESPECIFICREPEATTOPAGE"; the
    // buttons' texts wrap. On another parent a choice, then the last page's spin, bare.
    PdChoiceRow<DtPageSpecificRepeatMode>()
        .Named("PAGESPECIFICREPEAT")
        .Lists(kPanelFeaturesCustomizable)
        .RepeatRange(kRepeatRange)
        .WrapsOptionTexts(),
};

constexpr PdPanelCaption kCaptions[] = {
    {"TRAYSPPS_GRP_PAGESPECIFICOPTIONS", L10N_TRAYSPPS_GRP_PAGESPECIFICOPTIONS},
    {"TRAYSPPS_LBL_PAGESPECIFICREPEATMODE", L10N_TRAYSPPS_LBL_PAGESPECIFICREPEATMODE},
};

// Every setting of the record but the per-page list, which the panel writes itself.
PrinterDriverApp::TraitList SettingsButPerPageList(PdCoreData const& record) {
    PrinterDriverApp::TraitList list;
    // The list's own member is recognised by address, so this has to be the same object that
    // PdGetCoreDataMembers walks over, not a copy. Leaving it out keeps a write of the list from
    // coming back through OnSettingsChanged as if it were a foreign change.
    PdCoreDataMember const& own = PdGetCoreDataMember<DtPageSpecificTrays>();
    for (PdCoreDataMember const& member : PdGetCoreDataMembers())
        if (&member != &own) list.push_back(member.trait(record));
    return list;
}

}  // namespace

void PdChapterPagesFromText(std::string const& text, unsigned char (&buffer)[122]) {
    PdPageRanges_t ranges;
    PdNormalizePageRangeText(text, &ranges, kChapterPageLimit, 65535, 1);
    // The whole buffer is cleared because OnChapterPagesEvent compares all its bytes with the
    // record; leftovers behind the written ranges would make equal pages look different.
    std::memset(buffer, 0, sizeof buffer);
    unsigned long position = 0;
    PdWriteRangeToBuffer(ranges, buffer, sizeof buffer, position);
}

// The reverse of PdChapterPagesFromText. Its text is normalised, so it can differ from what the
// user typed while meaning the same pages.
std::string PdChapterPagesText(unsigned char const* buffer, unsigned long length) {
    PdPageRanges_t ranges;
    unsigned long position = 0;
    PdReadRangeFromBuffer(buffer, length, position, ranges);
    return PdRangesToString(ranges);
}

// OnDialogClose clears the rows too; doing it here covers a panel that is destroyed without that
// call.
TraysPpsPanel::~TraysPpsPanel() { ClearRows(); }

std::span<PdPanelRow const> TraysPpsPanel::GetPanelRows() const { return kRows; }

// A panel without an app counts as read-only, so callers that test this first need no check of
// their own before offering an edit.
bool TraysPpsPanel::IsReadOnly() const {
    PrinterDriverApp* const app = GetApp();
    return app == nullptr || app->IsReadOnly();
}

bool TraysPpsPanel::IsCurrentPanel() {
    PdPanelHost* const host = GetMainDialog();
    return host != nullptr && host->GetCurrentPanel() == this;
}

// The listeners are registered before the page list exists, so their handlers have to check
// m_pList. Doing it this early lets the button icon work for a panel that has not been displayed
// yet.
void TraysPpsPanel::PreInitialize() {
    Base4Panels::PreInitialize();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    using Member = void (TraysPpsPanel::*)(PdUpdateFlags);
    using Listener = SecondaryCoreDataMemberListener<TraysPpsPanel, Member>;
    app->AddSecondaryCoreDataListener(PdInstalledOptionTraits(app->GetInstallableOptions()),
                                      TvSharedPointer<SecondaryCoreDataListener>(new Listener(
                                          this, &TraysPpsPanel::OnInstallableOptionsChanged)));
    app->AddSecondaryCoreDataListener(SettingsButPerPageList(app->GetCoreData()),
                                      TvSharedPointer<SecondaryCoreDataListener>(
                                          new Listener(this, &TraysPpsPanel::OnSettingsChanged)));
    // Has to follow the base's PreInitialize, which makes the icon this looks for.
    PdInstallTraysPpsButtonIcon(*this);
}

// The list comes with the panel's controls, which the main dialog makes for the first display.
void TraysPpsPanel::AttachPageList(PrinterDriverApp& app) {
    m_pList = static_cast<PdCcListCtrl*>(
        TvCcFindWindow("TRAYSPPS_LIST_PAGES", this, wxCLASSINFO(PdCcListCtrl)));
    if (!m_pList) return;
    // Right of the list's top, in the room the layout keeps there: over the list's corner it
    // would hide the border and the header's first column.
    auto* icon = new PdCcConstraintIcon;
    // An icon whose creation failed has no parent window to delete it, so it is deleted by hand.
    // The list stays usable without it.
    if (!icon->Create(m_pList.get(), PdIconPlacement(kConstraintIconRight))) {
        delete icon;
        return;
    }
    icon->BindTrait(app.GetCoreData().Member<DtPageSpecificTrays>(), &app, 255);
}

void TraysPpsPanel::Initialize() {
    PrinterDriverApp* const app = GetApp();
    // The list pointer is set here, ahead of the base's initialisation and of everything below
    // that uses the list.
    if (app != nullptr) AttachPageList(*app);
    Base4Panels::Initialize();
    if (app == nullptr) return;
    if (PdCcListCtrl* list = m_pList.get()) {
        list->SetSelectionMode(2);
        list->ShowHeader(true);
        list->SetGridLines(true);
        // The untitled column 0 is added once here, apart from SetupColumns, which also runs again
        // when installed options or the language change.
        list->AppendColumn(wxEmptyString, 0, -1);
        SetupColumns();
        list->Bind(wxEVT_KEY_DOWN, &TraysPpsPanel::OnListKey, this);
        list->Bind(TVCC_EVT_LIST_SELECTION_CHANGED, &TraysPpsPanel::OnListSelection, this);
        // All stages of text editing share one handler, which has to tell them apart by event
        // type; the choice editor's stages below do the same with theirs.
        for (wxEventType type : {TVCC_EVT_LIST_TEXT_EDIT_STARTED, TVCC_EVT_LIST_TEXT_EDIT_KEY_UP,
                                 TVCC_EVT_LIST_TEXT_EDIT_CANCELLED, TVCC_EVT_LIST_TEXT_EDIT_DONE})
            list->Bind(wxEventTypeTag<TvCcListCtrlEvent>(type), &TraysPpsPanel::OnTextEditorEvent,
                       this);
        for (wxEventType type : {TVCC_EVT_LIST_CHOICE_EDIT_BEGIN, TVCC_EVT_LIST_CHOICE_EDIT_STARTED,
                                 TVCC_EVT_LIST_CHOICE_EDIT_DONE})
            list->Bind(wxEventTypeTag<TvCcListCtrlEvent>(type), &TraysPpsPanel::OnChoiceEditorEvent,
                       this);
        list->Bind(TVCC_EVT_LIST_TOGGLED, &TraysPpsPanel::OnCheckCellEvent, this);
    }
    m_pClear =
        dynamic_cast<wxButton*>(TvCcFindWindow("TRAYSPPS_BTN_DELETESELECTEDPPS", this, nullptr));
    m_pClearAll =
        dynamic_cast<wxButton*>(TvCcFindWindow("TRAYSPPS_BTN_DELETEALLPPS", this, nullptr));
    // Either button may be absent from the layout, and UpdateButtons repeats these checks for that
    // reason.
    if (m_pClear != nullptr) {
        app->LocalizeWindow(m_pClear, L10N_TRAYSPPS_BTN_DELETESELECTEDPPS);
        m_pClear->Bind(wxEVT_BUTTON, &TraysPpsPanel::OnDeleteSelected, this);
    }
    if (m_pClearAll != nullptr) {
        app->LocalizeWindow(m_pClearAll, L10N_TRAYSPPS_BTN_DELETEALLPPS);
        m_pClearAll->Bind(wxEVT_BUTTON, &TraysPpsPanel::OnDeleteAll, this);
    }
    PdCaptionPanelBoxes(*this, kCaptions);
    // A read-only panel gets no append row. OnLocalizationChange relies on this and renews the
    // hint just where such a row exists.
    if (PdCcListCtrl* list = m_pList.get(); list != nullptr && !app->IsReadOnly())
        list->SetAppendRowMode(2, app->LocalizeFeature(L10N_TRAYSPPS_HINT_TRAYSPERPAGESETTINGS));
    using Member = void (TraysPpsPanel::*)(PrinterDriverApp*, unsigned long);
    app->AddLocalizationListener(
        TvSharedPointer<LocalizationListener>(new LocalizationMemberListener<TraysPpsPanel, Member>(
            this, &TraysPpsPanel::OnLocalizationChange)),
        false, static_cast<unsigned long>(-1));
    PdTrayRanges_t entries;
    ReadPageTrays(entries);
    FillList(entries);
    // Widths are measured after the fill, so they take the entries' texts into account and not
    // just the titles.
    if (PdCcListCtrl* list = m_pList.get()) list->AutoSizeColumns();
    UpdateButtons();
}

// Has to be called after anything that changes the rows or the selection. "Delete selected" needs
// a selected row, "delete all" any row, and both need an editable list. Enable is called just when
// the state differs.
void TraysPpsPanel::UpdateButtons() {
    PdCcListCtrl* const list = m_pList.get();
    bool const editable = !IsReadOnly() && list != nullptr;
    bool const clear = editable && list->GetRowCount(TvCcListModel::kSelectedRows) > 0;
    bool const clearAll = editable && list->GetRowCount() > 0;
    if (m_pClear != nullptr && m_pClear->IsEnabled() != clear) m_pClear->Enable(clear);
    if (m_pClearAll != nullptr && m_pClearAll->IsEnabled() != clearAll)
        m_pClearAll->Enable(clearAll);
}

void TraysPpsPanel::OnListSelection(wxCommandEvent& event) {
    event.Skip();
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr || m_pClear == nullptr) return;
    UpdateButtons();
    // With two or more rows selected the page column is switched off, so page texts are edited for
    // one row at a time; 0 or 1 selected rows switch it on again. A negative index means the
    // column is not there at present.
    if (m_columns[kPpsColumnPages] >= 0)
        list->EnableColumn(static_cast<std::uint64_t>(m_columns[kPpsColumnPages]),
                           list->GetRowCount(TvCcListModel::kSelectedRows) < 2);
    // Once set, the flag stays until GetSelectedEntries hands the selection over. Going from row 2
    // to row 3 and back to row 2 therefore still counts as a change.
    if (m_bSelectionChanged) return;
    std::vector<std::uint64_t> selected;
    list->GetRows(selected, TvCcListModel::kSelectedRows);
    std::vector<unsigned long> const now(selected.begin(), selected.end());
    if (now != m_rememberedSelection) m_bSelectionChanged = true;
}

// Sets the baseline OnListSelection compares with. RefreshPanel calls it after adopting the tabs
// panel's selection, so that selection is not taken for a choice made here.
void TraysPpsPanel::RememberSelection() {
    m_rememberedSelection.clear();
    if (PdCcListCtrl* list = m_pList.get()) {
        std::vector<std::uint64_t> selected;
        list->GetRows(selected, TvCcListModel::kSelectedRows);
        m_rememberedSelection.assign(selected.begin(), selected.end());
    }
}

bool TraysPpsPanel::GetSelectedEntries(PdTrayRanges_t& entries) {
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr) return false;
    std::vector<std::uint64_t> selected;
    list->GetRows(selected, TvCcListModel::kSelectedRows);
    // Entries are promised in row order, so the indexes are sorted first and the order GetRows
    // delivers does not matter.
    std::sort(selected.begin(), selected.end());
    for (std::uint64_t row : selected) {
        PdRangeOf<PdTrayData> const* data = GetRowData(row);
        if (data == nullptr) continue;
        entries.push_back(*data);
        // Only the copy is changed: a tab row leaves with the plain kTab type whatever type the
        // list holds for it, which gives the receiver one form to compare.
        if (data->m_value.IsTab()) entries.back().m_value.m_nPrintType = PdPPSPrintType_e::kTab;
    }
    // Reading the flag also clears it, so a second call without a new selection returns false
    // though it still appends the entries. Without a list the function returns earlier and the
    // flag is kept.
    bool const changed = m_bSelectionChanged;
    m_bSelectionChanged = false;
    return changed;
}

void TraysPpsPanel::AdoptTabsSelection() {
    PdCcListCtrl* const list = m_pList.get();
    PdPanelHost* const host = GetMainDialog();
    // A selection the user made here and the other panel has not fetched yet takes precedence over
    // the other panel's.
    if (list == nullptr || host == nullptr || m_bSelectionChanged) return;
    PdPerPageSelection* const source = PdFindPerPageSelection(host, PdPanelName::kTabsPps);
    if (source == nullptr) return;
    PdTrayRanges_t wanted;
    // This call also uses up the source's change flag. If its user changed the selection, the old
    // one here is dropped first; if not, the rows selected here stay and matching ones are added.
    if (source->GetSelectedEntries(wanted)) {
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            list->SelectRow(row, 0, false);
    }
    // Each wanted entry selects at most one row and is then removed, so two equal entries select
    // two equal rows instead of the first one twice. The search ends early once nothing is left to
    // find, and entries without a counterpart here are ignored.
    for (std::uint64_t row = 0; row < list->GetRowCount() && !wanted.empty(); ++row) {
        PdRangeOf<PdTrayData> const* data = GetRowData(row);
        if (data == nullptr) continue;
        auto const match = std::find_if(wanted.begin(), wanted.end(), [&](auto const& candidate) {
            return PdAreRangesEqual(candidate.m_ranges, data->m_ranges) &&
                   PdArePpsEntriesEqual(candidate, *data);
        });
        if (match == wanted.end()) continue;
        list->SelectRow(row, 1, false);
        wanted.erase(match);
    }
}

// The order matters: the refill brings the rows up to date, the tabs panel's selection is matched
// against those rows, and the result is then remembered as the baseline. Adopting before the
// refill would compare with outdated entries.
void TraysPpsPanel::RefreshPanel(bool firstTime) {
    Base4Panels::RefreshPanel(firstTime);
    PdCcListCtrl* const list = m_pList.get();
    PrinterDriverApp* const app = GetApp();
    if (list == nullptr || app == nullptr) return;
    // The selection is dropped when the record rules out per-page settings, or when the body is
    // envelopes and no post inserter is there.
    if (!PdArePerPageSettingsGenerallyAllowed(app->GetCoreData()) ||
        (IsEnvelopeBody() && !HasPostInserter())) {
        for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
            list->SelectRow(row, 0, false);
    }
    RefillFromRecord();
    AdoptTabsSelection();
    RememberSelection();
    if (!app->IsReadOnly()) return;
    // Comes after the refill so that it covers the rows just put in; with an editable app the
    // function has returned already.
    for (std::uint64_t row = 0; row < list->GetRowCount(); ++row)
        for (std::uint64_t column = 0; column < list->GetColumnCount(); ++column)
            list->EnableCell(row, column, false);
}

void TraysPpsPanel::OnCoreDataLoaded(bool loaded) {
    Base4Panels::OnCoreDataLoaded(loaded);
    PdCcListCtrl* const list = m_pList.get();
    // Before Initialize there are no rows to renew, and Initialize reads the record itself.
    if (list == nullptr || !IsInitialized()) return;
    // The lock lives until the function returns, so deselecting, refilling and sizing are covered
    // by one update.
    TvCcListCtrl::UpdateLock const lock(list);
    // Rows are selected by index, and after a load the same index can stand for a different entry,
    // so the selection goes first.
    for (std::uint64_t row = 0; row < list->GetRowCount(); ++row) list->SelectRow(row, 0, false);
    RefillFromRecord();
    list->AutoSizeColumns();
}

void TraysPpsPanel::OnDialogClose() {
    Base4Panels::OnDialogClose();
    ClearRows();
}

void TraysPpsPanel::GetRelatedTraits(std::list<PdDataTraitReference>& settings) {
    Base4Panels::GetRelatedTraits(settings);
    // The page list is not part of kRows, so its setting has to be added by hand to those the base
    // collects.
    if (PrinterDriverApp* app = GetApp())
        settings.push_back(app->GetCoreData().Member<DtPageSpecificTrays>());
}

// Reads the list out of the record again instead of patching the rows, so the display follows
// whatever the rules made of the last write.
void TraysPpsPanel::RefillFromRecord() {
    PdTrayRanges_t entries;
    ReadPageTrays(entries);
    FillList(entries);
}

void TraysPpsPanel::OnInstallableOptionsChanged(PdUpdateFlags flags) {
    if (!flags.IsSet(kCoreDataValueChanged) || !m_pList) return;
    // Installed options decide the columns as well as the rows, so the columns are renewed before
    // the rows are validated.
    if (IsInitialized()) SetupColumns();
    ValidateRows(TvCcListModel::kNone, nullptr);
    // Nesting 0 means that no write by this panel is under way. A panel in the background is
    // validated but not refilled; RefreshPanel does that later.
    if (m_nWriteNesting == 0 && IsCurrentPanel()) RefillFromRecord();
}

// Listens to all settings but the page list. Unlike the installed options handler it leaves the
// columns alone and also refills at nesting 1; from nesting 2 on the rows are just validated.
void TraysPpsPanel::OnSettingsChanged(PdUpdateFlags flags) {
    if (!flags.IsSet(kCoreDataValueChanged) || !m_pList) return;
    ValidateRows(TvCcListModel::kNone, nullptr);
    // Changes the rules make because of the panel's own write arrive at nesting 1.
    if (m_nWriteNesting <= 1 && IsCurrentPanel()) RefillFromRecord();
}

void TraysPpsPanel::OnLocalizationChange(PrinterDriverApp*, unsigned long) {
    PdCcListCtrl* const list = m_pList.get();
    if (list == nullptr) return;
    TvCcListCtrl::UpdateLock const lock(list);
    // The rows are cleared before the columns are set up again and filled afterwards, so no row
    // keeps texts in the previous language.
    ClearRows();
    SetupColumns();
    if (PrinterDriverApp* app = GetApp(); app != nullptr && list->HasAppendRow())
        list->SetAppendRowMode(2, app->LocalizeFeature(L10N_TRAYSPPS_HINT_TRAYSPERPAGESETTINGS));
    RefillFromRecord();
    // The new titles and texts have other widths.
    list->AutoSizeColumns();
}

void TraysPpsPanel::OnChapterPagesEvent(wxEvent& event) {
    auto* const text = dynamic_cast<PdCcTextCtrl*>(event.GetEventObject());
    if (text == nullptr) return;
    // The listener receives every kind of event from the field, so each one is passed on; without
    // this the field would miss its own keys and focus changes.
    event.Skip();
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // The validator's converter is applied to the raw text first, and the normalised ranges then
    // decide whether anything is new.
    wxString const typed = TvCcConvertText(text->GetValue(), text->GetValidator());
    // The converting function takes a reference to an array of 122 bytes, so this compiles only
    // while kSize is 122; a change of the size has to be made in both places.
    unsigned char buffer[DtChapterPages::kSize];
    PdChapterPagesFromText(typed.ToStdString(), buffer);
    // Focus changes and Enter without a new text make no undo step.
    if (std::memcmp(buffer, app->GetCoreData().Member<DtChapterPages>().Val(), sizeof buffer) == 0)
        return;
    // The write comes back through OnChapterPagesUpdate, which leaves the field alone while it has
    // the focus, so the user's text is not rewritten during typing.
    app->SetValueWithUndo<DtChapterPages>(buffer);
}
