#pragma once
// The combo box with the bound choice's fill, label and event operations: its items carry the
// option values and keywords of a feature, labelled in the user's language. No setting is bound
// to it; a binding would hear a pick from the list, every edit of the text and the Return key.

#include <set>
#include <utility>

#include "wxUI/binding/bindable.h"
#include "wxUI/controls/combo_box.h"

class PdCcComboBox : public TvCcComboBox, public PdCcBindableEx<PdCcComboBox> {
public:
    PdCcComboBox() = default;
    ~PdCcComboBox() override;

    using TvCcComboBox::Bind;
    using TvCcComboBox::SetLabel;
    using TvCcComboBox::SetSelection;

    void BindAllEvents(TvSharedPointer<EventListener> const& listener) override;
    // Stores the label (null unlinks); with an application also localises it and gives it the
    // combo box's enabled and shown state.
    virtual void SetLabelWindow(wxWindow* label, PrinterDriverApp* app, unsigned long textId);
    wxWindow* GetLabelWindow() const { return m_labelWindow.get(); }
    [[nodiscard]] virtual bool BeginFill(int mode);
    virtual int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                                     unsigned long value);
    virtual void EndFill(int selection, bool enableEvents);
    void OnOptionLabelChange(PrinterDriverApp* app, unsigned long textId, unsigned long value);

private:
    std::set<std::pair<unsigned long, unsigned long>> m_localizedOptions;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcComboBox);
};
