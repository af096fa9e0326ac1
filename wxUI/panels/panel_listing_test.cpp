// Every panel of the main dialog's table that has a class of its own, made and selected on the
// shared fixture in a state that shows every control of its page: each feature it offers binds on
// another parent, no named control stays hidden and each hears its row's setting, so that a row
// dropped from a table fails the test named after its panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "wxUI/panels/cover/cover_panels_fixture.h"
#include "wxUI/panels/fold/fold_panel_fixture.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/marks/marks_panel_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/stand_in_panels.h"
#include "wxUI/panels/testing/own_controls.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

// The General panel lists its quick settings for either kind and is itself the other parent
// of every other panel's features: tested beside its class.
wchar_t const* const kListingOfItsOwn[] = {PdPanelName::kGeneric};

// The pages whose controls their panel fills itself: the selected tab entries' editors, and the
// colour-care unit's page, bound to nothing.
wchar_t const* const kPagesOfTheirOwn[] = {PdPanelName::kTabsPps, PdPanelName::kQvsu};

// What a page needs installed or set before it shows every control.
struct Showing {
    wchar_t const* panel;
    void (*prepare)(PrinterDriverApp&);
};
Showing const kShowings[] = {
    {PdPanelName::kFold,
     [](PrinterDriverApp& app) { PdInstallFoldUnits(app.GetInstallableOptions()); }},
    {PdPanelName::kPerfectBinding,
     [](PrinterDriverApp& app) { PdInstallCoverUnits(app.GetInstallableOptions()); }},
    {PdPanelName::kMarks, PdUseEveryMark},
    // A plug-in call shows the PDF settings.
    {PdPanelName::kWorkflow, [](PrinterDriverApp& app) { app.SetLaunchFlags(kLaunchVask); }},
};

template <typename Names>
bool Holds(Names const& names, wxString const& panel) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](wchar_t const* name) { return panel == name; });
}

// The class names of the table's panels that have a class of their own: the stand-ins are
// registered only with the settings' resources, after the test program's start.
std::vector<wchar_t const*> PanelsListingTheirTables() {
    std::vector<wchar_t const*> names;
    for (MainDialog::PanelRow const& row : MainDialog::kMainDialogPanels) {
        wxClassInfo const* const info = wxClassInfo::FindClass(row.szClassName);
        if (info != nullptr && !info->IsKindOf(wxCLASSINFO(PdStandInPanel)))
            names.push_back(row.szClassName);
    }
    return names;
}

class EveryPanel : public PdPanelTest<Base4Panels>,
                   public testing::WithParamInterface<wchar_t const*> {
protected:
    wxString PanelClassName() const override { return GetParam(); }
    void PrepareRecord(PdCoreData&) override {
        for (Showing const& showing : kShowings)
            if (PanelClassName() == showing.panel) showing.prepare(app);
    }
};

TEST_P(EveryPanel, BindsWhatItOffersAndShowsAndBindsEveryControlButItsOwn) {
    ASSERT_NE(Open(), nullptr);
    if (!Holds(kListingOfItsOwn, GetParam())) PdExpectListsWhatItBinds(*m_panel);
    if (Holds(kPagesOfTheirOwn, GetParam())) return;
    PdExpectEveryControlBound(app, *m_panel,
                              {std::begin(kPdOwnControls), std::end(kPdOwnControls)});
}

INSTANTIATE_TEST_SUITE_P(OfTheMainDialog, EveryPanel, testing::ValuesIn(PanelsListingTheirTables()),
                         [](testing::TestParamInfo<wchar_t const*> const& panel) {
                             return wxString(panel.param).ToStdString();
                         });

}  // namespace
