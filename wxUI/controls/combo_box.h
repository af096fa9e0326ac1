#pragma once
// The editable combo box with the choice's value model (see item_values.h): its text can be set
// by an item's keyword, its label apart from its text.

#include <wx/combobox.h>

#include "wxUI/controls/item_values.h"

class wxMenu;

class TvCcComboBox : public TvCcValueItems<wxComboBox> {
public:
    class TvCcComboBoxContainer : public TvCcValueContainer {
    public:
        using TvCcValueContainer::TvCcValueContainer;
        TvCcComboBoxContainer* Clone() const override { return new TvCcComboBoxContainer(*this); }
    };

    TvCcComboBox() = default;

    using TvCcValueItems::HideValue;
    using TvCcValueItems::SetSelection;
    using wxComboBox::SetLabel;
    using wxComboBox::SetValue;

    // Selects the last item whose keyword is the text (its selection event with notify);
    // otherwise shows the text (its text event with notify) unless nothing is selected and the
    // field already shows it.
    virtual void SetValue(const wxString& text, bool notify);
    // The control's label, not its text; with notify the text event all the same.
    virtual void SetLabel(const wxString& text, bool notify);

    TvCcComboBoxContainer* CreateItemData(std::uint64_t value, const char* keyword,
                                          const wxString& text) override {
        return new TvCcComboBoxContainer(value, keyword, text);
    }
    TvCcComboBoxContainer* CreateItemData(std::uint64_t value, void* data,
                                          const wxString& text) override {
        return new TvCcComboBoxContainer(value, data, text);
    }

    // GTK's combo box keeps no menu for its entries: they are greyed like the choice's.
    wxMenu* GetPopupMenu() const { return nullptr; }

private:
    void SendTextEvent();

    wxDECLARE_DYNAMIC_CLASS(TvCcComboBox);
};
