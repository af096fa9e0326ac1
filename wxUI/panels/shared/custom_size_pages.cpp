/*
 * Runs the dialog pages on which a user enters a custom paper size: a new named paper, a
 * perfect-bind cover or a trim line. Initialize finds the controls by name, sets limits and start
 * values and then sends their events to OnControlEvent, which picks the unit and refreshes labels
 * and OK button. The fields hold their lengths in one internal unit whatever unit is displayed.
 * Apply converts them for storage, and only when the dialog was closed with OK.
 */
#include "wxUI/panels/shared/custom_size_pages.h"
#include "util/unit_factors.h"

#include <wx/button.h>
#include <wx/radiobut.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "app/custom_papers_added.h"
#include "app/printer_driver_app.h"
#include "core/features/feature_definitions.h"
#include "core/model/feature_of.h"
#include "core/model/paper_conversions.h"
#include "core/model/paper_numberings.h"
#include "core/model/system_lookups.h"
#include "util/utf8_text.h"
#include "wxUI/binding/custom_size_limits.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/static_text.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/shared/custom_size_units.h"

// The shared base gets run-time type information but cannot be created by name; the four dynamic
// classes below can, which is what XML layouts need.
wxIMPLEMENT_ABSTRACT_CLASS(CustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(AddCustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PostScriptPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(PerfectBindCustomSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(TrimLineCustomSizePanel, wxPanel);

namespace {

constexpr unsigned int kRecordFactor = 10000;
// The mode in which GetMaximumSize may take the plug-in's limit and SetStartSize takes its values
// from TrimLineStartSize.
constexpr int kTrimLineMode = 4;
constexpr unsigned long kStartDecimals = 3;
constexpr unsigned long kStartSteps = 10;
constexpr unsigned int kPrinterPaperType = 1;
constexpr int kSizeProblemBorder = 6;

// The size last confirmed with OK, in the internal unit, kept from one dialog to the next while
// the program runs. Zero stands for none yet.
TvDimension s_lastCustomSize;

int ToSpinValue(unsigned int value) {
    // The spin controls take signed values. Without the limit 3000000000 would turn negative in
    // the cast; with it the result is 2147483647.
    return static_cast<int>(std::min<unsigned int>(value, INT_MAX));
}

unsigned int FromRecord(unsigned int value) {
    return TvConvertFactor(value, kRecordFactor, kCustomSizeLengthFactor);
}

template <typename T>
T* FindPart(wxWindow* page, wxString const& prefix, char const* suffix) {
    // The window name is the page's prefix plus the suffix: prefix "ABC" and "_RB_MM" look for
    // "ABC_RB_MM". That lets one Initialize serve every page whose layout follows the pattern.
    return static_cast<T*>(TvCcFindWindow(prefix + suffix, page, wxCLASSINFO(T)));
}

bool IsEventFromWindow(wxWindow const* window, wxObject const* object) {
    auto const* const source = wxDynamicCast(object, wxWindow);
    // A null window matches nothing, so a unit button that the layout lacks is never taken for the
    // source.
    return window != nullptr && source != nullptr &&
           TvCcIsAncestorOrSelf(source, const_cast<wxWindow*>(window));
}

void SetRadioValueQuietly(PdCcRadioButton* button, bool value) {
    if (button != nullptr && button->GetValue() != value) button->SetValue(value, false);
}

// The default paper's size, while nothing was confirmed yet.
void EnsureLastSize() {
    if (!s_lastCustomSize.IsZero()) return;
    PdPageSize_e size = PdGetDefaultPageSize();
    // Used when no default paper is known.
    if (size == kNoPageSize) size = PdPageSize_e::kA4;
    s_lastCustomSize =
        PdGetPaperSizeExtensions(size, kCustomSizeLengthFactor, PdGetPaperSizeAccuracy_Exact);
}

// The name as it is stored: UTF-8 cut to the name field on a character boundary.
std::string StoredName(wxString const& text) {
    char name[sizeof PdPageSizeData::name] = {};
    // The limit counts bytes, not characters, and the added 1 is the terminating zero. A letter
    // that takes two bytes in UTF-8 uses up two of them.
    TvUtf8Copy(name, text.utf8_string().c_str(), AddCustomSizePanel::kMaxNameBytes + 1);
    return name;
}

// The trim line's size where the dialog starts in its mode: the record's custom size, else the
// chosen size's paper from the application's list, else its built-in size.
TvDimension TrimLineStartSize(PrinterDriverApp& app) {
    PdCoreData const& record = app.GetCoreData();
    auto const trimLine = record.Member<DtTrimLineSize>().Enum();
    if (trimLine == PdTrimLineSize_e::kCustomSize)
        return {FromRecord(record.Member<DtTrimLineCustomPageSizeWidth>().Val()),
                FromRecord(record.Member<DtTrimLineCustomPageSizeHeight>().Val())};
    PdPageSize_e const code = PdTrimLineSizeToPageSize(trimLine);
    for (PdPageSizeData const& entry : app.GetPageSizes())
        if (entry.pageSize == code)
            return TvConvertFactor(TvDimension(entry.width, entry.height), sc_nMicrometres,
                                   kCustomSizeLengthFactor);
    // Reached only when no entry of the application's list has this code.
    return PdGetPaperSizeExtensions(code, kCustomSizeLengthFactor,
                                    PdGetPaperSizeAccuracy_PointsToo);
}

// A custom length of the record in 1/5000 mm; 0 without an application.
template <typename Dt>
unsigned int RecordLength(PrinterDriverApp* app) {
    return app != nullptr ? FromRecord(app->GetCoreData().Member<Dt>().Val()) : 0;
}

// The size setting with its custom width and height (in the record's unit), one user change.
template <typename Group>
void ApplyCustomSize(PrinterDriverApp& app,
                     typename Group::template Setting_t<0>::ConstMember_t size,
                     TvDimension entered) {
    using WidthDt = typename Group::template Setting_t<1>;
    using HeightDt = typename Group::template Setting_t<2>;
    // Settings 0, 1 and 2 of the group have to be the size choice, the width and the height in
    // this order. Each length is converted with the unit factor of its own feature, so the two
    // need not share a unit.
    Group const values(
        size,
        TvConvertFactor(entered.width, kCustomSizeLengthFactor, PdGetFeature<WidthDt>().unitFactor),
        TvConvertFactor(entered.height, kCustomSizeLengthFactor,
                        PdGetFeature<HeightDt>().unitFactor),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    app.SetValuesWithUndo(PdSetMode_e::NewAction, values);
}

}  // namespace

void CustomSizePanel::SetActive(bool active) {
    m_bActive = active;
    // Activating a page lets it set the OK button for its own name at once. The unit has not
    // changed, so false leaves unit labels and field units alone.
    UpdateControls(false);
}

TvDimension CustomSizePanel::GetMinimumSize() const {
    // Default limits for the pages; PerfectBindCustomSizePanel replaces both with those of the
    // cover.
    return PdGetTrimLineCustomSizeMin(kCustomSizeLengthFactor);
}

TvDimension CustomSizePanel::GetMaximumSize() const {
    // The plug-in's limit needs all three conditions. SetStartSize and UpdateUnitLabels both ask
    // this method, so the range in the label agrees with the one the fields get.
    if (m_pApp != nullptr && m_nMode == kTrimLineMode && m_pApp->IsVaskMode())
        return PdGetTrimLineCustomSizeMaxForPlugIn(kCustomSizeLengthFactor);
    return PdGetTrimLineCustomSizeMax(kCustomSizeLengthFactor);
}

TvDimension CustomSizePanel::GetEnteredSize() const {
    if (!HasSizeControls()) return {};
    // A negative field value counts as 0; cast directly, -1 would become 4294967295.
    return {static_cast<unsigned int>(std::max(m_pWidthControl->GetValue(), 0)),
            static_cast<unsigned int>(std::max(m_pHeightControl->GetValue(), 0))};
}

// Returns false without an application, an OK button or the size fields, and binds no events in
// that case. The name field and the unit buttons are optional and tested before use.
bool CustomSizePanel::Initialize(PrinterDriverApp* app, wxButton* okButton, int defaultUnit,
                                 int mode) {
    m_pApp = app;
    if (app == nullptr) return false;
    // A unit chosen earlier is kept; the default is taken only while none is set.
    if (GetUnit() == kCustomSizeUnitNone) SetUnit(defaultUnit);
    m_pOkButton = okButton;
    if (okButton == nullptr) return false;
    // Has to be stored before SetStartSize below, because limits and start values depend on the
    // mode.
    m_nMode = mode;
    wxString const prefix = GetNamePrefix();
    m_pWidthUnitLabel = FindPart<PdCcStaticText>(this, prefix, "_LBL_WIDTHUNIT");
    m_pHeightUnitLabel = FindPart<PdCcStaticText>(this, prefix, "_LBL_HEIGHTUNIT");
    m_pSizeInMillimetresLabel = FindPart<PdCcStaticText>(this, prefix, "_LBL_CURRENTINMM");
    m_pSizeInCentimetresLabel = FindPart<PdCcStaticText>(this, prefix, "_LBL_CURRENTINCM");
    m_pSizeInInchesLabel = FindPart<PdCcStaticText>(this, prefix, "_LBL_CURRENTININCH");
    m_pSizeInPointsLabel = FindPart<PdCcStaticText>(this, prefix, "_LBL_CURRENTINPT");
    m_pMillimetreButton = FindPart<PdCcRadioButton>(this, prefix, "_RB_MM");
    m_pCentimetreButton = FindPart<PdCcRadioButton>(this, prefix, "_RB_CM");
    m_pInchButton = FindPart<PdCcRadioButton>(this, prefix, "_RB_INCH");
    m_pPointButton = FindPart<PdCcRadioButton>(this, prefix, "_RB_PT");
    m_pWidthControl = FindPart<PdCcSpinCtrl>(this, prefix, "_SPIN_WIDTH");
    m_pHeightControl = FindPart<PdCcSpinCtrl>(this, prefix, "_SPIN_HEIGHT");
    m_pNameControl = FindPart<PdCcTextCtrl>(this, prefix, "_TXT_PAPERNAME");
    if (!HasSizeControls()) return false;
    m_sizeProblem = PdCcFieldProblem::UnderGroup(this, m_pWidthControl, kSizeProblemBorder);
    // Confirming says what is wrong with a size out of its limits; leaving the field keeps it.
    m_pWidthControl->SetKeepsTextOutOfRange(true);
    m_pHeightControl->SetKeepsTextOutOfRange(true);
    if (m_pNameControl != nullptr) {
        // SetMaxLength counts characters and SetMaxBytes counts bytes, so both are needed: a name
        // made of two-byte letters fills the stored field with half as many characters.
        m_pNameControl->SetMaxLength(AddCustomSizePanel::kMaxNameBytes);
        m_pNameControl->SetMaxBytes(AddCustomSizePanel::kMaxNameBytes);
    }
    SetStartSize();
    SetRadioValueQuietly(m_pInchButton, defaultUnit == kCustomSizeUnitInch);
    SetRadioValueQuietly(m_pPointButton, defaultUnit == kCustomSizeUnitPoint);
    SetRadioValueQuietly(m_pMillimetreButton, defaultUnit == kCustomSizeUnitMillimetre);
    SetRadioValueQuietly(m_pCentimetreButton, defaultUnit == kCustomSizeUnitCentimetre);
    // Bound after start values and unit buttons are set, so that setting them does not run
    // OnControlEvent on a half-prepared page. All controls share this one listener.
    TvSharedPointer<PdCcBindable::EventListener> const listener(
        new PdCcBindable::ConnectAllEventsFunctorWithoutData<CustomSizePanel>(
            this, &CustomSizePanel::OnControlEvent));
    m_pWidthControl->BindAllEvents(listener);
    m_pHeightControl->BindAllEvents(listener);
    if (m_pNameControl != nullptr) m_pNameControl->BindAllEvents(listener);
    for (PdCcRadioButton* button :
         {m_pMillimetreButton, m_pCentimetreButton, m_pInchButton, m_pPointButton})
        if (button != nullptr) button->BindAllEvents(listener);
    if (m_pNameControl != nullptr)
        m_pNameControl->SetWindowStyleFlag(m_pNameControl->GetWindowStyleFlag() |
                                           wxTE_PROCESS_ENTER);
    return true;
}

void CustomSizePanel::SetStartSize() {
    TvDimension const minimum = GetMinimumSize();
    TvDimension const maximum = GetMaximumSize();
    TvDimension start(GetInitialWidth(), GetInitialHeight());
    // The trim line page's own getters know only the custom lengths of the record.
    // TrimLineStartSize also covers a standard size chosen there. The application is not null
    // here, since Initialize returns early without one.
    if (m_nMode == kTrimLineMode) start = TrimLineStartSize(*m_pApp);
    struct Field {
        PdCcSpinCtrl* control;
        unsigned int minimum;
        unsigned int maximum;
        unsigned int start;
    } const fields[] = {{m_pWidthControl, minimum.width, maximum.width, start.width},
                        {m_pHeightControl, minimum.height, maximum.height, start.height}};
    for (Field const& field : fields) {
        // The range comes before the value, so the start value meets this page's limits and not
        // the ones the control had before.
        field.control->SetRange(ToSpinValue(field.minimum), ToSpinValue(field.maximum));
        // Half of the sum, rounded down: limits of 1000 and 4001 give 2500.
        int const middle = ToSpinValue((field.minimum + field.maximum) / 2);
        field.control->SetUnitScaling(kCustomSizeLengthFactor, middle, kStartSteps, kStartSteps,
                                      kStartDecimals, kStartDecimals, nullptr);
        field.control->SetValue(ToSpinValue(field.start));
    }
}

void CustomSizePanel::OnControlEvent(wxEvent& event) {
    // Lets other handlers see the event as well; this page only watches it.
    event.Skip();
    int const before = GetUnit();
    if (event.GetEventType() == wxEVT_RADIOBUTTON) {
        wxObject const* const source = event.GetEventObject();
        // Millimetres also serve as the fallback when the source is none of the other three
        // buttons.
        int unit = kCustomSizeUnitMillimetre;
        if (IsEventFromWindow(m_pCentimetreButton, source))
            unit = kCustomSizeUnitCentimetre;
        else if (IsEventFromWindow(m_pInchButton, source))
            unit = kCustomSizeUnitInch;
        else if (IsEventFromWindow(m_pPointButton, source))
            unit = kCustomSizeUnitPoint;
        SetUnit(unit);
    }
    // A click on the inch button while centimetres are set gives true and renews labels and field
    // units. Typing in a field leaves the unit as it is, so it gives false and refreshes only the
    // converted sizes and the OK button.
    UpdateControls(before != GetUnit());
}

bool CustomSizePanel::IsNameAcceptable() const {
    // Names matter only on a page of kind 0 that has a name field; others accept any input.
    if (m_pNameControl == nullptr || GetPageKind() != 0) return true;
    // Checks the name as it will be stored. Two long names that differ only behind the cut
    // therefore count as equal.
    std::string const name = StoredName(m_pNameControl->GetValue());
    if (name.empty()) return false;
    wxString const typed = wxString::FromUTF8(name);
    for (PdPageSizeData const& entry : m_pApp->GetPageSizes()) {
        // A stored name may fill its field without a terminating zero, so the length is bounded by
        // the field.
        wxString const entryName =
            wxString::FromUTF8(entry.name, strnlen(entry.name, sizeof entry.name));
        if (entryName.CmpNoCase(typed) != 0) continue;
        // An equal name, ignoring case, is refused only if the entry is not of type 1 and has a
        // page size code. A custom paper "Card" saved with kNoPageSize does not stop the user from
        // entering "card" again.
        if (static_cast<unsigned int>(entry.type) != kPrinterPaperType &&
            entry.pageSize != kNoPageSize)
            return false;
    }
    return true;
}

void CustomSizePanel::UpdateControls(bool unitChanged) {
    CustomSizeUnitInfo const& unit = GetCustomSizeUnitInfo(GetUnit());
    // Skipped while the user types or switches pages: radio buttons, range labels and field units
    // change with the unit.
    if (unitChanged) {
        SetRadioValueQuietly(m_pMillimetreButton, GetUnit() == kCustomSizeUnitMillimetre);
        SetRadioValueQuietly(m_pCentimetreButton, GetUnit() == kCustomSizeUnitCentimetre);
        SetRadioValueQuietly(m_pInchButton, GetUnit() == kCustomSizeUnitInch);
        SetRadioValueQuietly(m_pPointButton, GetUnit() == kCustomSizeUnitPoint);
        UpdateUnitLabels();
        for (PdCcSpinCtrl* control : {m_pWidthControl, m_pHeightControl})
            if (control != nullptr)
                control->SetUnit(static_cast<int>(unit.factor), static_cast<int>(unit.step),
                                 static_cast<int>(unit.minDecimals),
                                 static_cast<int>(unit.maxDecimals), nullptr, 0);
    }
    // An inactive page leaves the button alone, so that its name cannot disable OK for the page in
    // use. The application is tested because IsNameAcceptable reads its paper list.
    if (m_bActive && m_pOkButton != nullptr && m_pApp != nullptr)
        TvCcEnable(m_pOkButton, IsNameAcceptable());
    if (!HasSizeControls()) return;
    TvDimension const size = GetEnteredSize();
    struct Label {
        wxWindow* label;
        int unit;
    } const labels[] = {{m_pSizeInCentimetresLabel, kCustomSizeUnitCentimetre},
                        {m_pSizeInMillimetresLabel, kCustomSizeUnitMillimetre},
                        {m_pSizeInInchesLabel, kCustomSizeUnitInch},
                        {m_pSizeInPointsLabel, kCustomSizeUnitPoint}};
    // Shows the entered size in all four units at once, independent of the one selected for
    // typing.
    for (Label const& label : labels)
        SetCustomSizeLabel(label.label, size.width, size.height, GetCustomSizeUnitInfo(label.unit));
}

void CustomSizePanel::UpdateUnitLabels() {
    if (m_pApp == nullptr) return;
    CustomSizeUnitInfo const& unit = GetCustomSizeUnitInfo(GetUnit());
    wxString const word = m_pApp->LocalizeFeature(unit.wordId);
    TvDimension const minimum = GetMinimumSize();
    TvDimension const maximum = GetMaximumSize();
    // The limits arrive in the internal unit and are formatted in the selected one, so the
    // bracketed range has to be rebuilt after each change of unit.
    auto const text = [&](unsigned int low, unsigned int high) {
        return word + wxString::Format(" [%s%s%s]", FormatCustomSizeLength(low, unit),
                                       wxString::FromUTF8("\xe2\x80\xa6"),
                                       FormatCustomSizeLength(high, unit));
    };
    TvCcSetLabel(m_pWidthUnitLabel, text(minimum.width, maximum.width));
    TvCcSetLabel(m_pHeightUnitLabel, text(minimum.height, maximum.height));
    // The new text may be wider or narrower than the one before, so its surroundings are laid out
    // again.
    TvCcRelayout(m_pWidthUnitLabel);
    TvCcRelayout(m_pHeightUnitLabel);
}

wxSize CustomSizePanel::DoGetBestSize() const {
    wxSize best = wxPanel::DoGetBestSize();
    auto const width = [](wxWindow const* window) {
        return window != nullptr ? window->GetBestSize().x : 0;
    };
    int widest = 0;
    std::pair<wxWindow const*, wxWindow const*> const rows[] = {
        {m_pMillimetreButton, m_pSizeInMillimetresLabel},
        {m_pCentimetreButton, m_pSizeInCentimetresLabel},
        {m_pInchButton, m_pSizeInInchesLabel},
        {m_pPointButton, m_pSizeInPointsLabel}};
    for (auto const& [button, label] : rows)
        widest = std::max(widest, width(button) + width(label));
    // Makes room for the widest pair of unit button and converted size, offset by the wider unit
    // label. With pairs of 60+40 and 70+50 and unit labels of 80 and 90, the width grows by
    // 120-90=30. It shrinks if a unit label is wider than every pair; a window that is missing
    // counts as 0.
    best.x += widest - std::max(width(m_pWidthUnitLabel), width(m_pHeightUnitLabel));
    return best;
}

unsigned int AddCustomSizePanel::GetInitialWidth() const {
    // Both getters make sure of the size themselves: SetStartSize calls them as arguments of one
    // constructor, and C++ does not fix which runs first.
    EnsureLastSize();
    return s_lastCustomSize.width;
}

unsigned int AddCustomSizePanel::GetInitialHeight() const {
    EnsureLastSize();
    return s_lastCustomSize.height;
}

void AddCustomSizePanel::Apply(int returnCode) {
    if (returnCode != wxID_OK || !HasSizeControls()) return;
    // Remembered on every OK, even if this page is inactive or has no name field; a paper is added
    // only when both conditions below hold.
    s_lastCustomSize = GetEnteredSize();
    if (!IsActive() || GetNameControl() == nullptr) return;
    PdPageSizeData paper;
    paper.type = PdPageSizeType_e::kNotFromEngine;
    // Without a page size code the new paper is known by type, lengths and name alone, which is
    // what the search below compares.
    paper.pageSize = kNoPageSize;
    paper.width = TvConvertFactor(s_lastCustomSize.width, kCustomSizeLengthFactor, sc_nMicrometres);
    paper.height =
        TvConvertFactor(s_lastCustomSize.height, kCustomSizeLengthFactor, sc_nMicrometres);
    std::string const name = StoredName(GetNameControl()->GetValue());
    // The added 1 copies the terminating zero. It fits because StoredName builds the text in a
    // buffer as large as this field.
    std::memcpy(paper.name, name.c_str(), name.size() + 1);
    PrinterDriverApp* const app = GetApp();
    // If adding fails, the paper list and the selected paper stay as they were.
    if (!AddCustomPaper(app, paper)) return;
    // Comes before the search, which needs a list that includes the paper just added.
    app->ResetPageSizes();
    // The paper just written, not a printer's paper that happens to share its name.
    for (PdPageSizeData const& entry : app->GetPageSizes()) {
        // Compares the lengths as converted for storing, not those in the fields, so rounding to
        // micrometres does not spoil the match.
        if (entry.pageSize != kNoPageSize || entry.type != paper.type ||
            entry.width != paper.width || entry.height != paper.height ||
            std::strncmp(entry.name, paper.name, sizeof entry.name) != 0)
            continue;
        // A copy, so the pointer passed on does not lead into the application's list, which may
        // change during the call.
        PdPageSizeData const chosen = entry;
        // Only mode 2 also selects the new paper as the target paper; in other modes it is just
        // added.
        if (GetMode() == 2)
            app->SetTargetPaperSize(
                static_cast<unsigned int>(PdPageSizeToTargetPaperSize(chosen.pageSize)), &chosen);
        return;
    }
}

unsigned int PerfectBindCustomSizePanel::GetInitialWidth() const {
    return RecordLength<DtPerfectBindCustomPageSizeWidth>(GetApp());
}

unsigned int PerfectBindCustomSizePanel::GetInitialHeight() const {
    return RecordLength<DtPerfectBindCustomPageSizeHeight>(GetApp());
}

TvDimension PerfectBindCustomSizePanel::GetMinimumSize() const {
    // Replaces the base class's trim line limit, both for the fields and for the range shown in
    // the labels.
    return PdGetPerfectBindCoverSizeMin(kCustomSizeLengthFactor);
}

TvDimension PerfectBindCustomSizePanel::GetMaximumSize() const {
    return PdGetPerfectBindCoverSizeMax(kCustomSizeLengthFactor);
}

void PerfectBindCustomSizePanel::Apply(int returnCode) {
    // Unlike the page for new papers, an inactive page here keeps nothing of what was entered.
    if (returnCode != wxID_OK || !HasSizeControls() || GetApp() == nullptr || !IsActive()) return;
    ApplyCustomSize<PdPerfectBindSizeGroup_t>(*GetApp(), PdPerfectBindPaperSize_e::kCustomSize,
                                              GetEnteredSize());
}

unsigned int TrimLineCustomSizePanel::GetInitialWidth() const {
    return RecordLength<DtTrimLineCustomPageSizeWidth>(GetApp());
}

unsigned int TrimLineCustomSizePanel::GetInitialHeight() const {
    return RecordLength<DtTrimLineCustomPageSizeHeight>(GetApp());
}

void TrimLineCustomSizePanel::Apply(int returnCode) {
    if (returnCode != wxID_OK || !HasSizeControls() || GetApp() == nullptr || !IsActive()) return;
    // The choice kCustomSize has to be stored along with the lengths: TrimLineStartSize reads the
    // custom lengths only while that value is set.
    ApplyCustomSize<PdTrimLineSizeGroup_t>(*GetApp(), PdTrimLineSize_e::kCustomSize,
                                           GetEnteredSize());
}

void ForgetCustomSizeRunForTesting() {
    // Zero sends EnsureLastSize back to the default paper. The remembered unit is cleared through
    // each page class in turn, so the next Initialize takes its default unit again.
    s_lastCustomSize = {};
    AddCustomSizePanel::ForgetUnit();
    PostScriptPanel::ForgetUnit();
    PerfectBindCustomSizePanel::ForgetUnit();
    TrimLineCustomSizePanel::ForgetUnit();
}
