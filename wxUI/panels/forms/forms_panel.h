#pragma once
// The Forms panel: the forms stored on the printer overlaid on a job. Its three form choices
// list the stored forms, its list assigns forms to page ranges, and its preview pages through a
// stored form, copies a page to the clipboard and deletes the form with a password. The stored
// forms are fetched through the printer's web pages when the panel is made and on every display.

#include <list>
#include <memory>
#include <type_traits>

#include <wx/image.h>
#include <wx/weakref.h>

#include "core/model/tray_lists.h"
#include "device/device_forms.h"
#include "wxUI/binding/panel_base.h"
#include "wxUI/controls/text_converters.h"

class PdCcFormChoice;
class PdCcListCtrl;
class PdCcSlider;
class PdCcSuccessFailurePanel;
class PdCcTextCtrl;
class TvCcListCtrlEvent;
class wxScrolledWindow;
class wxStaticText;

// One form stored on the printer; its id is what the form settings store.
using DeviceForm = ArchiveJobInfo;

// The form settings' id of no form.
inline constexpr unsigned int kPdNoFormId = 0xFFFFFFFFu;

inline unsigned int PdFormId(DeviceForm const* form) {
    return form != nullptr ? static_cast<unsigned int>(form->id) : kPdNoFormId;
}

// The delete password: letters and digits, at most 64.
inline constexpr unsigned kPdFormPasswordConverter = kTvCcTextLettersDigits;
inline constexpr unsigned long kPdFormPasswordMaxLength = 64;

// The form the preview shows, its current page and the control whose selection it is.
struct FormPreview {
    std::unique_ptr<DeviceForm> pForm;
    std::unique_ptr<wxImage> pImage;
    wxWeakRef<wxWindow> pSource;

    bool HasForm() const { return pForm != nullptr && pForm->pageCount != 0; }
};

class FormsPanel : public Base4Panels {
public:
    FormsPanel() = default;
    ~FormsPanel() override;

    std::span<PdPanelRow const> GetPanelRows() const override;
    void Initialize() override;
    // Fetches the stored forms again on every display.
    void RefreshPanel(bool firstTime) override;
    void OnCoreDataLoaded(bool loaded) override;
    // Fetches the stored forms once; hides the panel in plug-in mode.
    void PreInitialize() override;
    void GetRelatedTraits(std::list<PdDataTraitReference>& settings) override;

    // Fetches the list (when asked) and applies it to the choices and the page list.
    void RefreshForms(bool fetch);
    // Whether the job can overlay the form with its resolution, screening and colour.
    bool IsFormUsable(DeviceForm const* form) const;
    // Whether a fetch succeeded once: before that a stored form is not known to be missing.
    bool AreFormsKnown() const { return m_bFormsKnown; }
    std::list<DeviceForm> const& GetDeviceForms() const { return m_deviceForms; }
    // The stored form of the id; null when the printer lists none.
    DeviceForm const* FindDeviceForm(unsigned int id) const;

    void ShowPreview(DeviceForm const* form, wxWindow* source);
    void PreviewFirstSelectedForm();
    FormPreview const& GetPreview() const { return m_preview; }
    virtual void UpdatePreviewSize();

    // The page-specific list: its rows as entries, their storing and colouring.
    void CollectPageForms(PdFormRanges_t& entries) const;
    void StorePageForms(PdFormRanges_t const& entries);
    void PageFormsChanged();
    void ColourPageFormRows();
    DeviceForm const* FindLastPageForm() const;
    PdCcListCtrl* GetPageFormsList() const { return m_pPageFormsList; }
    std::size_t GetFormsColumn() const { return m_nFormsColumn; }
    std::size_t GetPagesColumn() const { return m_nPagesColumn; }

    // "n / m".
    static wxString FormatPageOfPages(int n, int m);

    void OnGather(wxCommandEvent& event);
    void OnCopyToClipboard(wxCommandEvent& event);
    void OnDeleteForm(wxCommandEvent& event);

private:
    void InitializePreview(PrinterDriverApp& app);
    void InitializePageForms(PrinterDriverApp& app);
    // Half the list's width to each column once, kept on later displays.
    void SizePageFormColumns();
    void LocalizePageForms(PrinterDriverApp* app, unsigned long textId);
    void LocalizePreview(PrinterDriverApp* app, unsigned long textId);
    void OnJobSettingsChanged(PdUpdateFlags flags);
    void ApplyPageForms(PrinterDriverApp& app);
    void LoadPreviewPage(int page);
    void ShowPreviewDetails();
    // The name and details of the previewed form in the window's language; without a page to
    // show, why not.
    void ShowPreviewTexts(PrinterDriverApp& app);
    wxString PreviewReason(PrinterDriverApp& app) const;
    void UpdateDeleteButton();
    void SetPreviewForm(DeviceForm const* form, wxWindow* source);

    void OnChoiceFocus(wxFocusEvent& event);
    void OnPageSlider(wxEvent& event);
    void OnPreviewPaint(wxPaintEvent& event);
    void OnPreviewBackground(wxPaintEvent& event);
    void OnPasswordText(wxCommandEvent& event);
    void OnPageFormsMouse(wxMouseEvent& event);
    void OnPageFormsSize(wxSizeEvent& event);
    void OnPageTextEditor(TvCcListCtrlEvent& event);
    void OnFormChoiceEditor(TvCcListCtrlEvent& event);
    // The other visible rows coloured by what the ranges being typed take of them.
    void MarkOverlaps(std::uint64_t editedRow, PdPageRanges_t const& ranges);
    // The ranges are taken from every other row; rows left without pages go.
    void TakePagesFromOtherRows(std::uint64_t& editedRow, PdPageRanges_t const& ranges);
    // The form a row owns; null for none and outside the rows.
    DeviceForm const* RowForm(std::uint64_t row) const;
    // The row owns a copy of the form from now on.
    void SetRowForm(std::uint64_t row, DeviceForm const& form);
    void DeleteFormRow(std::uint64_t row);

    wxWindow* m_pGatherButton = nullptr;
    PdCcSuccessFailurePanel* m_pResultPanel = nullptr;
    PdCcFormChoice* m_pJobFormChoice = nullptr;
    PdCcFormChoice* m_pPrependChoice = nullptr;
    PdCcFormChoice* m_pAppendChoice = nullptr;
    wxScrolledWindow* m_pPreviewScroller = nullptr;
    wxWindow* m_pPreviewImage = nullptr;
    PdCcSlider* m_pPageSlider = nullptr;
    wxStaticText* m_pFormNameLabel = nullptr;
    wxStaticText* m_pPageNumberLabel = nullptr;
    wxStaticText* m_pPageSizeLabel = nullptr;
    wxStaticText* m_pResolutionLabel = nullptr;
    wxStaticText* m_pColorModeLabel = nullptr;
    wxStaticText* m_pScreenTypeLabel = nullptr;
    wxStaticText* m_pPreviewReasonLabel = nullptr;
    wxWindow* m_pCopyButton = nullptr;
    wxWindow* m_pDeleteButton = nullptr;
    PdCcTextCtrl* m_pPasswordCtrl = nullptr;
    wxWindow* m_pPasswordLabel = nullptr;
    PdCcListCtrl* m_pPageFormsList = nullptr;
    bool bColumnsSized = false;
    int m_nSplitWidth = 0;  // the list's width the columns were given halves of
    std::size_t m_nFormsColumn = static_cast<std::size_t>(-1);
    std::size_t m_nPagesColumn = static_cast<std::size_t>(-1);
    std::list<DeviceForm> m_deviceForms;
    FormPreview m_preview;
    int m_nRefreshDepth = 0;
    bool m_bFormsKnown = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(FormsPanel);
};
