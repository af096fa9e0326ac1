/*
 * Supplies the General page with its table of rows, the binders for its two own windows and its
 * one-time setup. The table feeds both the list of features the page offers and the binding of
 * each one: settings go through the base class, while the quick-print group and the envelope
 * notice are looked up on the page and kept in members. Initialize finds the remaining windows by
 * name, connects their events, then takes the default features from the table before loading the
 * user's own list. The user area is filled later from those lists, and needs the group and the
 * notice bound by then.
 */
#include "wxUI/panels/general/generic_panel.h"

#include "app/listeners.h"
#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "core/model/feature_id.h"
#include "core/model/installed_option_traits.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/page_rows.h"
#include "wxUI/binding/page_size_text.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/panel_names.h"

// The toolkit's run-time class information lets the panel be created from its class name, which
// requires the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(GenericPanel, Base4Panels);

namespace {

// Ties a window name and its caption to the field that receives the found button, so that one loop
// in Initialize can fill three different members.
struct QuickPrintButtonLayout {
    char const* name;
    PdL10nId textId;
    PdCcBitmapButton* GenericPanel::*member;
};

}  // namespace

namespace {

constexpr PdSpinUnits kCopiesUnits = PdCountUnits(L10N_LBL_COPIESUNIT);

// Shared form of the quick settings: each gets the same icon placement and is listed only for the
// user area.
template <typename Dt>
constexpr PdPanelRow Quick(PdPanelControl control) {
    return PdRow<Dt>(control).Icons(kIconLeftCentred).Lists(kPanelFeaturesCustomizable);
}

}  // namespace

std::span<PdPanelRow const> GenericPanel::GetPanelRows() const {
    // Static because the returned span only refers to the rows and must stay valid after the call.
    // The order matters too: the default features come from this table, and rows that do not fit
    // the area are dropped from the end, so copies would go before page size.
    static constexpr PdPanelRow s_rows[] = {
        Quick<DtPageSize>(PdPanelControl::kStaticText).Composite(PdBindPageSizeText),
        Quick<DtOrientation>(PdPanelControl::kStaticText).Composite(PdBindOrientation),
        Quick<DtInputSlot>(PdPanelControl::kChoice),
        Quick<DtStaple>(PdPanelControl::kChoice),
        Quick<DtPunch>(PdPanelControl::kChoice),
        Quick<DtColorMode>(PdPanelControl::kChoice),
        Quick<DtNumCopies>(PdPanelControl::kSpin).Units(kCopiesUnits),
        PdRowOfId(kEnvelopeNoticeId, BindEnvelopeNotice),
        PdRowOfId(kQuickPrintGroupId, BindQuickPrintGroup),
    };
    return s_rows;
}

void GenericPanel::GetPanelFeatures(std::list<PanelFeatureEntry>& features,
                                    PdPanelFeatureListFlags request) {
    // The notice and the quick-print group answer every request, none included; the quick
    // settings only the area's.
    Base4Panels::GetPanelFeatures(features, request | kPanelFeaturesBound);
    // The list may already hold other panels' entries, as GetAvailableCustomFeatures passes one
    // list through them all, so the id counts only together with this panel's name.
    for (PanelFeatureEntry& entry : features)
        if (entry.featureId == kEnvelopeNoticeId && entry.panelName == PdPanelName::kGeneric) {
            PrinterDriverApp* const app = GetApp();
            // Without an application the notice counts as not shown. PlaceCustomControls makes the
            // same fusing unit test when it shows the window, so the two must agree.
            entry.shown =
                app != nullptr && PdBoundSetting::Of<DtEnvelopeFusingUnit>().GetNumber(*app) ==
                                      PdNumberOf(PdEnvelopeFusingUnit_e::kInstalled);
        }
}

// The box already exists on the page, so the parent asked for is ignored. The cast holds because
// only this class's table names the binder. BuildCustomControls returns early while the group or
// the notice is still null.
PanelControlData GenericPanel::BindQuickPrintGroup(Base4Panels& panel, PdPanelRow const&,
                                                   wxWindow*) {
    auto& self = static_cast<GenericPanel&>(panel);
    if (self.m_pQuickPrintGroup == nullptr) {
        self.m_pQuickPrintGroup = static_cast<wxStaticBox*>(
            TvCcFindWindow("GENERIC_GRP_QUICKPRINTBUTTONS", &self, wxCLASSINFO(wxStaticBox)));
        if (self.m_pQuickPrintGroup != nullptr)
            self.GetApp()->LocalizeWindow(self.m_pQuickPrintGroup,
                                          L10N_GENERIC_GRP_QUICKPRINTBUTTONS);
    }
    PanelControlData data;
    data.control = self.m_pQuickPrintGroup;
    data.sizerFlags = wxSizerFlags(0);
    return data;
}

PanelControlData GenericPanel::BindEnvelopeNotice(Base4Panels& panel, PdPanelRow const&,
                                                  wxWindow*) {
    auto& self = static_cast<GenericPanel&>(panel);
    // The set-up must run once per window: the font is scaled from its current size, so a second
    // pass would turn 12 pixels into 36 and then 108.
    if (self.m_pEnvelopeNotice == nullptr) {
        self.m_pEnvelopeNotice = static_cast<wxStaticText*>(
            TvCcFindWindow("GENERIC_LBL_ENVELOPEONLY", &self, wxCLASSINFO(wxStaticText)));
        if (wxStaticText* notice = self.m_pEnvelopeNotice) {
            self.GetApp()->LocalizeWindow(notice, L10N_GENERIC_LBL_ENVELOPEONLY);
            wxFont font = notice->GetFont();
            // Three times the pixel height, for example 13 * 300 / 100 = 39; a width of 0 leaves
            // the toolkit to choose the matching one.
            font.SetPixelSize(wxSize(0, font.GetPixelSize().GetHeight() * 300 / 100));
            font.SetWeight(wxFONTWEIGHT_BOLD);
            notice->SetFont(font);
            // The toolkit measures a label in a new font only once its window shows: till then
            // the notice would take the room of its old font, and the rows fitted beside it push
            // the window past its best size as it shows.
            notice->SetMinSize(notice->GetTextExtent(notice->GetLabel()));
            notice->SetForegroundColour(wxColour(255, 128, 0));
        }
    }
    PanelControlData data;
    data.control = self.m_pEnvelopeNotice;
    data.sizerFlags = wxSizerFlags(0);
    return data;
}

PanelControlData GenericPanel::BindFeature(unsigned long featureId, wxWindow* otherParent,
                                           std::list<PanelFeatureEntry> const& features) {
    // The base call comes first because the extra handler is attached to the control it returns.
    PanelControlData data = Base4Panels::BindFeature(featureId, otherParent, features);
    if (featureId == PdFeatureIdOf<DtPageSize>() || featureId == PdFeatureIdOf<DtOrientation>())
        ConnectBindingDefault(data);
    return data;
}

void GenericPanel::Initialize() {
    Base4Panels::Initialize();
    PrinterDriverApp* const app = GetApp();
    m_pGeneralGroup = static_cast<wxStaticBox*>(
        TvCcFindWindow("GENERIC_GRP_GENERIC", this, wxCLASSINFO(wxStaticBox)));
    if (m_pGeneralGroup != nullptr && app != nullptr)
        app->LocalizeWindow(m_pGeneralGroup, L10N_GENERIC_GRP_GENERIC);
    static QuickPrintButtonLayout const s_buttons[] = {
        {"GENERIC_BTN_SIMPLEX", L10N_GENERIC_BTN_SIMPLEX, &GenericPanel::m_pSimplexButton},
        {"GENERIC_BTN_DUPLEX", L10N_GENERIC_BTN_DUPLEX, &GenericPanel::m_pDuplexButton},
        {"GENERIC_BTN_BOOKLET", L10N_GENERIC_BTN_BOOKLET, &GenericPanel::m_pBookletButton},
    };
    for (QuickPrintButtonLayout const& button : s_buttons) {
        auto* const window = static_cast<PdCcBitmapButton*>(
            TvCcFindWindow(button.name, this, wxCLASSINFO(PdCcBitmapButton)));
        // Stored even when null, since later code tests these members before using a button.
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
    // A language switch drops the cached m_heightBeside, so the next GetCustomControlsHeight
    // measures the captions anew.
    if (app != nullptr)
        app->AddLocalizationListener(
            TvSharedPointer<LocalizationListener>(
                new LocalizationMemberListener<GenericPanel, void (GenericPanel::*)(
                                                                 PrinterDriverApp*, unsigned long)>(
                    this, &GenericPanel::OnLanguageChange)),
            false, static_cast<unsigned long>(-1));
    // These work on the buttons, so they follow the lookup loop.
    ConnectQuickPrintPreviews();
    UpdateQuickPrintButtons();
    m_pCustomControlsPanel = static_cast<wxPanel*>(
        TvCcFindWindow("GENERIC_PNL_CUSTOMCONTROLS", this, wxCLASSINFO(wxPanel)));
    // Cleared first because GetPanelFeatures appends. The defaults must be complete before
    // LoadCustomFeatures, which falls back to them when the store holds nothing usable. They
    // include the quick-print group's id, without which PlaceCustomControls would hide that group.
    m_defaultFeatures.clear();
    GetPanelFeatures(m_defaultFeatures, kPanelFeaturesCustomizable);
    LoadCustomFeatures();
    // Registered once both lists exist, as an accessory change alters which of their rows can
    // show.
    if (app != nullptr)
        app->AddSecondaryCoreDataListener(
            PdInstalledOptionTraits(app->GetInstallableOptions()),
            TvSharedPointer<SecondaryCoreDataListener>(
                new SecondaryCoreDataMemberListener<GenericPanel,
                                                    void (GenericPanel::*)(PdUpdateFlags)>(
                    this, &GenericPanel::OnAccessoriesUpdate)));
}
