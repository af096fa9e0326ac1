#pragma once
// The choice of a stored form for the job form, the prepended and the appended form (on the
// Forms panel and as copies on the General panel) and the editor of the page list's form
// column: "Off", then the forms the printer stores, each with its details as tooltip; forms
// the job cannot use are greyed. A pick stores the form with its page count, resolution,
// screening and colour as one change.

#include "wxUI/binding/choice.h"
#include "wxUI/panels/forms/forms_panel.h"

class PdCcFormChoice : public PdCcChoice {
public:
    PdCcFormChoice() = default;
    ~PdCcFormChoice() override;

    using PdCcChoice::BindToSetting;
    // The three form settings bind with the stored forms; any other as a plain choice.
    void BindToSetting(PdBoundSetting const& setting, PrinterDriverApp* app,
                       wxWindow* label) override;
    // The stored forms of the main window's Forms panel (fetched first while it knows none);
    // the feature's own options when there is no Forms panel.
    int AppendFeatureOptions(PdEnumFeature const& feature, PrinterDriverApp* app,
                             unsigned long value) override;

    FormsPanel* GetFormsPanel() const { return m_pFormsPanel.get(); }
    void SetFormsPanel(FormsPanel* panel) { m_pFormsPanel = panel; }
    unsigned long GetNoFormTextId() const { return m_nNoFormTextId; }
    // Item 0 for no form, labelled with the text and kept in the user's language.
    void InsertNoFormItem(PrinterDriverApp* app, unsigned long textId);

    // Null outside the items and for the no-form item.
    DeviceForm const* GetForm(unsigned index) const;
    DeviceForm const* GetSelectedForm() const;
    // Brings the items in step with the forms (items that hold an equal form stay), greys the
    // unusable ones and selects the id.
    void FillForms(std::list<DeviceForm> const& forms, unsigned int id);
    // Selects the usable form of the id. A form that the printer is known not to offer, or that
    // the job cannot use, falls back to "Off" with a change event, which stores no form; while
    // no fetch has succeeded the stored id is kept and nothing is selected.
    void SelectForm(unsigned int id);
    // Lines "label: value" of page count, page size, resolution, colour and screening.
    wxString GetFormDescription(DeviceForm const* form) const;

    void OnFormSelected(wxEvent& event, BindablePrivateDataEx* data);
    void OnFormsChanged(PdUpdateFlags flags, BindablePrivateDataEx const& data);
    void OnNoFormTextChanged(PrinterDriverApp* app, unsigned long textId);

private:
    OptionWords GetOptionWords() const override { return OptionWords::kIgnored; }
    void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting) override;
    PrinterDriverApp* GetPanelApp() const;

    unsigned long m_nNoFormTextId = static_cast<unsigned long>(-1);
    wxWeakRef<FormsPanel> m_pFormsPanel;
    bool m_bNoFormListened = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcFormChoice);
};

// The detail texts of a stored form, as the preview and the tooltips show them; empty for a
// value that names none.
wxString PdFormResolutionText(PrinterDriverApp& app, int resolution);
wxString PdFormColorText(PrinterDriverApp& app, int colorMode);
wxString PdFormScreenText(PrinterDriverApp& app, int customScreen);
