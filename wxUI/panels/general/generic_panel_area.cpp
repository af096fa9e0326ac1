// The General panel's user area: the chosen features of any panel, each made and bound by the
// panel that offers it, in rows that fit the height the rest of the general group leaves.

#include <wx/gbsizer.h>

#include <algorithm>

#include "app/listeners.h"
#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/binding/panel_host.h"
#include "wxUI/controls/settled_styles.h"
#include "wxUI/controls/window_helpers.h"
#include "wxUI/panels/general/custom_control_row.h"
#include "wxUI/panels/general/custom_controls_fit.h"
#include "wxUI/panels/general/generic_panel.h"
#include "wxUI/panels/general/stacked_columns_sizer.h"

namespace {

constexpr int kCappedQuickPrintHeight = 150;

bool IsSetting(PanelFeatureEntry const& entry) {
    return entry.featureId >= kPdFirstFeatureId && entry.featureId <= kPdLastFeatureId;
}

// Entries whose panel offers them stay; another panel's offer of the id takes an entry's place;
// entries nobody offers leave.
std::list<PanelFeatureEntry> FilterCustomFeatures(std::list<PanelFeatureEntry> working,
                                                  std::list<PanelFeatureEntry> const& available) {
    for (auto entry = working.begin(); entry != working.end();) {
        auto const sameId = [&](PanelFeatureEntry const& a) {
            return a.featureId == entry->featureId;
        };
        if (std::find(available.begin(), available.end(), *entry) != available.end()) {
            ++entry;
        } else if (auto const offer = std::find_if(available.begin(), available.end(), sameId);
                   offer != available.end()) {
            *entry++ = *offer;
        } else {
            entry = working.erase(entry);
        }
    }
    return working;
}

PdDataTrait const* ShownSetting(PrinterDriverApp& app, PanelFeatureEntry const& entry) {
    PdDataTrait const* const setting = PdFindFeatureTrait(app.GetCoreData(), entry.featureId);
    return setting != nullptr && app.GetUiState().IsShown(*setting) ? setting : nullptr;
}

// The settings of the list when it holds some and the rules hide every one of them; else empty.
std::list<PdDataTraitReference> AllHiddenSettings(PrinterDriverApp& app,
                                                  std::list<PanelFeatureEntry> const& features) {
    std::list<PdDataTraitReference> hidden;
    for (PanelFeatureEntry const& entry : features) {
        if (!IsSetting(entry)) continue;
        if (ShownSetting(app, entry) != nullptr) return {};
        if (PdDataTrait const* setting = PdFindFeatureTrait(app.GetCoreData(), entry.featureId))
            hidden.push_back(*setting);
    }
    return hidden;
}

// The height the window's part of the layout needs, however little room it has now: the area
// must not count the room it takes from the quick-print group as its own.
int FullHeight(wxWindow* window) {
    wxSizer* const sizer = window->GetContainingSizer();
    return sizer != nullptr ? sizer->GetMinSize().GetHeight() : window->GetBestSize().GetHeight();
}

// What the group box holds besides the window's part of its layout, the spacers and borders
// between its parts included, given the box's borders: rows that took those as their own room
// would make the page taller than the window, whose least size, set from its layout as it shows,
// then takes it off the display.
int HeightBeside(wxWindow* box, wxWindow* window, int borders) {
    wxSizer* const group = box->GetContainingSizer();
    wxSizer* const part = window != nullptr ? window->GetContainingSizer() : nullptr;
    wxSizerItem* const item = group != nullptr && part != nullptr ? group->GetItem(part) : nullptr;
    if (item == nullptr) return 0;
    // The group's measure refreshes the one of the part it holds.
    int const whole = group->GetMinSize().GetHeight();
    return whole - borders - item->GetMinSizeWithBorder().GetHeight();
}

}  // namespace

std::list<PanelFeatureEntry> GenericPanel::GetAvailableCustomFeatures() const {
    std::list<PanelFeatureEntry> available;
    PdPanelHost* const host = GetMainDialog();
    if (host == nullptr) return available;
    for (PdPanelEntry const* entry : host->GetPanelEntries()) {
        Base4Panels* const panel = entry->panel.get();
        wxWindow* const button = entry->button.get();
        if (panel != nullptr && button != nullptr && button->IsShown())
            panel->GetPanelFeatures(available, kPanelFeaturesCustomizable);
    }
    return available;
}

int GenericPanel::GetCustomControlsHeight(bool capQuickPrint) const {
    if (m_pGeneralGroup == nullptr) return 0;
    int top = 0;
    int other = 0;
    m_pGeneralGroup->GetBordersForSizer(&top, &other);
    top = std::max(top, 0);
    other = std::max(other, 0);
    int height = m_pGeneralGroup->GetClientSize().GetHeight() - top - other;
    if (capQuickPrint && m_pQuickPrintGroup != nullptr && m_pQuickPrintGroup->IsShown()) {
        int const group = FullHeight(m_pQuickPrintGroup);
        height += group - std::min(group, kCappedQuickPrintHeight);
    }
    if (!m_heightBeside)
        m_heightBeside = HeightBeside(m_pGeneralGroup, m_pCustomControlsPanel, top + other);
    return height - *m_heightBeside;
}

int GenericPanel::GetCustomControlsWidth() const {
    if (m_pGeneralGroup == nullptr) return 0;
    int top = 0;
    int other = 0;
    m_pGeneralGroup->GetBordersForSizer(&top, &other);
    return m_pGeneralGroup->GetClientSize().GetWidth() - 2 * std::max(other, 0);
}

void GenericPanel::OnLanguageChange(PrinterDriverApp*, unsigned long) { m_heightBeside.reset(); }

wxSize GenericPanel::GetCustomControlsRoom() const {
    if (m_pGeneralGroup == nullptr) return wxSize();
    return wxSize(m_pGeneralGroup->GetClientSize().GetWidth(), GetCustomControlsHeight(false));
}

void GenericPanel::BuildCustomControls(std::list<PanelFeatureEntry> const& features, bool preview,
                                       std::list<PanelFeatureEntry>* dropped) {
    PrinterDriverApp* const app = GetApp();
    if (m_pCustomControlsPanel == nullptr || m_pQuickPrintGroup == nullptr ||
        m_pEnvelopeNotice == nullptr || app == nullptr || m_pGeneralGroup == nullptr)
        return;
    auto* grid = dynamic_cast<PdStackedColumnsSizer*>(m_pCustomControlsPanel->GetSizer());
    if (grid == nullptr) {
        grid = new PdStackedColumnsSizer;
        m_pCustomControlsPanel->SetSizer(grid, true);
    }
    if (!preview && &features != &m_customFeatures) {
        m_customFeatures = features.empty() ? m_defaultFeatures : features;
        SaveCustomFeatures();
    }
    std::list<PanelFeatureEntry> const available = GetAvailableCustomFeatures();
    std::list<PanelFeatureEntry> working =
        FilterCustomFeatures(preview ? features : m_customFeatures, available);
    // The user's list stays chosen while the rules hide all its settings: the area shows the
    // panel's own features meanwhile and comes back to the list when one of them shows again.
    std::list<PdDataTraitReference> hiddenChoice;
    if (!preview) hiddenChoice = AllHiddenSettings(*app, working);
    m_bCustomFeaturesHidden = !hiddenChoice.empty();
    if (m_bCustomFeaturesHidden) working = FilterCustomFeatures(m_defaultFeatures, available);

    TearDownCustomControls(grid);
    // The new controls take their look at once, in a shown area too: a ticked check box made
    // before its label draws its mark without margins, and a transition would bring them in,
    // frame by frame, past the width the layout gave it.
    TvCcSettleStyles(m_pCustomControlsPanel);
    std::list<PdDataTraitReference> watched = PlaceCustomControls(grid, working);
    // The quick-print group and the notice may have come or gone.
    m_heightBeside.reset();
    m_fittedRoom = preview ? wxSize() : GetCustomControlsRoom();
    FitCustomControls(grid, preview, dropped);

    if (m_bCustomFeaturesHidden) watched = hiddenChoice;
    if (!watched.empty() && (&features != &m_defaultFeatures || m_bCustomFeaturesHidden))
        m_customListenerId = app->AddSecondaryCoreDataListener(
            watched, TvSharedPointer<SecondaryCoreDataListener>(
                         new SecondaryCoreDataMemberListener<GenericPanel,
                                                             void (GenericPanel::*)(PdUpdateFlags)>(
                             this, &GenericPanel::OnCustomFeaturesUpdate)));
    app->DispatchCoreDataUpdate({}, kCoreDataRefreshOnly, nullptr);
    if (!preview)
        if (PdPanelHost* const host = GetMainDialog()) host->ConnectMouseWheel(this);
}

void GenericPanel::TearDownCustomControls(wxGridBagSizer* grid) {
    grid->Clear(true);
    for (wxWeakRef<wxWindow> const& window : m_customWindows)
        if (window.get() != nullptr && window->GetParent() != nullptr &&
            window->GetParent()->GetName() == "GENERIC_PNL_CUSTOMCONTROLS")
            window->Destroy();
    m_customWindows.clear();
    grid->SetCols(2);
    for (size_t column : {0u, 1u})
        if (grid->IsColGrowable(column)) grid->RemoveGrowableCol(column);
    grid->AddGrowableCol(0, 3);
    grid->AddGrowableCol(1, 1);
    if (m_customListenerId != 0) GetApp()->RemoveListener(m_customListenerId);
    m_customListenerId = 0;
    grid->SetVGap(0);
}

std::list<PdDataTraitReference> GenericPanel::PlaceCustomControls(
    wxGridBagSizer* grid, std::list<PanelFeatureEntry> const& working) {
    PrinterDriverApp* const app = GetApp();
    PdPanelHost* const host = GetMainDialog();
    std::list<PdDataTraitReference> watched;
    bool quickPrintChosen = false;
    bool noticeChosen = false;
    int row = 0;
    for (PanelFeatureEntry const& entry : working) {
        if (entry.featureId == kQuickPrintGroupId) {
            quickPrintChosen = true;
            continue;
        }
        if (entry.featureId == kEnvelopeNoticeId) {
            noticeChosen = PdBoundSetting::Of<DtEnvelopeFusingUnit>().GetNumber(*app) ==
                           PdNumberOf(PdEnvelopeFusingUnit_e::kInstalled);
            continue;
        }
        if (!IsSetting(entry)) continue;
        PdDataTrait const* const setting = ShownSetting(*app, entry);
        if (setting == nullptr || host == nullptr) continue;
        PdPanelEntry const* const owner = host->FindPanelEntry(entry.panelName);
        if (owner == nullptr || owner->panel.get() == nullptr) continue;
        PanelControlData data =
            owner->panel->BindFeature(entry.featureId, m_pCustomControlsPanel, working);
        if (data.control == nullptr) {
            for (wxSizerItem* item : data.extraItems) delete item;
            continue;
        }
        m_customWindows.insert(m_customWindows.end(), data.extraWindows.begin(),
                               data.extraWindows.end());
        wxSizerItem* const item =
            CreateCustomControlRow(data.control, data.label, data.sizerFlags, data.extraItems);
        if (item == nullptr) continue;
        if (wxSizer* const rowSizer = item->GetSizer()) {
            rowSizer->Layout();
            grid->Add(rowSizer, wxGBPosition(row, 0), wxGBSpan(1, 1),
                      item->GetFlag() | kPdRowReserve, item->GetBorder(),
                      new CustomGeneralPanelControlDataObject(entry));
            grid->Add(1, -1, wxGBPosition(row, 1), wxGBSpan(1, 1), 0, 0);
            item->DetachSizer();
            watched.push_back(*setting);
            ++row;
        }
        delete item;
    }
    grid->SetRows(row);
    if (TvCcShow(m_pQuickPrintGroup, quickPrintChosen))
        if (wxSizer* const buttons = m_pQuickPrintGroup->GetContainingSizer())
            buttons->ShowItems(quickPrintChosen);
    TvCcShow(m_pEnvelopeNotice, noticeChosen);
    return watched;
}

void GenericPanel::FitCustomControls(wxGridBagSizer* grid, bool preview,
                                     std::list<PanelFeatureEntry>* dropped) {
    int height = GetCustomControlsHeight(false);
    AlignCustomGridLabels(grid);
    if (IsCustomGridTooTall(grid, height)) {
        SplitCustomGridIntoTwoColumns(grid);
        AlignCustomGridLabels(grid);
        if (IsCustomGridTooTall(grid, height)) height = GetCustomControlsHeight(true);
        wxSize room(GetCustomControlsWidth(), height);
        FitCustomGridWidth(grid, room);
        if (IsCustomGridLargerThan(grid, room)) BalanceCustomGridColumns(grid, room);
        // Texts wrapped for the width may make the columns taller than the whole quick-print
        // group leaves: 150 pixels of it are room for rows too.
        if (IsCustomGridLargerThan(grid, room) &&
            room.GetHeight() < GetCustomControlsHeight(true)) {
            height = GetCustomControlsHeight(true);
            room.SetHeight(height);
            BalanceCustomGridColumns(grid, room);
            FitCustomGridWidth(grid, room);
        }
        if (IsCustomGridLargerThan(grid, room) && grid->GetItemCount() >= 3) {
            if (preview) wxBell();
            DropCustomGridRows(grid, room, dropped);
            FitCustomGridWidth(grid, room);
        }
    }
    FitCustomGridRowGap(grid, height);
    SetSizerItemFlags(grid, 0, kPdRowReserve);
    grid->ShowItems(true);
    grid->Layout();
    Layout();
    if (m_pQuickPrintGroup->IsShown())
        for (wxWindow* button :
             {static_cast<wxWindow*>(m_pSimplexButton), static_cast<wxWindow*>(m_pDuplexButton),
              static_cast<wxWindow*>(m_pBookletButton)})
            if (button != nullptr) button->Refresh();
}
