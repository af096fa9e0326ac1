#pragma once
// PaperExtensionsDialog: the modal dialog in which the user enters one custom paper size. The
// caller's mode keeps one page of the layout's four and shows it alone under its own title: a
// named custom paper that becomes the target paper size (2), the perfect-binding cover's custom
// size (3), the trim line's custom size (4). The page makes every change itself when the dialog
// is confirmed; Cancel and the close box change nothing.

#include <wx/bookctrl.h>
#include <wx/dialog.h>

class AddCustomSizePanel;
class CustomSizePanel;
class PdCcNotebook;
class PerfectBindCustomSizePanel;
class PostScriptPanel;
class PrinterDriverApp;
class TrimLineCustomSizePanel;
class wxButton;

enum PaperExtensionsMode_e : int {
    PaperExtensions_AddCustomSize = 2,
    PaperExtensions_PerfectBindCover = 3,
    PaperExtensions_TrimLine = 4,
};

// Opens the dialog modally over the main window and returns when it closes. Nothing without an
// application, while a dialog of this kind is open, or when it cannot be built.
void ShowPaperExtensionsDialog(PrinterDriverApp* app, int mode);

class PaperExtensionsDialog : public wxDialog {
public:
    // Made by name: no application, so never built.
    PaperExtensionsDialog() = default;
    PaperExtensionsDialog(wxWindow* parent, PrinterDriverApp* app, int mode);

    bool IsInitialized() const { return m_bInitialized; }
    int ShowModal() override { return wxDialog::ShowModal(); }
    void EndModal(int returnCode) override { wxDialog::EndModal(returnCode); }

    // Makes the page the active one and labels the confirm button for it.
    void SelectPage(wxWindow* page);

    // The pages the mode kept; null once removed.
    AddCustomSizePanel* GetAddCustomSizePage() const { return m_pAddCustomSizePage; }
    PerfectBindCustomSizePanel* GetPerfectBindPage() const { return m_pPerfectBindPage; }
    TrimLineCustomSizePanel* GetTrimLinePage() const { return m_pTrimLinePage; }

private:
    [[nodiscard]] bool CreateControls(wxWindow* parent, int mode);
    [[nodiscard]] bool FindPages(int defaultUnit, int mode);
    void RemovePages(int mode);
    void ShowSinglePage();
    // False when the active page refuses its input; the dialog stays open.
    [[nodiscard]] bool Finish(int returnCode);
    template <typename Page>
    Page* FindPage(char const* name, int defaultUnit, int mode);

    void OnPageChanged(wxBookCtrlEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    PrinterDriverApp* m_pApp = nullptr;
    PdCcNotebook* m_pNotebook = nullptr;
    PostScriptPanel* m_pPostScriptPage = nullptr;
    AddCustomSizePanel* m_pAddCustomSizePage = nullptr;
    PerfectBindCustomSizePanel* m_pPerfectBindPage = nullptr;
    TrimLineCustomSizePanel* m_pTrimLinePage = nullptr;
    wxButton* m_pOkButton = nullptr;
    wxButton* m_pCancelButton = nullptr;
    bool m_bInitialized = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PaperExtensionsDialog);
};
