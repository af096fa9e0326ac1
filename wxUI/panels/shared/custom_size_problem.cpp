// The message under a page's size fields when confirming finds a size outside its limits: the
// dialog stays open, the field keeps what was typed, and the limits beside it turn red, so the
// user sees what to change instead of a size clamped or dropped in silence.

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "wxUI/binding/field_problem.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/static_text.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/shared/custom_size_pages.h"
#include "wxUI/panels/shared/custom_size_units.h"

int CustomSizePanel::UpdateSizeProblem() {
    if (!HasSizeControls() || m_pApp == nullptr) return 0;
    wxString const prefix = GetNamePrefix();
    CustomSizeUnitInfo const& unit = GetCustomSizeUnitInfo(GetUnit());
    wxString const word = m_pApp->LocalizeFeature(unit.wordId);
    TvDimension const minimum = GetMinimumSize();
    TvDimension const maximum = GetMaximumSize();
    struct Field {
        PdCcSpinCtrl* control;
        char const* caption;
        PdCcStaticText* limits;
        unsigned int low;
        unsigned int high;
    } const fields[] = {
        {m_pWidthControl, "_LBL_WIDTH", m_pWidthUnitLabel, minimum.width, maximum.width},
        {m_pHeightControl, "_LBL_HEIGHT", m_pHeightUnitLabel, minimum.height, maximum.height}};
    wxString message;
    int wrong = 0;
    for (Field const& field : fields) {
        bool const fits = field.control->IsTextWithinRange();
        if (field.limits != nullptr) {
            field.limits->SetForegroundColour(fits ? wxNullColour : PdCcFieldProblem::GetColour());
            field.limits->Refresh();
        }
        if (fits) continue;
        ++wrong;
        wxString line = m_pApp->LocalizeFeature(L10N_CUSTOMPAPER_LBL_OUTOFRANGE);
        line.Replace("%s",
                     PdCcFieldProblem::RangeText(FormatCustomSizeLength(field.low, unit),
                                                 FormatCustomSizeLength(field.high, unit), word));
        wxWindow* const caption = TvCcFindWindow(prefix + field.caption, this, nullptr);
        if (caption != nullptr) line = caption->GetLabel() + ": " + line;
        if (!message.empty()) message += "\n";
        message += line;
    }
    if (wrong == 0) {
        m_sizeProblem.Hide();
        return 0;
    }
    bool const first = m_sizeProblem.GetLabel() == nullptr;
    if (!m_sizeProblem.Show(message) || !first) return wrong;
    for (PdCcSpinCtrl* control : {m_pWidthControl, m_pHeightControl})
        control->GetTextCtrl()->Bind(wxEVT_TEXT, &CustomSizePanel::OnSizeTextWhileProblem, this);
    return wrong;
}

bool CustomSizePanel::ShowSizeProblem() {
    if (UpdateSizeProblem() == 0) return false;
    for (PdCcSpinCtrl* control : {m_pWidthControl, m_pHeightControl}) {
        if (control->IsTextWithinRange()) continue;
        control->GetTextCtrl()->SetFocus();
        control->GetTextCtrl()->SelectAll();
        break;
    }
    return true;
}

void CustomSizePanel::OnSizeTextWhileProblem(wxCommandEvent& event) {
    event.Skip();
    if (m_sizeProblem.IsShown()) UpdateSizeProblem();
}
