// Every panel of the main dialog's table that has a class of its own, made and selected on the
// shared fixture in a state that shows every control of its page: each feature it offers binds on
// another parent, no named control stays hidden and each hears its row's setting, so that a row
// dropped from a table fails the test named after its panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "wxUI/panels/finishing/finishing_panel_fixture.h"
#include "wxUI/panels/fold/fold_panel_fixture.h"
#include "wxUI/panels/main_dialog.h"
#include "wxUI/panels/marks/marks_panel_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/stand_in_panels.h"
#include "wxUI/panels/testing/cover_panels_fixture.h"
#include "wxUI/panels/testing/own_controls.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

// The General panel lists its quick settings for either kind and is itself the other parent
// of every other panel's features: tested beside its class.
wchar_t const* const kListingOfItsOwn[] = {PdPanelName::kGeneric};

// The pages whose controls their panel fills itself: the selected tab entries' editors, and the
// colour-care unit's page, bound to nothing.
wchar_t const* const kPagesOfTheirOwn[] = {PdPanelName::kTabsPps, PdPanelName::kQvsu};

// What a page needs installed or set before it shows every control; a page that shows some
// only in a state that hides others has a second state.
using Prepare = void (*)(PrinterDriverApp&);
struct Showing {
    wchar_t const* panel;
    Prepare prepare;
    Prepare otherState = nullptr;
};
void CallAlone(PrinterDriverApp& app) { app.SetLaunchFlags(kLaunchNone); }
// A plug-in call shows the PDF settings; the toner-save unit and the PDF interpreter theirs.
void CallAsPlugIn(PrinterDriverApp& app) { app.SetLaunchFlags(kLaunchVask); }
void CallAsPlugInWithTonerSaveAndInterpreter(PrinterDriverApp& app) {
    CallAsPlugIn(app);
    app.SetInstallableOption<DtTonerSaveMode>(1, 2);
    app.SetInstallableOption<DtAppeInterpreterEnabled>(2, 2);
}
void InstallFinishingUnits(PrinterDriverApp& app) {
    PdInstallFinishingUnits(app.GetInstallableOptions());
}
// Without the multi folder and the ring binder the Fold page hides and the folding stays on the
// Finishing page.
void InstallFinishingUnitsButTheFoldPages(PrinterDriverApp& app) {
    InstallFinishingUnits(app);
    app.GetInstallableOptions().Member<DtMultiFolder>().Set(PdMultiFolder_e::kNone);
    app.GetInstallableOptions().Member<DtRingBinder>().Set(PdRingBinder_e::kNone);
}
void InstallCoverUnits(PrinterDriverApp& app) { PdInstallCoverUnits(app.GetInstallableOptions()); }
// With the binder alone the perfect binding stays on the Cover page.
void InstallTheBinderAlone(PrinterDriverApp& app) {
    InstallCoverUnits(app);
    PdInstallableOptions& options = app.GetInstallableOptions();
    options.Member<DtTrimUnit>().Set(PdTrimUnit_e::kNone);
    options.Member<DtCreasingUnit>().Set(PdCreasingUnit_e::kNone);
    options.Member<DtPostInserter>().Set(PdPostInserter_e::kNone);
}
Showing const kShowings[] = {
    // Poster printing shows outside a plug-in call, the booklet's blank pages and N-up in one.
    {PdPanelName::kLayout, CallAlone, CallAsPlugIn},
    {PdPanelName::kFinishing, InstallFinishingUnits, InstallFinishingUnitsButTheFoldPages},
    {PdPanelName::kFold,
     [](PrinterDriverApp& app) { PdInstallFoldUnits(app.GetInstallableOptions()); }},
    {PdPanelName::kCover, InstallCoverUnits, InstallTheBinderAlone},
    {PdPanelName::kPerfectBinding, InstallCoverUnits},
    {PdPanelName::kColor, CallAsPlugInWithTonerSaveAndInterpreter},
    {PdPanelName::kColorManagement, CallAsPlugIn},
    {PdPanelName::kScreen, CallAsPlugInWithTonerSaveAndInterpreter},
    {PdPanelName::kMarks, PdUseEveryMark},
    {PdPanelName::kWorkflow, CallAsPlugIn},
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
    // The states the page is opened in, the state as it stands where it needs none.
    std::vector<Prepare> States() const {
        for (Showing const& showing : kShowings)
            if (PanelClassName() == showing.panel) {
                if (showing.otherState == nullptr) return {showing.prepare};
                return {showing.prepare, showing.otherState};
            }
        return {nullptr};
    }
};

TEST_P(EveryPanel, BindsWhatItOffersAndShowsAndBindsEveryControlButItsOwn) {
    std::vector<std::string> const own(std::begin(kPdOwnControls), std::end(kPdOwnControls));
    std::set<std::string> hiddenInEvery;
    bool first = true;
    for (Prepare const prepare : States()) {
        Close();
        if (prepare != nullptr) prepare(app);
        app.DispatchCoreDataUpdate({}, kCoreDataFullRefresh, nullptr);
        ASSERT_NE(Open(), nullptr);
        if (!Holds(kListingOfItsOwn, GetParam())) PdExpectListsWhatItBinds(*m_panel);
        if (!Holds(kPagesOfTheirOwn, GetParam())) PdExpectEveryControlBound(app, *m_panel, own);
        std::set<std::string> const hidden = PdHiddenControls(*m_panel, own);
        std::set<std::string> still;
        std::set_intersection(hiddenInEvery.begin(), hiddenInEvery.end(), hidden.begin(),
                              hidden.end(), std::inserter(still, still.end()));
        hiddenInEvery = first ? hidden : still;
        first = false;
    }
    for (std::string const& name : hiddenInEvery) ADD_FAILURE() << name << " stays hidden";
}

INSTANTIATE_TEST_SUITE_P(OfTheMainDialog, EveryPanel, testing::ValuesIn(PanelsListingTheirTables()),
                         [](testing::TestParamInfo<wchar_t const*> const& panel) {
                             return wxString(panel.param).ToStdString();
                         });

}  // namespace
