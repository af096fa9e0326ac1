/*
 * Hands filling and relabelling to shared helper functions and itself adds the event connections
 * and the linked label. A fill calls BeginFill, AppendFeatureOptions and EndFill in that order,
 * and the results of the first two become the arguments of the last.
 */
#include "wxUI/binding/combo_box.h"

#include "wxUI/binding/feature_items.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcComboBox, TvCcComboBox);

// Sent here, while the object is still a complete combo box; the base destructors run only after
// its own members are gone.
PdCcComboBox::~PdCcComboBox() { SendDestroyEvent(); }

void PdCcComboBox::BindAllEvents(TvSharedPointer<EventListener> const& listener) {
    for (wxEventType const type : {wxEVT_COMBOBOX, wxEVT_TEXT, wxEVT_TEXT_ENTER, wxEVT_CHOICE})
        ConnectEvent(type, listener, TvCcOrderedHandlers::kFront);
}

void PdCcComboBox::SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId) {
    m_labelWindow = label;
    if (label == nullptr || app == nullptr) return;
    app->LocalizeWindow(label, textId);
    label->Enable(IsEnabled());
    label->Show(IsShown());
}

bool PdCcComboBox::BeginFill(int mode) { return PdBeginFeatureFill(*this, mode); }

int PdCcComboBox::AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                       unsigned long value) {
    return PdAppendFeatureItems(*this, feature, app, value, m_localizedOptions,
                                &PdCcComboBox::OnOptionLabelChange);
}

void PdCcComboBox::EndFill(int selection, bool enableEvents) {
    PdEndFeatureFill(*this, selection, enableEvents);
}

void PdCcComboBox::OnOptionLabelChange(PrinterDriverApp* app, unsigned long textId,
                                       unsigned long value) {
    PdRelabelFeatureItem(*this, app, textId, value);
}
