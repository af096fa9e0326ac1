#pragma once
// The drop-down choice whose items are addressed by value (see item_values.h), with a label
// window that follows its shown and enabled state.

#include <wx/choice.h>

#include <string>

#include "wxUI/controls/item_values.h"

class TvCcChoice : public TvCcValueItems<wxChoice> {
public:
    class TvCcChoiceContainer : public TvCcValueContainer {
    public:
        using TvCcValueContainer::TvCcValueContainer;
        TvCcChoiceContainer* Clone() const override { return new TvCcChoiceContainer(*this); }
    };

    TvCcChoice() = default;
    ~TvCcChoice() override;

    using TvCcValueItems::HideValue;
    using TvCcValueItems::SetSelection;

    virtual void ClearAllItems() { Clear(); }
    // Brings the label's shown and enabled state in step with the control at once.
    virtual void SetLabelWindow(wxWindow* window);
    wxWindow* GetLabelWindow() const { return m_labelWindow.get(); }

    TvCcChoiceContainer* CreateItemData(std::uint64_t value, const char* keyword,
                                        const wxString& text) override {
        return new TvCcChoiceContainer(value, keyword, text);
    }
    TvCcChoiceContainer* CreateItemData(std::uint64_t value, void* data,
                                        const wxString& text) override {
        return new TvCcChoiceContainer(value, data, text);
    }

    // The item count and an item's container straight from the items' data: the toolkit's
    // GetCount() walks its whole list on every call, so loops over the items use these.
    unsigned GetItemCount() const { return static_cast<unsigned>(m_clientData.size()); }
    // Null past the items or for an item without a container.
    const TvCcValueContainer* GetItemContainer(unsigned index) const;

    std::string GetItemKeyword(unsigned index) const;
    wxString GetItemToolTip(unsigned index) const;
    // Null when nothing is selected or the item has no container.
    const char* GetSelectedKeyword() const;

    void EnableAllItems() { EnableAll(); }
    void ShowAllItems() { ShowAll(); }

    // Never narrower than its widest item, whatever width the layout gave it, at least or at
    // most: a translation longer than the layout's width widens the choice instead of being cut.
    void FitWidestItem();
    wxSize GetMinSize() const override;
    wxSize GetMaxSize() const override;

protected:
    wxSize DoGetBestSize() const override;
    // The row goes into the list with its text: the toolkit's text insert adds an empty row and
    // sets its text after, and the drop-down list builds its entry for each of the two changes.
    void GTKInsertComboBoxTextItem(unsigned int n, const wxString& text) override;

private:
    // GTK fits the cell to every item by measuring them all again on each of the several size
    // requests of a layout. Once measured, the widths stay in the cell's measuring context and
    // the cell measures only the shown item, with the tallest item's height as its request:
    // the same sizes. A change of the rows, of the cell's font or of the context goes back to
    // GTK's fit until the next measure.
    void SettleCellSize() const;
    void UnsettleCellSize() const;
    static void OnRowsChanged(TvCcChoice* self);
    static void OnCellStyleUpdated(GtkWidget* cell, TvCcChoice* self);
    static void OnContextWidthChanged(void* context, void* property, TvCcChoice* self);

    bool m_fitsWidestItem = false;
    mutable bool m_cellSizeSettled = false;
    // The model and context whose signals unsettle the cell, once connected.
    mutable void* m_watchedModel = nullptr;
    mutable void* m_watchedContext = nullptr;
    // The cell's font and natural width when its size settled.
    mutable std::string m_settledFont;
    mutable int m_settledWidth = 0;

    wxDECLARE_DYNAMIC_CLASS(TvCcChoice);
};
