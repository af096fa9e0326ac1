// The General panel in the main dialog: its layout, its features and the controls it makes for
// its quick settings in the user area.

#include "wxUI/panels/general/generic_panel.h"

#include <wx/sizer.h>

#include <string>
#include <vector>

#include "app/config_file.h"
#include "core/model/feature_id.h"
#include "util/base64.h"
#include "wxUI/binding/page_size_text.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_testing/sized_copy.h"
#include "wxUI/panels/main_dialog_fixture.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/secure_print_prompt.h"

namespace {

// Builds on the main dialog fixture: each test opens the dialog, takes its current page as the
// General panel, and changes the application's record or options directly to see how the panel
// answers.
class GenericPanelTest : public MainDialogTest {
protected:
    // The prompt is set through a free function and outlives the test body, while the lambdas
    // given to it capture the test's locals by reference. Resetting it here keeps a later test
    // from calling into a dead frame.
    ~GenericPanelTest() override { PdSetSecurePrintPrompt({}); }

    // The record holding the three settings a preset tests first.
    void Hold(int duplex, int layout) {
        // Writes straight into the application's record, without the panel being told, so a test
        // calls RefreshPanel afterwards. N-up and fold get the values that 1-sided and 2-sided
        // need, which leaves duplex and layout to decide the match.
        PdCoreData& record = app.GetCoreData();
        record.Member<DtDuplex>().Set(PdEnumOfNumber<PdDuplex_e>(duplex));
        record.Member<DtLayout>().Set(PdEnumOfNumber<PdLayout_e>(layout));
        record.Member<DtNUpCount>().Set(PdNUpCount_e::k1);
        record.Member<DtFold>().Set(PdFold_e::kNone);
    }
    // The order is simplex, duplex, booklet, so {false, true, false} means that the 2-sided button
    // alone is selected.
    static std::vector<bool> Selected(GenericPanel* general) {
        return {general->GetSimplexButton()->IsSelected(), general->GetDuplexButton()->IsSelected(),
                general->GetBookletButton()->IsSelected()};
    }
    // Null when the dialog does not open or when another page is current, since the dynamic_cast
    // then fails; each test therefore asserts the result before using it.
    GenericPanel* OpenGeneral() {
        MainDialog* const dialog = Open();
        if (dialog == nullptr) return nullptr;
        return dynamic_cast<GenericPanel*>(dialog->GetCurrentPanel());
    }
    // Reduces a list to its ids in list order and checks on the way that each entry names the
    // General panel. The check is an EXPECT because an ASSERT returns without a value and cannot
    // be used in a function that returns one.
    static std::vector<unsigned long> Ids(std::list<PanelFeatureEntry> const& features) {
        std::vector<unsigned long> ids;
        for (PanelFeatureEntry const& entry : features) {
            EXPECT_EQ(entry.panelName, PdPanelName::kGeneric);
            ids.push_back(entry.featureId);
        }
        return ids;
    }
};

TEST_F(GenericPanelTest, OpensFirstWithItsGroupsNoticeAndButtonsTitled) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr) << "the General page is current";
    EXPECT_EQ(general->GetPanelKey(), "GENERIC");
    ASSERT_NE(general->GetGeneralGroup(), nullptr);
    EXPECT_EQ(general->GetGeneralGroup()->GetLabel(), "General");
    ASSERT_NE(general->GetQuickPrintGroup(), nullptr);
    EXPECT_EQ(general->GetQuickPrintGroup()->GetLabel(), "Quick Print");
    ASSERT_NE(general->GetCustomControlsPanel(), nullptr);
    struct Button {
        PdCcBitmapButton* button;
        unsigned long textId;
    };
    // Each button is paired with the id of its text, and the expected label is looked up through
    // the application, so the check follows the language in use. The separate test for an empty
    // label catches a text that is missing on both sides.
    for (Button const& b :
         {Button{general->GetSimplexButton(), 649}, Button{general->GetDuplexButton(), 650},
          Button{general->GetBookletButton(), 651}}) {
        ASSERT_NE(b.button, nullptr) << b.textId;
        EXPECT_EQ(b.button->GetLabel(), app.LocalizeFeature(b.textId));
        EXPECT_FALSE(b.button->GetLabel().empty());
        EXPECT_EQ(b.button->GetSize().GetHeight(), 150) << b.textId;
    }

    wxStaticText* const notice = general->GetEnvelopeNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetLabel(), "Envelope Only");
    EXPECT_EQ(notice->GetForegroundColour(), wxColour(255, 128, 0));
    EXPECT_EQ(notice->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // The expected size is taken from the panel's own font and not fixed in pixels: a base height
    // of 12 asks for a notice of 36.
    int const base = general->GetFont().GetPixelSize().GetHeight();
    EXPECT_EQ(notice->GetFont().GetPixelSize().GetHeight(), base * 3);
    // Bound again, as every rebuild of the area does: the size stays three times the base.
    general->BindFeature(GenericPanel::kEnvelopeNoticeId, nullptr, {});
    EXPECT_EQ(notice->GetFont().GetPixelSize().GetHeight(), base * 3);
    guitest::SaveScreenshot("generic-panel", general);
}

TEST_F(GenericPanelTest, ListsItsQuickSettingsForTheAreaAndItsOwnWindowsAlways) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    // The panel's own windows, after the quick settings.
    std::vector<unsigned long> const own{GenericPanel::kEnvelopeNoticeId,
                                         GenericPanel::kQuickPrintGroupId};
    // The vectors are compared element by element, so the order counts as well as the content:
    // seven quick settings first, then the two windows of the panel.
    std::vector<unsigned long> const all{PdFeatureIdOf<DtPageSize>(),
                                         PdFeatureIdOf<DtOrientation>(),
                                         PdFeatureIdOf<DtInputSlot>(),
                                         PdFeatureIdOf<DtStaple>(),
                                         PdFeatureIdOf<DtPunch>(),
                                         PdFeatureIdOf<DtColorMode>(),
                                         PdFeatureIdOf<DtNumCopies>(),
                                         own[0],
                                         own[1]};
    // Checked before the custom list, because that list is expected to equal the defaults while
    // the store is empty.
    EXPECT_EQ(Ids(general->GetDefaultFeatures()), all);
    std::list<PanelFeatureEntry> custom;
    general->GetCustomFeatures(custom);
    EXPECT_EQ(Ids(custom), all) << "nothing stored: the defaults";

    struct Case {
        PanelFeatureListFlags_e request;
        std::vector<unsigned long> ids;
    };
    // The four requests fall into two groups: without customizable features the panel lists its
    // own two windows, and the other two requests list all nine entries.
    Case const kCases[] = {
        {kPanelFeaturesNone, own},
        {kPanelFeaturesCustomizable, all},
        {kPanelFeaturesBound, own},
        {kPanelFeaturesAll, all},
    };
    for (Case const& c : kCases) {
        std::list<PanelFeatureEntry> listed;
        general->GetPanelFeatures(listed, c.request);
        EXPECT_EQ(Ids(listed), c.ids) << "request " << c.request;
    }

    // Asks the panel for a new list on every call, so the same lambda serves before and after the
    // option changes. If the notice is not listed it records a failure; the false it returns would
    // otherwise satisfy the first check below unnoticed.
    auto envelopeShown = [&] {
        std::list<PanelFeatureEntry> features;
        general->GetPanelFeatures(features, kPanelFeaturesCustomizable);
        for (PanelFeatureEntry const& entry : features)
            if (entry.featureId == GenericPanel::kEnvelopeNoticeId) return entry.shown;
        ADD_FAILURE() << "no envelope notice";
        return false;
    };
    EXPECT_FALSE(envelopeShown()) << "listed, not shown, without the fusing unit";
    // The option is changed without refreshing or rebuilding the panel, so the flag has to be
    // worked out from the installed options at the time of the request.
    app.GetInstallableOptions().Member<DtEnvelopeFusingUnit>().Set(
        PdEnvelopeFusingUnit_e::kInstalled);
    EXPECT_TRUE(envelopeShown());
}

TEST_F(GenericPanelTest, MakesEachQuickSettingOnTheAreaWithItsSelfExplainingLabel) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    wxPanel* const area = general->GetCustomControlsPanel();
    ASSERT_NE(area, nullptr);
    struct Case {
        unsigned long featureId;
        wxClassInfo const* control;
    };
    // The expected control class of each quick setting. IsKindOf also accepts a derived class, so
    // a control may be specialised further without a change to this table.
    Case const cases[] = {
        {PdFeatureIdOf<DtPageSize>(), wxCLASSINFO(PdCcPageSizeStaticText)},
        {PdFeatureIdOf<DtOrientation>(), wxCLASSINFO(PdCcStaticText)},
        {PdFeatureIdOf<DtInputSlot>(), wxCLASSINFO(PdCcChoice)},
        {PdFeatureIdOf<DtStaple>(), wxCLASSINFO(PdCcChoice)},
        {PdFeatureIdOf<DtPunch>(), wxCLASSINFO(PdCcChoice)},
        {PdFeatureIdOf<DtColorMode>(), wxCLASSINFO(PdCcChoice)},
        {PdFeatureIdOf<DtNumCopies>(), wxCLASSINFO(PdCcSpinCtrl)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.featureId);
        // An empty PanelControlData would be dereferenced by the checks that follow, hence the
        // ASSERTs on control and label.
        PanelControlData const data = PdSizedCopy(general->BindFeature(c.featureId, area, {}));
        ASSERT_NE(data.control, nullptr);
        EXPECT_TRUE(data.control->IsKindOf(c.control))
            << data.control->GetClassInfo()->GetClassName();
        EXPECT_EQ(data.control->GetParent(), area);
        ASSERT_NE(data.label, nullptr);
        EXPECT_EQ(data.label->GetParent(), area);
        // The label text is found in two steps, from the feature id to its label id and from there
        // to the localized text, so the panel must use the label that the application assigns to
        // the feature.
        EXPECT_EQ(
            data.label->GetLabel(),
            app.LocalizeFeature(static_cast<unsigned long>(app.GetFeatureLabelId(c.featureId))));
        EXPECT_FALSE(data.label->GetLabel().empty());
        // Sizer items are the area's to place; nothing places them here.
        for (wxSizerItem* item : data.extraItems) delete item;
    }

    // Bound a second time to look at the value: the new spin control must already show the number
    // of copies in the record. The static_cast relies on the loop above having established the
    // control's class for this feature.
    PanelControlData const copies =
        PdSizedCopy(general->BindFeature(PdFeatureIdOf<DtNumCopies>(), area, {}));
    ASSERT_NE(copies.control, nullptr);
    EXPECT_EQ(static_cast<PdCcSpinCtrl*>(copies.control)->GetValue(),
              static_cast<int>(app.GetCoreData().Member<DtNumCopies>().Val()));
    for (wxSizerItem* item : copies.extraItems) delete item;

    struct Own {
        unsigned long featureId;
        wxWindow* window;
    };
    // These two windows exist before they are bound, so binding hands back the same pointers, and
    // without a label, even though the area is passed as parent.
    for (Own const& own : {Own{GenericPanel::kQuickPrintGroupId, general->GetQuickPrintGroup()},
                           Own{GenericPanel::kEnvelopeNoticeId, general->GetEnvelopeNotice()}}) {
        PanelControlData const data = PdSizedCopy(general->BindFeature(own.featureId, area, {}));
        EXPECT_EQ(data.control, own.window) << "the panel's own window whatever the parent";
        EXPECT_EQ(data.label, nullptr);
    }
    // Ids the panel has no control for give a null control instead of a failure. Duplex is a real
    // setting, but it is not among the features this panel lists.
    for (unsigned long const none :
         {0UL, 3UL, static_cast<unsigned long>(PdFeatureIdOf<DtDuplex>())})
        EXPECT_EQ(PdSizedCopy(general->BindFeature(none, area, {})).control, nullptr) << none;
}

TEST_F(GenericPanelTest, SelectsAndFocusesTheButtonOfThePresetTheRecordHolds) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    // 2-sided without a layout matches the duplex preset alone.
    Hold(1, 0);
    general->RefreshPanel(false);
    EXPECT_EQ(Selected(general), (std::vector<bool>{false, true, false}));
    // The focus can arrive only after events have been processed, so the result is polled and not
    // read at once.
    general->FocusCurrentQuickPrintButton();
    EXPECT_TRUE(guitest::WaitUntil([&] { return general->GetDuplexButton()->HasFocus(); }));

    Hold(1, 2);  // without finishing a booklet is layout and duplex alone
    general->RefreshPanel(false);
    EXPECT_EQ(Selected(general), (std::vector<bool>{false, false, true}));
    // Hold sets N-up back to one page, so the two-page value has to be written after it; in the
    // other order the simplex button would be selected.
    Hold(0, 0);
    app.GetCoreData().Member<DtNUpCount>().Set(PdNUpCount_e::k2);
    general->RefreshPanel(false);
    EXPECT_EQ(Selected(general), (std::vector<bool>{false, false, false})) << "N-up is none";

    // Changing the launch flags does not by itself touch the buttons here; UpdateQuickPrintButtons
    // is called after each change to bring their enabled state in line.
    app.SetLaunchFlags(kLaunchReadOnly);
    general->UpdateQuickPrintButtons();
    for (wxWindow* button : {static_cast<wxWindow*>(general->GetSimplexButton()),
                             static_cast<wxWindow*>(general->GetDuplexButton()),
                             static_cast<wxWindow*>(general->GetBookletButton())})
        EXPECT_FALSE(button->IsEnabled()) << "read-only";
    app.SetLaunchFlags(kLaunchNone);
    general->UpdateQuickPrintButtons();
    EXPECT_TRUE(general->GetBookletButton()->IsEnabled());
}

TEST_F(GenericPanelTest, AClickAppliesItsPresetAndEndsTheDialogConfirmed) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    // Starts from 2-sided, so the 1-sided value found after the click must come from the click and
    // cannot be left over from the start.
    Hold(1, 0);
    int prompts = 0;
    // Counts its calls, which shows that a job without secure print ends the dialog without asking
    // for anything.
    PdSetSecurePrintPrompt([&](wxWindow*) {
        ++prompts;
        return PdSecurePrintAnswer{};
    });
    guitest::Click(general->GetSimplexButton());
    // The headless side counts exit requests; waiting for the first one also makes sure the preset
    // has been applied before the record is read.
    ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == 1; }));
    EXPECT_EQ(app.GetCoreData().Member<DtDuplex>().Enum(), PdDuplex_e::kFalse);
    EXPECT_EQ(prompts, 0) << "not secure print";
}

TEST_F(GenericPanelTest, AQuickPrintOfASecureJobAsksForItsPasswordFirst) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    // Secure output together with an empty password is the state in which the click has to ask
    // first.
    app.GetCoreData().Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    app.GetCoreData().Member<DtWaitModePassword>().SetVal("");
    PdSecurePrintAnswer answer;
    int prompts = 0;
    // The answer is captured by reference, so assigning to it later changes what the next prompt
    // returns. Its default value stands for a cancelled prompt.
    PdSetSecurePrintPrompt([&](wxWindow*) {
        ++prompts;
        return answer;
    });
    guitest::Click(general->GetDuplexButton());
    ASSERT_TRUE(guitest::WaitUntil([&] { return prompts == 1; }));
    // Once the prompt has returned, pending events are allowed to run out. Without this, an exit
    // request still on its way would be missed and the zero below would prove nothing.
    guitest::WaitForIdle();
    EXPECT_EQ(ui.GetExitRequests(), 0) << "a cancelled prompt keeps the dialog open";
    EXPECT_TRUE(general->IsShownOnScreen());

    // The same button is clicked again, now with a confirmed answer, so the earlier cancel must
    // not have disabled it or left it waiting. The prompt count reaches 2, one for each click.
    answer = PdSecurePrintAnswer{true, "ident123456", "password99"};
    guitest::Click(general->GetDuplexButton());
    ASSERT_TRUE(guitest::WaitUntil([&] { return ui.GetExitRequests() == 1; }));
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(app.GetCoreData().Member<DtDuplex>().Enum(), PdDuplex_e::kTrue);
}

TEST_F(GenericPanelTest, StoredCustomFeaturesLoadWhereUsableAndSaveOnlyWhenNotTheDefaults) {
    GenericPanel* const general = OpenGeneral();
    ASSERT_NE(general, nullptr);
    TvSharedPointer<PdConfigFile> const config = app.GetConfig(0);
    ASSERT_NE(config.Get(), nullptr);
    // Writes the same three keys as SaveCustomFeatures, but takes the count separately from the
    // entries and lets the first index be chosen, so a test can store a count that does not fit
    // what is there. Entries of earlier calls stay unless their index is written again.
    auto store = [&](long count, std::vector<std::pair<long, wxString>> const& entries,
                     unsigned long first = 0) {
        config->Write(count, gc_pdCustomPanelConfigKeys[0], kPdNoConfigIndex, kPdNoConfigIndex);
        unsigned long index = first;
        for (auto const& [id, name] : entries) {
            config->Write(id, gc_pdCustomPanelConfigKeys[1], kPdNoConfigIndex, index);
            config->Write(TvBase64Encode(name.utf8_string()), gc_pdCustomPanelConfigKeys[2],
                          kPdNoConfigIndex, index, true);
            ++index;
        }
    };
    // Runs a full load and returns id and panel name in list order; the shown flag is left out and
    // checked on its own further down.
    auto loaded = [&] {
        general->LoadCustomFeatures();
        std::list<PanelFeatureEntry> features;
        general->GetCustomFeatures(features);
        std::vector<std::pair<unsigned long, wxString>> ids;
        for (PanelFeatureEntry const& entry : features)
            ids.emplace_back(entry.featureId, entry.panelName);
        return ids;
    };
    using Loaded = std::vector<std::pair<unsigned long, wxString>>;
    // The fallback cases compare the number of entries with this one.
    std::size_t const defaults = general->GetDefaultFeatures().size();

    // Both entries are within the count and name a known panel. Id 10 is in range and 9999 lies
    // past the last feature id, so a list of one entry replaces the defaults.
    store(2, {{10, PdPanelName::kGeneric}, {9999, PdPanelName::kGeneric}});
    EXPECT_EQ(loaded(), (Loaded{{10, PdPanelName::kGeneric}}))
        << "an id past the settings is skipped";
    // Each entry fails for a different reason: the first names a panel the host does not have, the
    // second has id 0, below the smallest accepted id. With nothing left, the load keeps the
    // defaults.
    store(2, {{46, "NoSuchPanel"}, {0, PdPanelName::kGeneric}});
    EXPECT_EQ(loaded().size(), defaults) << "nothing usable: the defaults";
    store(0, {});
    EXPECT_EQ(loaded().size(), defaults);
    // A damaged count reads at most 1,024 entries.
    store(2000000000, {{47, PdPanelName::kGeneric}});
    // Index 1500 lies beyond the 1,024 entries that are read, so id 270 must not appear. Index 1
    // still holds id 0 from the earlier call and is skipped, which leaves id 47 at index 0.
    store(2000000000, {{270, PdPanelName::kGeneric}}, 1500);
    EXPECT_EQ(loaded(), (Loaded{{47, PdPanelName::kGeneric}}));

    // Differs from the defaults, so it is written. The entries belong to two different panels, and
    // the second is marked as not shown to see what becomes of the flag.
    general->SetCustomFeatures(
        {{PdPanelName::kGeneric, 54, true}, {PdPanelName::kLayout, 22, false}});
    general->SaveCustomFeatures();
    EXPECT_EQ(config->Read(0L, gc_pdCustomPanelConfigKeys[0], kPdNoConfigIndex, kPdNoConfigIndex),
              2);
    EXPECT_EQ(loaded(), (Loaded{{54, PdPanelName::kGeneric}, {22, PdPanelName::kLayout}}));
    std::list<PanelFeatureEntry> reloaded;
    general->GetCustomFeatures(reloaded);
    EXPECT_TRUE(reloaded.back().shown) << "the shown flag is not stored: read back as shown";

    // Saving the defaults must also remove the two entries written just before. The check covers
    // both forms of a key: index 0 for an entry and no index for the count.
    general->SetCustomFeatures(general->GetDefaultFeatures());
    general->SaveCustomFeatures();
    for (PdConfigKey const& key : gc_pdCustomPanelConfigKeys)
        EXPECT_FALSE(config->HasEntry(key, kPdNoConfigIndex, 0) ||
                     config->HasEntry(key, kPdNoConfigIndex, kPdNoConfigIndex))
            << "the defaults store nothing";
}

}  // namespace
