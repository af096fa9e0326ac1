#include "wxUI/panels/generic_panel.h"

#include <algorithm>
#include <array>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/page_size_text.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/controls/window_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(GenericPanel, Base4Panels);

namespace {

constexpr std::array<unsigned long, 7> kQuickSettingIds = {
    PdFeatureIdOf<DtPageSize>(),  PdFeatureIdOf<DtOrientation>(), PdFeatureIdOf<DtInputSlot>(),
    PdFeatureIdOf<DtStaple>(),    PdFeatureIdOf<DtPunch>(),       PdFeatureIdOf<DtColorMode>(),
    PdFeatureIdOf<DtNumCopies>(),
};
constexpr std::array<unsigned long, 2> kOwnWindowIds = {GenericPanel::kEnvelopeNoticeId,
                                                        GenericPanel::kQuickPrintGroupId};

constexpr unsigned long kCopiesUnitTextId = 1825;
constexpr unsigned long kGeneralGroupTextId = 1679;
constexpr unsigned long kEnvelopeNoticeTextId = 1761;
constexpr unsigned long kQuickPrintGroupTextId = 648;

struct QuickPrintButtonLayout {
    char const* name;
    unsigned long textId;
    PdCcBitmapButton* GenericPanel::*member;
};

// Icons sit left of the quick settings, centred on them.
PdIconPlacement const kQuickSettingIconPlacement =
    PdIconPlacement(kConstraintIconLeft) | PdIconPlacement(kConstraintIconCentred);

template <typename C>
PanelBindOptions<C> QuickSettingOptions(Base4Panels* panel) {
    PanelBindOptions<C> options;
    options.panel = panel;
    options.otherParentPlacement = kQuickSettingIconPlacement;
    options.ownPlacement = kQuickSettingIconPlacement;
    return options;
}

// The paper of the dialog as text: it follows the page size through its own listener and shows
// and hides with the setting.
PanelControlData BindPageSizeText(Base4Panels* panel, wxString const& featureName,
                                  PdCoreDataMember const& member, wxWindow* otherParent) {
    PrinterDriverApp* const app = panel->GetApp();
    PdDataTrait const& setting = member.trait(app->GetCoreData());
    wxWindow* const parent = otherParent != nullptr ? otherParent : panel;
    auto* text = new PdCcPageSizeStaticText;
    text->Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                 "staticText");
    PanelControlData data;
    data.control = text;
    data.label = GetOrCreatePanelLabel(panel, featureName, otherParent);
    data.sizerFlags = GetDefaultSizerFlags<PdCcStaticText>();
    if (data.label != nullptr)
        app->LocalizeWindow(data.label, PdBoundSetting::Record(member).GetLabelId());
    text->SetOptionText(gc_dfPageSize, app, 0);
    std::list<wxWindow*> windows{text};
    if (data.label != nullptr) windows.push_back(data.label);
    panel->BindWindowsToFeatures({setting}, windows);
    if (PdCcConstraintIcon* icon = AttachConstraintIcon(QuickSettingOptions<PdCcStaticText>(panel),
                                                        text, setting, otherParent))
        data.AddWindow(icon);
    return data;
}

}  // namespace

wxString const& GenericPanel::GetPanelKey() const {
    static wxString const s_key = "GENERIC";
    return s_key;
}

void GenericPanel::GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                                    PdPanelFeatureListFlags request) {
    AppendPanelFeatures(features, request, kQuickSettingIds, kPanelFeaturesCustomizable);
    AppendPanelFeatures(features, request, kOwnWindowIds, kPanelFeaturesAll);
    for (PanelFeatureEntry& entry : features)
        if (entry.featureId == kEnvelopeNoticeId && entry.panelName == "GenericPanel") {
            PrinterDriverApp* const app = GetApp();
            entry.shown =
                app != nullptr && PdBoundSetting::Of<DtEnvelopeFusingUnit>().GetNumber(*app) == 1;
        }
}

PanelControlData GenericPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                           std::list<PanelFeatureEntry> const&) {
    PanelControlData data;
    if (featureId == kQuickPrintGroupId) {
        if (m_pQuickPrintGroup == nullptr) {
            m_pQuickPrintGroup = static_cast<wxStaticBox*>(
                TvCcFindWindow("GENERIC_GRP_QUICKPRINTBUTTONS", this, wxCLASSINFO(wxStaticBox)));
            if (m_pQuickPrintGroup != nullptr && GetApp() != nullptr)
                GetApp()->LocalizeWindow(m_pQuickPrintGroup, kQuickPrintGroupTextId);
        }
        data.control = m_pQuickPrintGroup;
        data.sizerFlags = wxSizerFlags(0);
        return data;
    }
    if (featureId == kEnvelopeNoticeId) {
        if (m_pEnvelopeNotice == nullptr) {
            m_pEnvelopeNotice = static_cast<wxStaticText*>(
                TvCcFindWindow("GENERIC_LBL_ENVELOPEONLY", this, wxCLASSINFO(wxStaticText)));
            if (m_pEnvelopeNotice != nullptr) {
                if (GetApp() != nullptr)
                    GetApp()->LocalizeWindow(m_pEnvelopeNotice, kEnvelopeNoticeTextId);
                wxFont font = m_pEnvelopeNotice->GetFont();
                font.SetPixelSize(wxSize(0, font.GetPixelSize().GetHeight() * 300 / 100));
                font.SetWeight(wxFONTWEIGHT_BOLD);
                m_pEnvelopeNotice->SetFont(font);
                m_pEnvelopeNotice->SetForegroundColour(wxColour(255, 128, 0));
            }
        }
        data.control = m_pEnvelopeNotice;
        data.sizerFlags = wxSizerFlags(0);
        return data;
    }
    if (std::find(kQuickSettingIds.begin(), kQuickSettingIds.end(), featureId) ==
        kQuickSettingIds.end())
        return data;
    data = BindQuickSetting(featureId, otherParent);
    PrinterDriverApp* const app = GetApp();
    if (otherParent != nullptr && data.label != nullptr && app != nullptr) {
        long const labelId = app->GetFeatureLabelId(featureId);
        if (labelId != -1) app->LocalizeWindow(data.label, static_cast<unsigned long>(labelId));
    }
    if (featureId == PdFeatureIdOf<DtPageSize>() || featureId == PdFeatureIdOf<DtOrientation>())
        ConnectBindingDefault(data);
    return data;
}

PanelControlData GenericPanel::BindQuickSetting(unsigned long featureId, wxWindow* otherParent) {
    PrinterDriverApp* const app = GetApp();
    PdCoreDataMember const* const member = PdFindFeatureMember(featureId);
    if (app == nullptr || member == nullptr) return {};
    wxString const name = wxString::FromUTF8(member->name).Upper();
    PdDataTrait const& setting = member->trait(app->GetCoreData());
    if (featureId == PdFeatureIdOf<DtPageSize>())
        return BindPageSizeText(this, name, *member, otherParent);
    if (featureId == PdFeatureIdOf<DtOrientation>()) {
        if (!app->IsVaskMode())
            return BindPanelFeature(QuickSettingOptions<PdCcStaticText>(this), name, setting,
                                    otherParent);
        PanelControlData data =
            BindPanelFeature(QuickSettingOptions<PdCcRadioPanel>(this), name, setting, otherParent);
        if (data.control != nullptr && otherParent != nullptr)
            data.control->SetMinSize(wxSize(200, -1));
        return data;
    }
    if (featureId == PdFeatureIdOf<DtNumCopies>()) {
        PanelBindOptions<PdCcSpinCtrl> copies = QuickSettingOptions<PdCcSpinCtrl>(this);
        copies.millimetres = PdSpinUnitSpec{kCopiesUnitTextId, 1, 0, 0};
        return BindPanelFeature(copies, name, setting, otherParent);
    }
    return BindPanelFeature(QuickSettingOptions<PdCcChoice>(this), name, setting, otherParent);
}

void GenericPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    m_pGeneralGroup = static_cast<wxStaticBox*>(
        TvCcFindWindow("GENERIC_GRP_GENERIC", this, wxCLASSINFO(wxStaticBox)));
    if (m_pGeneralGroup != nullptr && app != nullptr)
        app->LocalizeWindow(m_pGeneralGroup, kGeneralGroupTextId);
    static QuickPrintButtonLayout const s_buttons[] = {
        {"GENERIC_BTN_SIMPLEX", 649, &GenericPanel::m_pSimplexButton},
        {"GENERIC_BTN_DUPLEX", 650, &GenericPanel::m_pDuplexButton},
        {"GENERIC_BTN_BOOKLET", 651, &GenericPanel::m_pBookletButton},
    };
    for (QuickPrintButtonLayout const& button : s_buttons) {
        auto* const window = static_cast<PdCcBitmapButton*>(
            TvCcFindWindow(button.name, this, wxCLASSINFO(PdCcBitmapButton)));
        this->*button.member = window;
        if (window == nullptr) continue;
        if (app != nullptr) app->LocalizeWindow(window, button.textId);
        window->Bind(wxEVT_ERASE_BACKGROUND, &Base4Panels::OnEraseBackground,
                     static_cast<Base4Panels*>(this));
    }
    if (m_pSimplexButton != nullptr)
        m_pSimplexButton->Bind(wxEVT_BUTTON, &GenericPanel::OnSimplexButton, this);
    if (m_pDuplexButton != nullptr)
        m_pDuplexButton->Bind(wxEVT_BUTTON, &GenericPanel::OnDuplexButton, this);
    if (m_pBookletButton != nullptr)
        m_pBookletButton->Bind(wxEVT_BUTTON, &GenericPanel::OnBookletButton, this);
    Bind(wxEVT_SIZE, &GenericPanel::OnSize, this);
    ConnectQuickPrintPreviews();
    UpdateQuickPrintButtons();
    m_pCustomControlsPanel = static_cast<wxPanel*>(
        TvCcFindWindow("GENERIC_PNL_CUSTOMCONTROLS", this, wxCLASSINFO(wxPanel)));
    m_defaultFeatures.clear();
    GetPanelFeatures(m_defaultFeatures, kPanelFeaturesCustomizable);
    LoadCustomFeatures();
}
