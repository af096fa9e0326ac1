// The colour-care unit's panel: made with the main window, its row hidden at once and for good
// (the page asks its host), its features none, its layout's controls bound to nothing.

#include "wxUI/panels/qvsu/qvsu_panel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>

#include "core/model/feature_id.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/panel_fixture.h"

namespace {

class QvsuPanelTest : public MainDialogTest {
protected:
    QvsuPanel* Qvsu(MainDialog* dialog) {
        MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kQvsu);
        return entry != nullptr ? dynamic_cast<QvsuPanel*>(entry->Panel()) : nullptr;
    }
};

TEST_F(QvsuPanelTest, ItsRowIsHiddenOnceTheMainWindowIsBuiltAndStaysHidden) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(Qvsu(dialog), nullptr) << "made by its class name";
    MainDialog::PanelEntry* const entry = dialog->FindPanelEntry(PdPanelName::kQvsu);
    wxWindow* const button = dialog->FindWindow("MAIN_BTN_QVSU");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsShown());
    EXPECT_NE(dialog->GetCurrentEntry(), entry) << "the first panel shown is another";
    EXPECT_FALSE(dialog->ShowPanel(PdPanelName::kQvsu, true, PdPanelShownBy::kUser))
        << "allowed in the panel order";
    EXPECT_FALSE(button->IsShown());
    for (std::size_t k = 0; k < dialog->GetPanels().size(); ++k) {
        EXPECT_TRUE(dialog->SelectFirstPanel());
        EXPECT_NE(dialog->GetCurrentEntry(), entry);
    }
}

using QvsuPageTest = PdPanelTest<QvsuPanel>;

// It asks its host itself, as the program: a host without a panel bar hears the request too.
TEST_F(QvsuPageTest, MadeItAsksItsHostToHideItsButton) {
    ASSERT_NE(Open(Opening::kMade), nullptr);
    std::vector<PdPanelTestHost::ShownPanel> const asked{
        {PdPanelName::kQvsu, false, PdPanelShownBy::kProgram}};
    EXPECT_EQ(m_host->GetShownPanels(), asked);
}

TEST_F(QvsuPanelTest, ItListsAndBindsNothing) {
    MainDialog* const dialog = Open();
    ASSERT_NE(dialog, nullptr);
    QvsuPanel* const panel = Qvsu(dialog);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetPanelKey(), "QVSU");
    for (PanelFeatureListFlags_e const request : kPdPanelRequests)
        EXPECT_TRUE(PdListedIds(*panel, request).empty()) << request;
    for (unsigned long id : {0UL, kPdFirstFeatureId, 100UL, kPdLastFeatureId}) {
        PanelControlData const data = panel->BindFeature(id, nullptr, {});
        EXPECT_EQ(data.control, nullptr) << id;
    }
    // A hidden panel gets its controls only as a selection would make them.
    ASSERT_TRUE(panel->CreateContents());
    panel->Initialize();
    auto* const box = dynamic_cast<wxCheckBox*>(panel->FindWindow("QVSU_CHK_COLORVALIDATION"));
    auto* const choice = dynamic_cast<wxChoice*>(panel->FindWindow("QVSU_CH_REALTIMEADJUSTMENT"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(box->GetValue());
    EXPECT_EQ(choice->GetCount(), 0u);
    for (auto const& entry : app.GetCoreDataListenerEntries())
        if (entry.Valid()) {
            EXPECT_FALSE(entry.listener->HasTargetObject(static_cast<wxWindow*>(box)));
            EXPECT_FALSE(entry.listener->HasTargetObject(static_cast<wxWindow*>(choice)));
        }
}

}  // namespace
