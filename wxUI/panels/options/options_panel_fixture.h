#pragma once
// The Options panel's tests: the real application in a temporary home, the panel made by its
// class name from the embedded layout, shown as the main dialog shows it, and the ways a user
// drives and reads its rows.

#include <wx/notebook.h>

#include <string>

#include "app/config_file.h"
#include "wxUI/binding/check_box.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/radio_button.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/panels/options/options_panel.h"
#include "wxUI/panels/options/options_rows.h"
#include "wxUI/panels/panel_names.h"
#include "wxUI/panels/testing/panel_fixture.h"

class OptionsPanelTest : public PdPanelTest<OptionsPanel> {
protected:
    enum Page { kDevice = 0, kDriver = 1, kSnmp = 2 };

    void SetUp() override {
        PdPanelTest::SetUp();
        // The SNMPv3 fields are in use: without version 3 they are greyed.
        app.SetPreference(PdAppConfigKey_SnmpVersion, kDeviceSnmpV3);
        app.ClearUndoSteps();
    }

    // The panel made and brought up for the first time, as the main dialog does (its refresh
    // comes before the window shows on screen), then shown.
    OptionsPanel* Open() { return PdPanelTest::Open(Opening::kShown); }
    wxRect HostArea() const override { return wxRect(0, 0, 1000, 1000); }
    wxNotebook* Notebook() const {
        return dynamic_cast<wxNotebook*>(m_panel->FindWindow("OPTIONS_NTB_OPTIONS"));
    }
    // Brings the page up without the page-change event.
    void ShowPage(Page page) {
        Notebook()->ChangeSelection(page);
        EXPECT_TRUE(guitest::WaitForPaint(Notebook()->GetPage(page)));
    }
    static Page PageOf(PdOptionsRow const& row) {
        std::string const name = row.name;
        if (name.rfind("SNMP", 0) == 0) return kSnmp;
        return row.setting().GetKind() == PdBoundSetting::Kind::Option &&
                       name != "SECUREPRINTMANDATORY"
                   ? kDevice
                   : kDriver;
    }
    wxWindow* ControlOf(PdOptionsRow const& row) const {
        return wxWindow::FindWindowByName(PdOptionsRowControlName(row), m_panel);
    }
    wxWindow* ControlOf(char const* name) const { return ControlOf(*PdFindOptionsRow(name)); }

    // What the control shows: a number, or the text of a field.
    static std::string Shown(wxWindow* control, PdPanelControl kind) {
        switch (kind) {
            case PdPanelControl::kChoice: {
                auto* choice = static_cast<PdCcChoice*>(control);
                int const selection = choice->GetSelection();
                return selection == wxNOT_FOUND
                           ? "none"
                           : std::to_string(choice->GetItemValue(static_cast<unsigned>(selection)));
            }
            case PdPanelControl::kCheckBox:
                return static_cast<PdCcCheckBox*>(control)->GetValue() ? "1" : "0";
            case PdPanelControl::kRadio:
                for (wxWindow* child : control->GetChildren())
                    if (auto* button = dynamic_cast<PdCcRadioButton*>(child))
                        if (button->GetValue()) return std::to_string(button->GetOptionValue());
                return "none";
            case PdPanelControl::kText:
                return static_cast<PdCcTextCtrl*>(control)->GetValue().utf8_string();
            case PdPanelControl::kPassword:
                return static_cast<PdCcPasswordCtrl*>(control)->GetValue().utf8_string();
            default:
                return {};
        }
    }
    // What the application holds, in the same form.
    std::string Stored(PdOptionsRow const& row) {
        PdBoundSetting const setting = row.setting();
        return setting.IsText() ? setting.GetText(app) : std::to_string(setting.GetNumber(app));
    }

    // A real click on the radio button of the option.
    static void ClickRadio(wxWindow* panel, unsigned long option) {
        for (wxWindow* child : panel->GetChildren())
            if (auto* button = dynamic_cast<PdCcRadioButton*>(child))
                if (button->GetOptionValue() == option) {
                    guitest::Click(button, wxPoint(6, button->GetSize().y / 2));
                    guitest::WaitForIdle();
                }
    }
    // A user's pick of the item of the value (the event the toolkit sends for a pick).
    static void Pick(wxWindow* control, unsigned long value) {
        auto* choice = static_cast<PdCcChoice*>(control);
        choice->SetSelection(choice->FindIndexByValue(value), true);
    }
    // A real click on the box.
    static void ClickBox(wxWindow* box) {
        guitest::Click(box, wxPoint(8, box->GetSize().y / 2));
        guitest::WaitForIdle();
    }
    // The user's change of the row to the value, on its page: a pick, a click on the box (which
    // turns it over), a click on the option's button, the text typed over the field's, the
    // password typed twice.
    void Enter(PdOptionsRow const& row, std::string const& value) {
        wxWindow* const control = ControlOf(row);
        ShowPage(PageOf(row));
        EXPECT_TRUE(guitest::WaitForPaint(control));
        switch (row.control) {
            case PdPanelControl::kChoice:
                Pick(control, std::stoul(value));
                break;
            case PdPanelControl::kCheckBox:
                ClickBox(control);
                break;
            case PdPanelControl::kRadio:
                ClickRadio(control, std::stoul(value));
                break;
            case PdPanelControl::kText:
                EXPECT_TRUE(guitest::FocusAndSelectAll(control));
                guitest::TypeText(value.c_str());
                break;
            case PdPanelControl::kPassword:
                EnterPassword(control, value.c_str(), value.c_str());
                break;
            default:
                break;
        }
    }
    // Types the password, then (when given) the re-entry, then leaves the control.
    void EnterPassword(wxWindow* control, char const* typed, char const* reentry) {
        auto* password = static_cast<PdCcPasswordCtrl*>(control);
        EXPECT_TRUE(guitest::FocusAndSelectAll(password->GetPasswordField()));
        guitest::TypeText(typed);
        if (reentry != nullptr) {
            wxWindow* const field = password->GetConfirmationField();
            EXPECT_TRUE(guitest::WaitUntil([field] { return field->IsShownOnScreen(); }));
            EXPECT_TRUE(guitest::WaitForPaint(field));
            EXPECT_TRUE(guitest::FocusAndSelectAll(field));
            guitest::TypeText(reentry);
        }
        Leave();
    }
    // The focus goes to the panel's button in the bar, outside the fields.
    void Leave() {
        wxWindow* const away = m_host->GetButton(PdPanelName::kOptions);
        away->SetFocus();
        EXPECT_TRUE(guitest::WaitUntil([away] { return away->HasFocus(); }));
    }
    bool HasKey(int kind, PdConfigKey const& key) {
        TvSharedPointer<PdConfigFile> const config = app.GetConfig(kind);
        return config.Get() != nullptr && config->HasEntry(key, kPdNoConfigIndex, kPdNoConfigIndex);
    }
    bool HasKey(int kind, PdAppConfigKey_e key) {
        return HasKey(kind, gc_pdApplicationConfigKeys[key]);
    }
};
