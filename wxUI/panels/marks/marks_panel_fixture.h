#pragma once
// The Marks panel's tests: every control brought into use, and another parent for its rows.

#include <wx/button.h>

#include "core/model/feature_id.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/size_choice.h"
#include "wxUI/panels/marks/marks_panel.h"
#include "wxUI/panels/testing/panel_fixture.h"

// Every control of the Marks page in use: corner marks on a two-sided imposition, a solid trim
// line drawn from its size setting, in a plug-in call so that "Use PDF Trim Box" is shown.
inline void PdUseEveryMark(PrinterDriverApp& app) {
    app.SetLaunchFlags(kLaunchVask);
    PdCoreData& record = app.GetCoreData();
    record.Member<DtCutMarks>().Set(PdCutMarks_e::kCorner);
    record.Member<DtDuplex>().Set(PdDuplex_e::kTrue);
    record.Member<DtLayout>().Set(PdLayout_e::kBooklet);
    record.Member<DtTrimLine>().Set(PdTrimLine_e::kSolidLine);
}

class MarksPanelTest : public PdPanelTest<MarksPanel> {
protected:
    void EnableAll() { PdUseEveryMark(app); }
    // A window on the host standing in for the General panel's area; hidden, so that it covers
    // none of the page's controls.
    wxWindow* OtherParent() {
        auto* other = new wxPanel(m_host->GetPanelArea(), wxID_ANY, wxPoint(0, 0), wxSize(700, 40));
        other->Hide();
        return other;
    }
    static void Release(PanelControlData const& data) {
        for (wxSizerItem* item : data.extraItems) delete item;
    }
};
