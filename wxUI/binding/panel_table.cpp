#include "wxUI/binding/panel_table.h"

#include <wx/button.h>

#include <type_traits>

#include "app/printer_driver_app.h"
#include "core/model/feature_of.h"
#include "wxUI/binding/panel_option_controls.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/controls/choice.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/controls/window_helpers.h"

namespace {

using Binder = PanelControlData (*)(Base4Panels& panel, PdPanelRow const& row, wxString const& name,
                                    PdDataTrait const& setting, wxWindow* otherParent,
                                    PdBoundParts parts);

template <typename C>
PanelControlData BindAs(Base4Panels& panel, PdPanelRow const& row, wxString const& name,
                        PdDataTrait const& setting, wxWindow* otherParent, PdBoundParts parts) {
    PanelBindOptions<C> options;
    options.panel = &panel;
    options.bare = parts == PdBoundParts::kControl;
    options.withoutLabel = parts == PdBoundParts::kIcon;
    options.ownPlacement = row.ownIcon;
    options.otherParentPlacement = row.otherIcon;
    options.withoutIcon = row.setting != nullptr;
    options.iconBesideLabel = row.iconBesideLabel;
    if constexpr (std::is_same_v<C, PdCcChoice>) {
        options.choiceClass = row.ownClass;
        options.otherParentWidth = row.otherParentWidth;
    }
    if constexpr (std::is_same_v<C, PdCcSpinCtrl>) {
        PdSpinUnits const& units = row.units != nullptr ? *row.units : kPdCountUnits;
        options.millimetres = units.millimetres;
        options.inches = units.inches;
        options.twoUnits = units.twoUnits;
        options.spinClass = row.ownClass;
    }
    if constexpr (std::is_same_v<C, PdCcTextCtrl> || std::is_same_v<C, PdCcPasswordCtrl>) {
        options.minLength = row.text.minLength;
        if (row.text.maxLength != 0) options.maxLength = row.text.maxLength;
        if (row.text.filterKind >= 0)
            options.validator = TvCcGetTextConverter(static_cast<unsigned>(row.text.filterKind));
    }
    if constexpr (std::is_same_v<C, PdCcPasswordCtrl>)
        options.reentryTextId = static_cast<unsigned long>(row.text.reentryTextId);
    return BindPanelFeature(options, name, setting, otherParent);
}

struct ControlKind {
    Binder bind;
    wxString (*prefix)();
    wxClassInfo const* classInfo;
};

template <typename C>
constexpr ControlKind Kind() {
    return {BindAs<C>, PdPanelControlTraits<C>::Prefix, wxCLASSINFO(C)};
}

// By PdPanelControl.
ControlKind const kKinds[] = {
    Kind<PdCcChoice>(),       Kind<PdCcCheckBox>(),   Kind<PdCcSpinCtrl>(),   Kind<PdCcTextCtrl>(),
    Kind<PdCcPasswordCtrl>(), Kind<PdCcStaticText>(), Kind<PdCcRadioPanel>(),
};

// Empty for a row without setting.
wxString RowName(PdPanelRow const& row) {
    if (row.setting == nullptr && PdFindFeatureMember(row.featureId) == nullptr) return {};
    if (row.name != nullptr) return wxString::FromUTF8(row.name);
    return wxString::FromUTF8(PdFindFeatureMember(row.featureId)->name).Upper();
}

// The row's setting in the application; null for none.
PdDataTrait const* RowTrait(PrinterDriverApp& app, PdPanelRow const& row) {
    if (row.setting != nullptr) return &row.setting().Trait(app);
    PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
    return member != nullptr ? &member->trait(app.GetCoreData()) : nullptr;
}

// Hands the control's events to the row's follow-up handler of the panel.
class FollowUpListener final : public PdCcBindable::EventListener {
public:
    FollowUpListener(Base4Panels& panel, void (*handler)(Base4Panels&, wxEvent&))
        : m_panel(panel), m_handler(handler) {}
    void OnEvent(wxEvent& event) override { m_handler(m_panel, event); }

private:
    Base4Panels& m_panel;
    void (*m_handler)(Base4Panels&, wxEvent&);
};

// The partner bound bare by its own row's binder. A partner with a row of its own binds itself on
// the page and goes without icon elsewhere.
void BindPartner(Base4Panels& panel, PrinterDriverApp& app, PdPanelRow const& row,
                 PanelControlData& data, wxWindow* otherParent) {
    if (row.partner == nullptr || data.control == nullptr) return;
    PdPanelRow const& partner = *row.partner;
    bool const ownRow = PdFindPanelRow(panel.GetPanelRows(), partner.featureId) != nullptr;
    PdCoreDataMember const* const member = PdFindFeatureMember(partner.featureId);
    if ((ownRow && otherParent == nullptr) || member == nullptr) return;
    PanelControlData bound = PdBindPanelRowControl(panel, partner, otherParent, true);
    if (bound.control == nullptr) return;
    if (otherParent != nullptr) {
        bound.label = data.control;
        bound.extraWindows = data.extraWindows;
        data = bound;
    }
    if (ownRow) return;
    if (PdCcConstraintIcon* const icon = PdAttachRowIcon(
            panel, partner, bound.control, member->trait(app.GetCoreData()), otherParent))
        data.AddWindow(icon);
}

void BindRowButton(Base4Panels& panel, PrinterDriverApp& app, PdPanelRow const& row,
                   PanelControlData& data, wxWindow* otherParent) {
    PdRowButton const& rowButton = *row.button;
    wxButton* const button =
        otherParent != nullptr
            ? new wxButton(otherParent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           0, wxDefaultValidator, wxButtonNameStr)
            : static_cast<wxButton*>(
                  TvCcFindWindow(MakePanelControlName(panel.GetPanelKey(), "BTN", rowButton.name),
                                 &panel, wxCLASSINFO(wxButton)));
    if (button == nullptr) return;
    app.LocalizeWindow(button, rowButton.textId(panel));
    button->Bind(wxEVT_BUTTON,
                 [&panel, &rowButton](wxCommandEvent& event) { rowButton.onClick(panel, event); });
    if (PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId))
        panel.BindWindowToFeatures({member->trait(app.GetCoreData())}, button);
    if (otherParent == nullptr) return;
    if (data.control != nullptr) {
        button->Enable(data.control->IsThisEnabled());
        button->Show(data.control->IsShown());
    }
    wxSizerFlags flags = PanelControlData::GetExtraItemSizerFlags();
    if (rowButton.flush) flags.Border(wxALL, 0);
    data.extraItems.push_back(new wxSizerItem(button, flags));
}

PanelControlData BindRowControls(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    if (row.pair != nullptr && otherParent != nullptr)
        return PdBindPanelPairElsewhere(panel, row, otherParent);
    if (row.pair != nullptr)
        return PdRowAnswers(row.lists, kPanelFeaturesBound) ? PdBindPanelPair(panel, row)
                                                            : PanelControlData{};
    return row.compose != nullptr ? row.compose(panel, row, otherParent)
                                  : PdBindPanelRowControl(panel, row, otherParent);
}

}  // namespace

PanelControlData PdBindPanelRowControl(Base4Panels& panel, PdPanelRow const& row,
                                       wxWindow* otherParent, bool bare) {
    return PdBindPanelRowControl(panel, row, otherParent,
                                 bare ? PdBoundParts::kControl : PdBoundParts::kLabelAndIcon);
}

PanelControlData PdBindPanelRowControl(Base4Panels& panel, PdPanelRow const& row,
                                       wxWindow* otherParent, PdBoundParts parts) {
    PrinterDriverApp* const app = panel.GetApp();
    PdDataTrait const* const setting = app != nullptr ? RowTrait(*app, row) : nullptr;
    auto const control = static_cast<std::size_t>(
        row.choiceElsewhere && otherParent != nullptr ? PdPanelControl::kChoice : row.control);
    if (setting == nullptr || control >= std::size(kKinds)) return {};
    return kKinds[control].bind(panel, row, RowName(row), *setting, otherParent, parts);
}

wxWindow* PdBringCompanion(Base4Panels& panel, PdPanelRow const& companion, PanelControlData& data,
                           wxWindow* otherParent) {
    if (otherParent == nullptr) return nullptr;
    PanelControlData const bound = PdBindPanelRowControl(panel, companion, otherParent, true);
    if (bound.control == nullptr) return nullptr;
    data.AddSizerItem(bound.control);
    data.extraItems.insert(data.extraItems.end(), bound.extraItems.begin(), bound.extraItems.end());
    return bound.control;
}

wxString PdPanelRowControlName(Base4Panels const& panel, PdPanelRow const& row) {
    return PdPanelRowControlName(panel.GetPanelKey(), row);
}

wxString PdPanelRowControlName(wxString const& panelKey, PdPanelRow const& row) {
    wxString const name = RowName(row);
    auto const control = static_cast<std::size_t>(row.control);
    if (name.empty() || control >= std::size(kKinds)) return {};
    return MakePanelControlName(panelKey, kKinds[control].prefix(), name);
}

wxClassInfo const* PdPanelControlClass(PdPanelControl control) {
    auto const index = static_cast<std::size_t>(control);
    return index < std::size(kKinds) ? kKinds[index].classInfo : nullptr;
}

bool PdPanelControlFits(PdPanelControl control, PdFeatureRef feature) {
    switch (control) {
        case PdPanelControl::kChoice:
            // A text setting's choice offers its keywords.
            return feature.AsEnum() != nullptr || feature.AsString() != nullptr;
        case PdPanelControl::kStaticText:
        case PdPanelControl::kRadio:
            return feature.AsEnum() != nullptr;
        case PdPanelControl::kCheckBox:
            return feature.AsEnum() != nullptr && feature.AsEnum()->optionCount == 2;
        case PdPanelControl::kSpin:
            return feature.AsUnsigned() != nullptr || feature.AsSigned() != nullptr;
        case PdPanelControl::kText:
        case PdPanelControl::kPassword:
            return feature.AsString() != nullptr;
    }
    return false;
}

PdPanelRow const* PdFindPanelRow(std::span<PdPanelRow const> rows, unsigned long featureId) {
    for (PdPanelRow const& row : rows)
        if (row.featureId == featureId) return &row;
    return nullptr;
}

PdPanelRow const* PdFindPanelRow(std::span<PdPanelRow const> rows, unsigned long featureId,
                                 PdPanelFeatureListFlags request) {
    for (PdPanelRow const& row : rows)
        if (row.featureId == featureId && PdRowAnswers(row.lists, request)) return &row;
    return PdFindPanelRow(rows, featureId);
}

bool PdRowAnswers(PdPanelFeatureListFlags lists, PdPanelFeatureListFlags request) {
    return (request.IsSet(kPanelFeaturesCustomizable) && lists.IsSet(kPanelFeaturesCustomizable)) ||
           (request.IsSet(kPanelFeaturesBound) && lists.IsSet(kPanelFeaturesBound));
}

std::size_t PdRowEntries(PdPanelRow const& row, PdPanelFeatureListFlags request) {
    if (!row.listedPerPlace) return PdRowAnswers(row.lists, request) ? 1 : 0;
    std::size_t entries = 0;
    for (PanelFeatureListFlags_e const place : {kPanelFeaturesBound, kPanelFeaturesCustomizable})
        if (PdRowAnswers(row.lists, request & place)) ++entries;
    return entries;
}

PanelControlData PdBindPanelRow(Base4Panels& panel, PdPanelRow const& row, wxWindow* otherParent) {
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr) return {};
    PanelControlData data = BindRowControls(panel, row, otherParent);
    BindPartner(panel, *app, row, data, otherParent);
    if (data.control != nullptr)
        for (PdPanelRow const& companion : std::span(row.companions, row.companionCount))
            PdBringCompanion(panel, companion, data, otherParent);
    if (row.iconFunctor != nullptr) row.iconFunctor(panel, data);
    if (row.followUp != nullptr)
        PanelBindAllEvents(&panel, data.bindable,
                           TvSharedPointer<PdCcBindable::EventListener>(
                               new FollowUpListener(panel, row.followUp)));
    if (row.button != nullptr) BindRowButton(panel, *app, row, data, otherParent);
    if (row.fitsWidestItem && otherParent == nullptr)
        if (auto* const choice = dynamic_cast<TvCcChoice*>(data.control)) choice->FitWidestItem();
    if (row.onBound != nullptr && otherParent == nullptr && data.control != nullptr)
        row.onBound(panel, row, data);
    if (otherParent != nullptr) PdLabelElsewhere(*app, row, data.label);
    return data;
}

void PdLabelElsewhere(PrinterDriverApp& app, PdPanelRow const& row, wxWindow* label) {
    if (label == nullptr) return;
    long const labelId = row.otherParentLabelId == PdPanelRow::kFeatureLabel
                             ? app.GetFeatureLabelId(row.featureId)
                             : row.otherParentLabelId;
    if (labelId != -1) app.LocalizeWindow(label, static_cast<unsigned long>(labelId));
}

PdCcConstraintIcon* PdAttachRowIcon(Base4Panels& panel, PdPanelRow const& row, wxWindow* control,
                                    PdDataTrait const& setting, wxWindow* otherParent) {
    PanelBindOptionsBase options;
    options.panel = &panel;
    options.ownPlacement = row.ownIcon;
    options.otherParentPlacement = row.otherIcon;
    return AttachConstraintIcon(options, control, setting, otherParent);
}

PdCcConstraintIcon* PdAttachPageIcon(Base4Panels& panel, wxWindow* control,
                                     PdDataTrait const& setting, PdIconPlacement placement) {
    return PdAttachRowIcon(panel, PdPanelRow{}.Icons(placement), control, setting, nullptr);
}

void PdMakePanelRadioButtons(Base4Panels& panel) {
    for (PdPanelRow const& row : panel.GetPanelRows()) {
        if (row.control != PdPanelControl::kRadio || row.compose != nullptr ||
            row.pair != nullptr || !PdRowAnswers(row.lists, kPanelFeaturesBound))
            continue;
        PdCoreDataMember const* const member = PdFindFeatureMember(row.featureId);
        PdEnumFeature const* const feature = row.setting != nullptr ? row.setting().GetEnumFeature()
                                             : member != nullptr ? PdGetFeatureOf(*member).AsEnum()
                                                                 : nullptr;
        auto* const radio = static_cast<PdCcRadioPanel*>(
            TvCcFindWindow(PdPanelRowControlName(panel, row), &panel, wxCLASSINFO(PdCcRadioPanel)));
        if (feature != nullptr && radio != nullptr) radio->MakeButtons(*feature);
    }
}

void PdCaptionPanelBoxes(Base4Panels& panel, std::span<PdPanelCaption const> captions) {
    PrinterDriverApp* const app = panel.GetApp();
    if (app == nullptr) return;
    for (PdPanelCaption const& caption : captions)
        if (wxWindow* window = TvCcFindWindow(caption.window, &panel, caption.classInfo))
            app->LocalizeWindow(window, caption.textId);
}
