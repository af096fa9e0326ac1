// The tray settings list: one row per installed tray, its media cells edited in place, sorted by
// any column with the Auto row on top.

#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <charconv>

#include "app/printer_driver_app.h"
#include "core/constraints/accessory_limits.h"
#include "core/constraints/installable_option_limits.h"
#include "core/features/l10n_ids.h"
#include "core/model/custom_target_paper_size.h"
#include "core/model/feature_of.h"
#include "core/model/paper_numberings.h"
#include "core/model/setting_markers.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/weight_choice.h"
#include "wxUI/controls/list_editor.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/paper/paper_panel.h"
#include "wxUI/panels/paper/paper_texts.h"
#include "wxUI/panels/paper/paper_trays.h"

namespace {

using Field = PrinterDriverApp::TrayListField_e;
using SortItem = TvCcListModel::SortItem;

// The media colour that goes with a name typed by the user: with it UpdateTrayRow() opens the
// colour name cell.
constexpr unsigned kCustomColor = 13;
// Admits single-width letters, digits, the listed signs, space and backslash.
constexpr long kColorNameMaxLength = 20;
// A floor for the height, also when fewer trays are installed.
constexpr std::size_t kMinShownRows = 3;
constexpr std::size_t kProfileShownRows = 2;
constexpr int kListHeightMargin = 8;

// Only for members with an enum feature, since the result of AsEnum() is dereferenced at once. The
// colour name is read as bytes instead.
PdEnumFeature const& FeatureOf(PdCoreDataMember const& member) {
    return *PdGetFeatureOf(member).AsEnum();
}

// The member must not be null; a tray's profileIndex can be, so it is tested before the call.
unsigned long Number(PrinterDriverApp& app, PdCoreDataMember const* member) {
    return static_cast<unsigned long>(PdGetMemberNumber(app.GetCoreData(), *member));
}

// The Auto row comes first in both directions.
class ExceptAutoTray : public TvCcListModel::UserSort {
public:
    // A descending sort turns the comparison round, so the answer for Auto is turned round as
    // well: with Auto as `a` it is true ascending and false descending. Each row has its own tag,
    // so the two items are not both Auto.
    bool IsLess(SortItem const& a, SortItem const& b, bool descending) final {
        if (a.tag == PdUniversalTray_Auto) return !descending;
        if (b.tag == PdUniversalTray_Auto) return descending;
        return Less(a, b);
    }

private:
    // Compares in ascending order only and never sees the Auto row.
    virtual bool Less(SortItem const& a, SortItem const& b) = 0;
};

// Sorts the name column by tray number, so the order does not change with the language of the
// names.
class TraySortExceptAutoTray final : public ExceptAutoTray {
    bool Less(SortItem const& a, SortItem const& b) override { return a.tag < b.tag; }
};

// The whole text has to be a number. An empty cell, or text such as "12a", counts as 0, so trays
// without a profile sort before profile 1.
long long NumberOf(wxString const& text) {
    std::string const digits = text.utf8_string();
    long long value = 0;
    auto const [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

// Compares values, so that 10 comes after 9; as text it would come before.
class NumberSortExceptAutoTray final : public ExceptAutoTray {
    bool Less(SortItem const& a, SortItem const& b) override {
        return NumberOf(a.text) < NumberOf(b.text);
    }
};

class StringSortExceptAutoTray final : public ExceptAutoTray {
    bool Less(SortItem const& a, SortItem const& b) override {
        return a.text.CmpNoCase(b.text) < 0;
    }
};

// Orders by the option value the record holds for the row's tray.
class MediaSort final : public ExceptAutoTray {
public:
    // The field is given as a pointer to a member of PdPaperTray, so one class serves several
    // columns and finds the right setting for whichever tray a row shows.
    MediaSort(PrinterDriverApp* app, PdCoreDataMember const* PdPaperTray::*field)
        : m_pApp(app), m_field(field) {}

private:
    bool Less(SortItem const& a, SortItem const& b) override { return Value(a) < Value(b); }
    // Reads the record at the time of sorting, not the cell's text: options keep their own order
    // in every language, and check boxes can be sorted too. An unknown tray counts as 0.
    long long Value(SortItem const& item) const {
        PdPaperTray const* const tray = PdGetPaperTray(static_cast<unsigned>(item.tag));
        if (tray == nullptr || m_pApp == nullptr) return 0;
        return PdGetMemberNumber(m_pApp->GetCoreData(), *(tray->*m_field));
    }

    PrinterDriverApp* m_pApp;
    PdCoreDataMember const* PdPaperTray::*m_field;
};

struct TrayColumnEntry {
    unsigned long titleId;
    int alignment;
    std::int32_t kind;
    // The media setting of the column's editor; null for a plain column.
    PdCoreDataMember const* PdPaperTray::*field;
};

// By TrayColumn_e.
constexpr TrayColumnEntry kTrayColumns[] = {
    {L10N_PAPER_LIST_TRAYSETTINGS_TRAYNAME, 0, TvCcListModel::kCellText, nullptr},
    {L10N_PAPER_LIST_TRAYSETTINGS_PROFILENUMBER, 0, TvCcListModel::kCellText, nullptr},
    {L10N_PAPER_LIST_TRAYSETTINGS_PROFILENAME, 0, TvCcListModel::kCellText, nullptr},
    {L10N_PAPER_LIST_TRAYSETTINGS_PAPERSIZE, 0, TvCcListModel::kCellText, nullptr},
    {L10N_PAPER_LIST_TRAYSETTINGS_DIRECTION, 0, TvCcListModel::kCellText, nullptr},
    {L10N_PAPER_LIST_TRAYSETTINGS_MEDIATYPE, 0, TvCcListModel::kCellChoice,
     &PdPaperTray::mediaType},
    {L10N_PAPER_LIST_TRAYSETTINGS_MEDIAWEIGHT, 2, TvCcListModel::kCellChoice,
     &PdPaperTray::mediaWeight},
    {L10N_PAPER_LIST_TRAYSETTINGS_WEIGHTUNIT, 0, TvCcListModel::kCellChoice,
     &PdPaperTray::weightUnit},
    {L10N_PAPER_LIST_TRAYSETTINGS_MEDIACOLOR, 0, TvCcListModel::kCellChoice,
     &PdPaperTray::mediaColor},
    {L10N_PAPER_LIST_TRAYSETTINGS_CUSTOMMEDIACOLORNAME, 0, TvCcListModel::kCellTextEdit,
     &PdPaperTray::colorName},
    {L10N_PAPER_LIST_TRAYSETTINGS_MEDIAPREPUNCHED, 0, TvCcListModel::kCellCheckBox,
     &PdPaperTray::prepunched},
};
// Checks the number of entries only. Their order must follow TrayColumn_e by hand, because the
// table is indexed with its values.
static_assert(std::size(kTrayColumns) == PaperPanel::kTrayColumnCount);

TvCcListModel::UserSort* MakeTraySort(PrinterDriverApp* app, std::size_t column) {
    switch (column) {
        case PaperPanel::kTrayName:
            return new TraySortExceptAutoTray;
        case PaperPanel::kTrayProfileNumber:
            return new NumberSortExceptAutoTray;
        case PaperPanel::kTrayMediaType:
        case PaperPanel::kTrayMediaWeight:
        case PaperPanel::kTrayWeightUnit:
        case PaperPanel::kTrayMediaColor:
        case PaperPanel::kTrayPrepunched:
            // These columns need a field in kTrayColumns; MediaSort dereferences it for each row
            // it compares.
            return new MediaSort(app, kTrayColumns[column].field);
        default:
            return new StringSortExceptAutoTray;
    }
}

// The tray-list edit of a column's field.
Field FieldOf(std::uint64_t column) {
    // Media type is reached through the default branch, and so is any column not named here.
    // Callers therefore have to let only editable columns through.
    switch (column) {
        case PaperPanel::kTrayMediaWeight:
            return Field::MediaWeight;
        case PaperPanel::kTrayWeightUnit:
            return Field::WeightUnit;
        case PaperPanel::kTrayMediaColor:
            return Field::MediaColor;
        case PaperPanel::kTrayPrepunched:
            return Field::MediaPrepunched;
        default:
            return Field::MediaType;
    }
}

}  // namespace

// Adds the columns and records in m_trayColumns where the list put each one. The rest of the panel
// addresses cells through that table, so this has to run before the first row is filled.
void PaperPanel::CreateTrayColumns() {
    PrinterDriverApp* const app = GetApp();
    for (std::size_t c = 0; c < kTrayColumnCount; ++c) {
        long const column = app->AddLocalizedListCtrlColumn(m_pTrayList, kTrayColumns[c].titleId,
                                                            kTrayColumns[c].alignment);
        // A failed insertion is kept as kNone, and the loop below then gives that column neither a
        // sort nor a kind.
        m_trayColumns[c] = column < 0 ? TvCcListModel::kNone : static_cast<std::uint64_t>(column);
    }
    m_pTrayList->SetDropDownArrowMode(1);
    m_pTrayList->ShowHeader(true);
    m_pTrayList->SetSelectionMode(0);
    for (std::size_t c = 0; c < kTrayColumnCount; ++c) {
        if (m_trayColumns[c] == TvCcListModel::kNone) continue;
        m_pTrayList->SetColumnUserSort(m_trayColumns[c], MakeTraySort(app, c));
        m_pTrayList->SetColumnDefaultKind(m_trayColumns[c], kTrayColumns[c].kind);
    }
    // All edits go through one handler, which sorts them by event type. A type added here also
    // needs a branch there, or it ends up with the text events.
    for (wxEventTypeTag<TvCcListCtrlEvent> const& type :
         {TVCC_EVT_LIST_TOGGLED, TVCC_EVT_LIST_CHOICE_EDIT_BEGIN, TVCC_EVT_LIST_CHOICE_EDIT_STARTED,
          TVCC_EVT_LIST_CHOICE_EDIT_DONE, TVCC_EVT_LIST_TEXT_EDIT_STARTED,
          TVCC_EVT_LIST_TEXT_EDIT_KEY_UP, TVCC_EVT_LIST_TEXT_EDIT_CANCELLED,
          TVCC_EVT_LIST_TEXT_EDIT_DONE})
        m_pTrayList->Bind(type, &PaperPanel::OnTrayListEvent, this);
}

// Rebuilds the list from nothing: one row per installed tray, then height, column widths and
// order. While m_nGatherDepth is not 0 it does nothing, just like UpdateTrayRow(), so the list
// keeps its old content until a later call.
void PaperPanel::FillTrayList() {
    PrinterDriverApp* const app = GetApp();
    if (m_pTrayList == nullptr || app == nullptr || m_nGatherDepth != 0) return;
    {
        // The lock ends with this block, so the measuring and sorting below work on the finished
        // rows.
        TvCcListCtrl::UpdateLock const lock(m_pTrayList);
        m_pTrayList->DeleteAllRows();
        PdInstallableOptions const& options = app->GetInstallableOptions();
        // Looked up once, since the answer is the same for every inserter tray.
        bool const postInserter =
            PdGetFirstAvailablePostInserter(options, nullptr) != PdUniversalTray_None;
        for (unsigned tag = 0; tag < kTrayCount; ++tag) {
            // Below PdUniversalTray_PITray1 a tag is also the number of an input slot and is
            // checked as such. The tags from there on have no slot, and all appear as soon as any
            // post inserter is available.
            bool const installed = tag < PdUniversalTray_PITray1
                                       ? !IsConstrainedToInstallableOptions<DtInputSlot>(
                                             PdEnumOfNumber<PdInputSlot_e>(tag), options)
                                       : postInserter;
            if (!installed) continue;
            std::uint64_t const row = m_pTrayList->AppendRow(nullptr);
            // The tag must be set first: UpdateTrayRow() finds its row by it.
            m_pTrayList->SetRowTag(row, tag);
            UpdateTrayRow(tag);
        }
    }
    FitTrayListHeight();
    m_pTrayList->UpdateColumnWidths();
    m_pTrayList->Resort();
}

// Gives the list as many rows as fit without making the page taller. With rows of 20, a header of
// 24 and a bar of 16, three rows need 108 and six need 168; 40 spare pixels give 148, while 100
// give 168 and not 208, since there is no use for room beyond the last row.
void PaperPanel::FitTrayListHeight() {
    if (m_pTrayList == nullptr || GetSizer() == nullptr) return;
    int const row = m_pTrayList->GetRowHeight(0);
    // The horizontal bar takes its room from the rows: reserved, so that no row hides behind it.
    int const bar = std::max(0, wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, m_pTrayList));
    auto const heightOf = [row, bar](TvCcListCtrl const* list, std::size_t rows) {
        return list->GetHeaderHeight() + kListHeightMargin + bar + static_cast<int>(rows) * row;
    };
    // The profiles keep rows of their own below.
    if (m_pProfileList != nullptr)
        m_pProfileList->SetMinSize(wxSize(-1, heightOf(m_pProfileList, kProfileShownRows)));
    std::size_t const count = m_pTrayList->GetRowCount();
    int const least = heightOf(m_pTrayList, kMinShownRows);
    int const every = heightOf(m_pTrayList, std::max(count, kMinShownRows));
    // The room the rest of the page leaves, with the list at its least: the page never grows.
    m_pTrayList->SetMinSize(wxSize(-1, least));
    // This must follow the call that sets the least height. The sizer's minimum contains the
    // list's, so an earlier, larger height would be counted as taken and the spare room would come
    // out too small.
    int const spare = std::max(0, GetClientSize().y - GetSizer()->GetMinSize().y);
    int const height = std::min(least + spare, every);
    m_pTrayList->SetMinSize(wxSize(-1, height));
    // Nothing changed, so the relayout is saved; this runs on each size event of the panel.
    if (m_pTrayList->GetSize().y == height) return;
    m_pTrayList->SetSize(m_pTrayList->GetSize().x, height);
    TvCcRelayout(m_pTrayList);
}

// Skip() lets the panel's normal layout take place as well.
void PaperPanel::OnSize(wxSizeEvent& event) {
    event.Skip();
    FitTrayListHeight();
}

// Writes one row anew from the record, both when the list is filled and after an edit. It does not
// sort, so callers do that once the row is complete. A tray that is not in the list is ignored.
void PaperPanel::UpdateTrayRow(unsigned tag) {
    PrinterDriverApp* const app = GetApp();
    PdPaperTray const* const tray = PdGetPaperTray(tag);
    if (m_pTrayList == nullptr || app == nullptr || tray == nullptr || m_nGatherDepth != 0) return;
    TvCcListCtrl::UpdateLock const lock(m_pTrayList);
    std::uint64_t row = TvCcListModel::kNone;
    // Sorting moves rows about, so the tag is the only lasting link between a tray and its row.
    for (std::uint64_t r = 0; r < m_pTrayList->GetRowCount(); ++r)
        if (m_pTrayList->GetRowTag(r) == tag) {
            row = r;
            break;
        }
    if (row == TvCcListModel::kNone) return;
    auto const set = [this, row](TrayColumn_e column, wxString const& text) {
        m_pTrayList->SetCellText(row, m_trayColumns[column], text);
    };
    set(kTrayName, app->LocalizeFeature(tray->labelId));
    // A tray without a profile index has none of the four texts set here; those cells stay as they
    // are.
    if (tray->profileIndex != nullptr) {
        auto const index = static_cast<unsigned short>(Number(*app, tray->profileIndex));
        // Index 0 means no profile and leaves number and name empty. An index whose profile is not
        // found still shows its number, without a name.
        PdPaperProfileData const* const profile =
            index == 0 ? nullptr : app->GetPaperProfiles().find(index);
        set(kTrayProfileNumber, index == 0 ? wxString() : wxString::Format("%u", index));
        set(kTrayProfileName, profile == nullptr
                                  ? wxString()
                                  : PdPaperFieldText(profile->m_szName, sizeof profile->m_szName));
        // 0 means no size is known. The custom size is handled apart from the feature's options
        // and takes the page size label for custom.
        unsigned long const size = Number(*app, tray->targetPaperSize);
        set(kTrayPaperSize,
            size == 0 ? wxString()
            : size == PdNumberOf(kCustomTargetPaperSize)
                ? app->LocalizeFeature(L10N_OPT_PAGESIZE_CUSTOM)
                : PdPaperOptionLabel(*app, FeatureOf(*tray->targetPaperSize), size));
        unsigned long const feed = Number(*app, tray->feedDir);
        set(kTrayFeedDir, feed == PdNumberOf(kNoFeedDir)
                              ? wxString()
                              : PdPaperOptionLabel(*app, FeatureOf(*tray->feedDir), feed));
    }
    set(kTrayMediaType,
        PdPaperOptionLabel(*app, FeatureOf(*tray->mediaType), Number(*app, tray->mediaType)));
    set(kTrayMediaWeight,
        PdPaperWeightText(*app, FeatureOf(*tray->mediaWeight), Number(*app, tray->mediaWeight),
                          FeatureOf(*tray->weightUnit), Number(*app, tray->weightUnit)));
    set(kTrayWeightUnit,
        PdPaperOptionLabel(*app, FeatureOf(*tray->weightUnit), Number(*app, tray->weightUnit)));
    // Inserter trays have no colour, colour name or punching. Their cells lose the kind that the
    // column gave them, and the return keeps the code below from reading those settings.
    if (tag >= PdUniversalTray_PITray1) {
        for (TrayColumn_e column : {kTrayMediaColor, kTrayColorName, kTrayPrepunched})
            m_pTrayList->SetCellKind(row, m_trayColumns[column], TvCcListModel::kCellNone);
        return;
    }
    unsigned long const color = Number(*app, tray->mediaColor);
    set(kTrayMediaColor, PdPaperOptionLabel(*app, FeatureOf(*tray->mediaColor), color));
    auto const* const name =
        reinterpret_cast<char const*>(PdGetMemberBytes(app->GetCoreData(), *tray->colorName));
    // The size goes along because the bytes come straight from the record and need not end in a
    // terminator.
    wxString const nameText = PdPaperFieldText(name, tray->colorName->size);
    set(kTrayColorName, nameText);
    std::uint64_t const nameColumn = m_trayColumns[kTrayColorName];
    // With another colour the name remains visible but cannot be edited.
    m_pTrayList->EnableCell(row, nameColumn, color == kCustomColor);
    // Red marks a custom colour that still lacks its name. The row is reused between updates, so
    // the other branch has to take the red away again.
    if (color == kCustomColor && nameText.empty())
        m_pTrayList->SetCellColour(row, nameColumn, wxColour(255, 0, 0));
    else
        m_pTrayList->ResetCellColour(row, nameColumn);
    m_pTrayList->SetCellCheck(row, m_trayColumns[kTrayPrepunched],
                              Number(*app, tray->prepunched) == 1);
}

void PaperPanel::OnTrayListEvent(TvCcListCtrlEvent& event) {
    event.Skip();
    if (m_pTrayList == nullptr || GetApp() == nullptr) return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
        Guard(Guard const&) = delete;
        Guard& operator=(Guard const&) = delete;
    } const guard(m_bInTrayListEvent);
    // Checked before the row is used to read the tag.
    if (event.GetRow() >= m_pTrayList->GetRowCount()) return;
    auto const tag = static_cast<unsigned>(m_pTrayList->GetRowTag(event.GetRow()));
    // The handlers below rely on this test and dereference the tray without one of their own.
    if (PdGetPaperTray(tag) == nullptr) return;
    wxEventType const type = event.GetEventType();
    if (type == TVCC_EVT_LIST_TOGGLED)
        OnTrayToggled(event, tag);
    else if (type == TVCC_EVT_LIST_CHOICE_EDIT_BEGIN || type == TVCC_EVT_LIST_CHOICE_EDIT_STARTED ||
             type == TVCC_EVT_LIST_CHOICE_EDIT_DONE)
        OnTrayChoiceEvent(event, tag);
    else
        OnTrayTextEvent(event, tag);
}

// Runs through the life of a choice editor: BEGIN may supply the control, STARTED ties it to the
// tray's setting and fills it, DONE stores what was picked.
void PaperPanel::OnTrayChoiceEvent(TvCcListCtrlEvent& event, unsigned tag) {
    PrinterDriverApp* const app = GetApp();
    PdPaperTray const& tray = *PdGetPaperTray(tag);
    std::uint64_t const column = event.GetColumn();
    wxEventType const type = event.GetEventType();
    if (type == TVCC_EVT_LIST_CHOICE_EDIT_BEGIN) {
        // Only the weight needs a control of its own, because its texts depend on the row's weight
        // unit. An editor that is already set is kept.
        if (column != m_trayColumns[kTrayMediaWeight] || event.GetChoiceEditor() != nullptr) return;
        auto* const weights = new PdCcWeightChoice;
        weights->SetWeightUnit(static_cast<int>(Number(*app, tray.weightUnit)));
        event.SetChoiceEditor(weights);
        return;
    }
    PdCoreDataMember const* member = nullptr;
    // Columns are compared by their place in the list. For a column without a media choice
    // `member` stays null and the event is dropped.
    for (TrayColumn_e c : {kTrayMediaType, kTrayMediaWeight, kTrayWeightUnit, kTrayMediaColor})
        if (column == m_trayColumns[c]) member = tray.*kTrayColumns[c].field;
    if (member == nullptr) return;
    auto* const choice = dynamic_cast<PdCcChoice*>(event.GetChoiceEditor());
    if (choice == nullptr) return;
    if (type == TVCC_EVT_LIST_CHOICE_EDIT_STARTED) {
        // Binding comes before the refresh, which needs the setting to know the options and the
        // current value.
        choice->BindToSetting(PdBoundSetting::Record(*member), app, nullptr);
        app->RefreshControl(choice);
        return;
    }
    int const selection = choice->GetSelection();
    if (selection == wxNOT_FOUND) return;
    // The option's value, not its position: the two differ as soon as the choice leaves an option
    // out.
    auto const value =
        static_cast<unsigned>(choice->GetItemValue(static_cast<unsigned>(selection)));
    // A disabled option can be picked but is not stored, so the record keeps its value.
    if (choice->IsValueDisabled(value)) return;
    ApplyTrayEdit(tag, column, value);
}

// The box has already changed when this arrives, so the cell holds the new state. A toggle in any
// other column is undone by writing the row from the record.
void PaperPanel::OnTrayToggled(TvCcListCtrlEvent& event, unsigned tag) {
    std::uint64_t const column = event.GetColumn();
    if (column == m_trayColumns[kTrayPrepunched]) {
        ApplyTrayEdit(tag, column, m_pTrayList->GetCellCheck(event.GetRow(), column) ? 1u : 0u);
        return;
    }
    UpdateTrayRow(tag);
    m_pTrayList->Resort();
}

// Common end of choice and check box edits. The tray is passed by tag because the row number may
// be out of date after sorting.
void PaperPanel::ApplyTrayEdit(unsigned tag, std::uint64_t column, unsigned value) {
    // Becomes null if the panel is destroyed while the application handles the edit; no member may
    // be touched after that.
    wxWeakRef<PaperPanel> const self(this);
    GetApp()->EndTrayListEdit(tag, FieldOf(column), value);
    if (self.get() == nullptr) return;
    // The row is read back from the record, as one edit can affect several cells: a new weight
    // unit changes the weight's text, and a new colour opens or closes the name cell. Sorting
    // follows because the changed cell may belong to the sorted column.
    UpdateTrayRow(tag);
    m_pTrayList->Resort();
}

void PaperPanel::OnTrayTextEvent(TvCcListCtrlEvent& event, unsigned tag) {
    auto* const text = dynamic_cast<wxTextCtrl*>(event.GetTextEditor());
    if (text == nullptr) return;
    bool const colorName = event.GetColumn() == m_trayColumns[kTrayColorName];
    wxEventType const type = event.GetEventType();
    if (type == TVCC_EVT_LIST_TEXT_EDIT_STARTED) {
        if (colorName) {
            // Set when editing starts, since the conversion at the end asks this same control for
            // its validator.
            text->SetValidator(*TvCcGetTextConverter(kTvCcTextAsciiWithoutQuote));
            text->SetMaxLength(kColorNameMaxLength);
        }
        text->SelectAll();
        return;
    }
    // Key presses and a cancelled edit stop here, so the record changes only when editing is
    // completed in the name column.
    if (type != TVCC_EVT_LIST_TEXT_EDIT_DONE || !colorName) return;
    // The finished text is converted once more, so the stored name keeps to the validator's rules
    // however the text got into the field.
    std::string const typed = TvCcConvertText(text->GetValue(), text->GetValidator()).utf8_string();
    wxWeakRef<PaperPanel> const self(this);
    // This form takes only text and no field, as the colour name is the one setting in the list
    // that is typed.
    GetApp()->EndTrayListEdit(tag, typed);
    if (self.get() == nullptr) return;
    UpdateTrayRow(tag);
    m_pTrayList->Resort();
}
