/*
 * Checks the combo box's fill, label, language and event operations. No setting is bound here: the
 * tests fill the list from the staple feature and read back items, selection and text field, and
 * the last one attaches a bare listener to see which events a binding would hear.
 */
#include "wxUI/binding/combo_box.h"

#include "core/features/feature_definitions.h"
#include "wxUI/binding/binding_test_support.h"

namespace {

class BoundComboBox : public BoundFrameTest {
protected:
    void SetUp() override {
        BoundFrameTest::SetUp();
        m_combo = new PdCcComboBox;
        m_combo->Create(Panel(), wxID_ANY, wxString(), wxPoint(10, 10), wxSize(220, -1), 0, nullptr,
                        wxCB_DROPDOWN);
    }
    // Empties and refills the list. The state returned by BeginFill goes back to EndFill, so event
    // handling ends as it was before.
    void Fill(unsigned long value) {
        bool const enable = m_combo->BeginFill(1);
        m_combo->EndFill(m_combo->AppendFeatureOptions(gc_dfStaple, &app, value), enable);
    }

    PdCcComboBox* m_combo = nullptr;
};

// Hears the combo box's events as a panel would, without binding data.
struct EventTarget {
    std::vector<wxEventType> types;
    void OnEvent(wxEvent& event) {
        types.push_back(event.GetEventType());
        event.Skip();
    }
};

TEST_F(BoundComboBox, FillsLikeTheChoiceWithoutEvents) {
    std::shared_ptr<int> const events = CountEvents(*m_combo, wxEVT_COMBOBOX);
    std::shared_ptr<int> const texts = CountEvents(*m_combo, wxEVT_TEXT);
    // Three past the last option, so the default option has to be selected.
    Fill(gc_dfStaple.optionCount + 3);
    ASSERT_EQ(m_combo->GetCount(), gc_dfStaple.optionCount);
    EXPECT_EQ(m_combo->GetSelection(), static_cast<int>(gc_dfStaple.defaultOption));
    for (unsigned k = 0; k < m_combo->GetCount(); ++k) {
        EXPECT_EQ(m_combo->GetItemValue(k), k);
        EXPECT_EQ(m_combo->GetString(k), app.LocalizeFeature(gc_dfStaple.options[k].labelId));
    }
    EXPECT_EQ(*events + *texts, 0);

    // A fill started with event handling off leaves it off and never touches the window's
    // enabled state; -1 keeps the selection.
    m_combo->SetSelection(2, false);
    m_combo->Enable(false);
    m_combo->SetEvtHandlerEnabled(false);
    // Mode 0 keeps the items, so the selection made above can survive the fill.
    EXPECT_FALSE(m_combo->BeginFill(0));
    m_combo->EndFill(-1, false);
    EXPECT_FALSE(m_combo->GetEvtHandlerEnabled());
    EXPECT_FALSE(m_combo->IsEnabled());
    EXPECT_EQ(m_combo->GetSelection(), 2);
    EXPECT_TRUE(app.GetUndoSteps().empty());
    // Without an application nothing is appended, and -1 says so.
    EXPECT_EQ(m_combo->AppendFeatureOptions(gc_dfStaple, nullptr, 1), -1);
}

TEST_F(BoundComboBox, ALinkedLabelTakesTheStateOnlyWithApplication) {
    wxStaticText* const withApp = NewLabel(wxPoint(240, 10));
    wxStaticText* const without = NewLabel(wxPoint(240, 50));
    m_combo->Enable(false);
    m_combo->Hide();
    // The combo box is disabled and hidden by now, yet this label keeps its own state and text
    // because no application is given.
    m_combo->SetLabelWindow(without, nullptr, gc_dfStaple.labelId);
    EXPECT_TRUE(without->IsEnabled());
    EXPECT_TRUE(without->IsShown());
    EXPECT_EQ(without->GetLabel(), "label");
    m_combo->SetLabelWindow(withApp, &app, gc_dfStaple.labelId);
    EXPECT_FALSE(withApp->IsEnabled());
    EXPECT_FALSE(withApp->IsShown());
    EXPECT_EQ(withApp->GetLabel(), app.LocalizeFeature(gc_dfStaple.labelId));
    EXPECT_EQ(m_combo->GetLabelWindow(), withApp);
}

TEST_F(BoundComboBox, ALanguageChangeRenamesTheItemsAndTheTextField) {
    Fill(1);
    // Hidden during the switch and shown again after it, so the loop also proves that hidden items
    // are renamed.
    m_combo->HideValue(3);
    app.ChangeLanguage(PdLanguage_German);
    // The text field holds a copy of the selected item's label, which has to change along with the
    // item.
    EXPECT_EQ(m_combo->GetValue(), app.LocalizeFeature(gc_dfStaple.options[1].labelId));
    m_combo->ShowValue(3);
    for (unsigned k = 0; k < m_combo->GetCount(); ++k)
        EXPECT_EQ(m_combo->GetString(k), app.LocalizeFeature(gc_dfStaple.options[k].labelId));
    EXPECT_EQ(m_combo->GetSelection(), 1);
}

TEST_F(BoundComboBox, ABindingHearsPicksEditsAndReturn) {
    Fill(0);
    EventTarget target;
    PdCcBindable& bindable = *m_combo;
    // Bound with neither application nor valid setting, so the event connections alone are under
    // test.
    bindable.Bind(nullptr, gc_invalidDataTrait, {},
                  TvSharedPointer<PdCcBindable::EventListener>(
                      new PdCcBindable::ConnectAllEventsFunctorWithoutData<EventTarget>(
                          &target, &EventTarget::OnEvent)));
    // A pick may report only itself: an additional text event would appear in the list compared
    // below.
    m_combo->SetSelection(2, true);
    m_combo->SetValue("typed", true);
    // The Return key is imitated by sending its event through the window's own handlers.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, m_combo->GetId());
    enter.SetEventObject(m_combo);
    m_combo->ProcessWindowEvent(enter);
    EXPECT_EQ(target.types,
              (std::vector<wxEventType>{wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER}));
}

}  // namespace
