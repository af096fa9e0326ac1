// The stored forms of the printer: fetching the list, the preview with its page slider, the
// copy of a page to the clipboard and the deletion with a password.

#include <string.h>
#include <wx/dcbuffer.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "device/device_forms.h"
#include "util/qr_encrypt.h"
#include "wxUI/binding/list_ctrl.h"
#include "wxUI/binding/panels.h"
#include "wxUI/binding/printer_read_result.h"
#include "wxUI/binding/spin_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/bell.h"
#include "wxUI/controls/images.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/panels/forms/form_choice.h"
#include "wxUI/panels/forms/form_page_image.h"
#include "wxUI/panels/forms/forms_panel.h"

namespace {

// Pixels between the lines of the grid behind the page. The loops start at one step, so a view 50
// pixels wide gets lines at x = 20 and 40 and none on its left edge.
constexpr int kGridStep = 20;

// The printer's list in id order, one form per id (the first listed); no form takes the no-form
// id or counts its pages below zero.
std::list<DeviceForm> UniqueForms(std::vector<DeviceForm>& fetched) {
    // std::unique drops only neighbours, so the sort must put equal ids side by side first. The
    // sort is stable, so among equals the form fetched first stays in front and is the one kept.
    std::stable_sort(fetched.begin(), fetched.end());
    auto const end = std::unique(
        fetched.begin(), fetched.end(),
        [](DeviceForm const& a, DeviceForm const& b) { return PdFormId(&a) == PdFormId(&b); });
    std::list<DeviceForm> forms;
    // The forms are moved out, which leaves the caller's vector with emptied entries that are of
    // no further use.
    for (auto it = fetched.begin(); it != end; ++it)
        if (PdFormId(&*it) != kPdNoFormId && it->pageCount >= 0) forms.push_back(std::move(*it));
    return forms;
}

// Overwrites a buffer that held a secret before it goes.
void Wipe(std::string& text) {
    // explicit_bzero is not optimised away, as a plain memset on a dying string may be. It runs
    // before clear(), which would set the size it needs to zero.
    if (!text.empty()) explicit_bzero(text.data(), text.size());
    text.clear();
}

void Wipe(wxString& text) {
    for (auto it = text.begin(); it != text.end(); ++it) *it = ' ';
    text.clear();
}

// An unchanged text is not set again, which spares the label a needless repaint. A label the panel
// lacks is passed over.
void SetText(wxStaticText* label, wxString const& text) {
    if (label != nullptr && label->GetLabel() != text) label->SetLabel(text);
}

// An empty text, which the preview gives what it lacks, takes its label from view rather than
// stand there empty. Whether the label came or went.
bool ShowText(wxStaticText* label, wxString const& text) {
    if (label == nullptr) return false;
    SetText(label, text);
    // Show() returns true only when the visibility really changed, which is what the caller needs
    // to decide on a new layout.
    return label->Show(!text.empty());
}

}  // namespace

wxString FormsPanel::FormatPageOfPages(int n, int m) { return wxString::Format("%d / %d", n, m); }

// Refills the form controls, after a new fetch if asked, and then previews again whatever the
// control that was the preview's source now selects.
void FormsPanel::RefreshForms(bool fetch) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    // While the depth is above zero ShowPreview returns at once, so selection changes during the
    // refill do not load pages. Nothing may return between here and the decrement, or the preview
    // would stay blocked.
    ++m_nRefreshDepth;
    wxWindow* const source = m_preview.pSource.get();
    if (fetch) {
        EndListEditing();
        std::vector<DeviceForm> fetched;
        bool const fetchedList = DeviceGetArchiveJobs(app->GetDeviceAccessSettings(), &fetched);
        if (fetchedList) {
            // Only a successful fetch replaces the list; after a failed one the forms known so far
            // stay on offer. The result panel is told of both outcomes.
            m_deviceForms = UniqueForms(fetched);
            m_bFormsKnown = true;
        }
        PdShowPrinterReadResult(m_pResultPanel, *app, fetchedList);
    }
    PdCoreData& record = app->GetCoreData();
    app->DispatchCoreDataUpdate(
        PrinterDriverApp::TraitList{record.Member<DtJobForm>(), record.Member<DtAppend>(),
                                    record.Member<DtPrepend>()},
        kCoreDataRefreshOnly, nullptr);
    ApplyPageForms(*app);
    --m_nRefreshDepth;
    // The selection is read after the refill, so a form that has left the list is no longer
    // previewed. A source that is neither one of the panel's three choices nor its page list leads
    // to the empty preview.
    if (auto* choice = dynamic_cast<PdCcFormChoice*>(source);
        choice != nullptr &&
        (choice == m_pJobFormChoice || choice == m_pPrependChoice || choice == m_pAppendChoice))
        ShowPreview(choice->GetSelectedForm(), choice);
    else if (source != nullptr && source == m_pPageFormsList)
        ShowPreview(FindLastPageForm(), source);
    else
        ShowPreview(nullptr, nullptr);
}

// The source is taken over in every case, but a form with the id already previewed keeps its copy
// and its decoded page. Otherwise the form and the image are replaced together; the new image is
// not IsOk() until a page has been decoded into it.
void FormsPanel::SetPreviewForm(DeviceForm const* form, wxWindow* source) {
    m_preview.pSource = source;
    if (form != nullptr && m_preview.pForm != nullptr && m_preview.pForm->id == form->id) return;
    m_preview.pForm.reset(form != nullptr ? new DeviceForm(*form) : nullptr);
    m_preview.pImage.reset(form != nullptr ? new wxImage : nullptr);
}

// Takes over form and source, sets the slider's range and the texts, and then moves the slider to
// page 1, whose event loads the picture through OnPageSlider.
void FormsPanel::ShowPreview(DeviceForm const* form, wxWindow* source) {
    if (m_nRefreshDepth > 0) return;
    // A copy on the General panel stands for the panel's own choice of its setting.
    if (auto* choice = dynamic_cast<PdCcFormChoice*>(source)) {
        // The id of the no-form text tells which setting a choice is for, so the panel's three
        // choices must each have a different one.
        for (PdCcFormChoice* own : {m_pJobFormChoice, m_pPrependChoice, m_pAppendChoice})
            if (own != nullptr && choice != own &&
                choice->GetNoFormTextId() == own->GetNoFormTextId())
                source = own;
    }
    // The rows are coloured before the check for an unchanged preview, so they are brought up to
    // date even when the rest is skipped.
    ColourPageFormRows();
    if (m_pFormNameLabel == nullptr) return;
    // The same form from the same source keeps the page the user has reached. From another source
    // it goes on and starts again at page 1.
    if (m_preview.HasForm() && form != nullptr && m_preview.pForm->id == form->id &&
        m_preview.pSource.get() == source)
        return;
    // The form may live in an item that a fill replaces: the preview takes its copy first.
    std::unique_ptr<DeviceForm> const copy =
        form != nullptr ? std::make_unique<DeviceForm>(*form) : nullptr;
    SetPreviewForm(copy.get(), source);
    if (m_pCopyButton != nullptr) m_pCopyButton->Enable(m_preview.HasForm());
    // The range has to be set before the slider is moved to page 1 below, or the value would be
    // applied to the range of the form shown before.
    ShowPreviewDetails();
    if (PrinterDriverApp* const app = GetApp()) ShowPreviewTexts(*app);
    // The true makes the slider send its event even though the code moved it. Without a form this
    // same event hides the picture and writes "1 / 1".
    if (m_pPageSlider != nullptr) m_pPageSlider->SetValue(1, true);
    UpdateDeleteButton();
}

// A page step is a tenth of the form, at least one page: 25 pages give 2, 9 pages give 1. Without
// a form the range is 1 to 1 and the slider is disabled.
void FormsPanel::ShowPreviewDetails() {
    if (m_pPageSlider == nullptr) return;
    int const pages = m_preview.HasForm() ? std::max(1, m_preview.pForm->pageCount) : 1;
    m_pPageSlider->SetRange(1, pages);
    m_pPageSlider->SetPageSize(pages >= 10 ? pages / 10 : 1);
    m_pPageSlider->Enable(pages > 1);
}

void FormsPanel::ShowPreviewTexts(PrinterDriverApp& app) {
    if (m_pFormNameLabel == nullptr) return;
    // A stored form without pages counts as no form here, so its details stay empty, while its
    // name is read from pForm directly and still appears.
    DeviceForm const* const form = m_preview.HasForm() ? m_preview.pForm.get() : nullptr;
    bool moved = ShowText(m_pFormNameLabel, m_preview.pForm != nullptr
                                                ? wxString::FromUTF8(m_preview.pForm->name)
                                                : wxString());
    // The calls are joined with |= because || would stop at the first label that moved and leave
    // the others with old texts.
    moved |= ShowText(m_pPageSizeLabel, form != nullptr ? wxString::FromUTF8(form->pageSize) : "");
    moved |= ShowText(m_pResolutionLabel,
                      form != nullptr ? PdFormResolutionText(app, form->resolution) : "");
    moved |=
        ShowText(m_pColorModeLabel, form != nullptr ? PdFormColorText(app, form->colorMode) : "");
    moved |= ShowText(m_pScreenTypeLabel,
                      form != nullptr ? PdFormScreenText(app, form->customScreen) : "");
    moved |= ShowText(m_pPreviewReasonLabel, PreviewReason(app));
    // Labels that come or go change the room the others have, so the parent is laid out once after
    // the last of them.
    if (moved) m_pFormNameLabel->GetParent()->Layout();
}

// The details and the reason are put together from localized texts when shown, so a change of
// language has to build them again. The preview itself and its page stay.
void FormsPanel::LocalizePreview(PrinterDriverApp* app, unsigned long) {
    if (app != nullptr) ShowPreviewTexts(*app);
}

// The reasons are tried in order: a form with pages needs none, a form without pages states its
// count, as in "Pages: 0", and only then does the source control decide.
wxString FormsPanel::PreviewReason(PrinterDriverApp& app) const {
    if (m_preview.HasForm()) return {};
    if (m_preview.pForm != nullptr)
        return app.LocalizeFeature(L10N_FORMS_LBL_PAGECOUNT) + ": " +
               wxString::Format("%d", m_preview.pForm->pageCount);
    wxWindow* const source = m_preview.pSource.get();
    if (source != nullptr && source == m_pPageFormsList)
        return FindLastPageForm() == nullptr
                   ? app.LocalizeFeature(L10N_FORMS_HINT_FORMSPERPAGESETTINGS)
                   : wxString();
    auto* choice = dynamic_cast<PdCcFormChoice*>(source);
    // With no source, or one that is not a choice, the job form choice speaks for the panel, which
    // gives "Form: Off" when nothing is selected anywhere.
    if (choice == nullptr) choice = m_pJobFormChoice;
    // A choice that shows no item, its stored form not fetched yet, says nothing here: the
    // fetch's result beside its button does.
    if (choice == nullptr || choice->GetSelection() != 0 || choice->GetSelectedForm() != nullptr)
        return {};
    // Item 0 is the no-form item. Title and item are read from the controls, so the reason uses
    // the same words as the panel: "Prepend Form" and "Off" become "Prepend Form: Off".
    wxWindow const* const title = choice->GetLabelWindow();
    wxString const off = choice->GetString(0);
    return title != nullptr ? title->GetLabel() + ": " + off : off;
}

void FormsPanel::PreviewFirstSelectedForm() {
    // Clearing the preview first keeps ShowPreview from taking the form for the one already shown,
    // so its page is loaded again.
    SetPreviewForm(nullptr, nullptr);
    struct Source {
        DeviceForm const* form;
        wxWindow* window;
    };
    // The order of the entries is the order of preference: job form, page list, prepend, append.
    // The first one with a form wins.
    Source const sources[] = {
        {m_pJobFormChoice != nullptr ? m_pJobFormChoice->GetSelectedForm() : nullptr,
         m_pJobFormChoice},
        {m_pPageFormsList != nullptr ? FindLastPageForm() : nullptr, m_pPageFormsList},
        {m_pPrependChoice != nullptr ? m_pPrependChoice->GetSelectedForm() : nullptr,
         m_pPrependChoice},
        {m_pAppendChoice != nullptr ? m_pAppendChoice->GetSelectedForm() : nullptr,
         m_pAppendChoice},
    };
    for (Source const& source : sources) {
        if (source.form == nullptr) continue;
        ShowPreview(source.form, source.window);
        return;
    }
    ShowPreview(nullptr, nullptr);
}

void FormsPanel::OnChoiceFocus(wxFocusEvent& event) {
    // Skip() lets the control's own focus handling run as well.
    event.Skip();
    if (auto* choice = dynamic_cast<PdCcFormChoice*>(event.GetEventObject()))
        ShowPreview(choice->GetSelectedForm(), choice);
}

// Runs for the user's paging and for the move to page 1 in ShowPreview, so the picture and the
// page number are updated in one place.
void FormsPanel::OnPageSlider(wxEvent& event) {
    event.Skip();
    if (m_pPageSlider == nullptr) return;
    int const value = m_pPageSlider->GetValue();
    // The toolkit's slider keeps its maximum above its minimum: one page reads as two.
    int const maximum = m_preview.HasForm() ? std::max(1, m_preview.pForm->pageCount) : 1;
    LoadPreviewPage(value);
    if (m_pPageNumberLabel == nullptr) return;
    // The label keeps the width of the last page's text while paging, as the toolkit measures
    // the label.
    SetText(m_pPageNumberLabel, FormatPageOfPages(maximum, maximum));
    wxSize const widest = m_pPageNumberLabel->GetBestSize();
    SetText(m_pPageNumberLabel, FormatPageOfPages(value, maximum));
    // The sizer is laid out only when the width changes, so paging within one form does not lay it
    // out each time.
    if (widest != m_pPageNumberLabel->GetMinSize()) {
        m_pPageNumberLabel->SetMinSize(widest);
        if (wxSizer* sizer = m_pPageNumberLabel->GetContainingSizer()) sizer->Layout();
    }
}

void FormsPanel::LoadPreviewPage(int page) {
    PrinterDriverApp* const app = GetApp();
    if (app != nullptr && m_preview.HasForm() && page >= 1) {
        DeviceImage bytes;
        // The false asks for the preview picture, type=M in the request; the copy to the clipboard
        // passes true and gets type=S.
        if (DeviceGetFormBitmap(app->GetDeviceAccessSettings(), PdFormId(m_preview.pForm.get()),
                                static_cast<unsigned long>(page), false, &bytes)) {
            // Data that cannot be decoded clears the image, so UpdatePreviewSize hides the picture
            // instead of showing the page before it.
            if (!PdDecodeFormPage(bytes.bytes, *m_preview.pImage)) m_preview.pImage->Destroy();
        }
    }
    UpdatePreviewSize();
    if (m_pPreviewImage != nullptr) {
        // Refresh() only marks the window; Update() paints it now, so the pages follow the slider
        // while it is being dragged.
        m_pPreviewImage->Refresh();
        m_pPreviewImage->Update();
    }
}

void FormsPanel::UpdatePreviewSize() {
    if (m_pPreviewImage == nullptr || m_pPreviewScroller == nullptr) return;
    if (m_preview.HasForm() && m_preview.pImage != nullptr && m_preview.pImage->IsOk()) {
        m_pPreviewImage->SetMinSize(m_preview.pImage->GetSize());
        m_pPreviewImage->SetSize(m_preview.pImage->GetSize());
        m_pPreviewImage->Show();
    } else {
        m_pPreviewImage->Hide();
        m_pPreviewImage->SetMinSize(wxSize(0, 0));
    }
    // The scroll range is worked out from the picture's size, so this has to follow the sizing or
    // hiding above.
    m_pPreviewScroller->FitInside();
    m_pPreviewScroller->Refresh();
}

void FormsPanel::OnPreviewPaint(wxPaintEvent&) {
    // The page is put together off screen and copied in one go, which avoids flicker. White comes
    // first, as the bitmap is drawn with its transparency.
    wxBufferedPaintDC dc(m_pPreviewImage);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (m_preview.pImage != nullptr && m_preview.pImage->IsOk())
        dc.DrawBitmap(wxBitmap(*m_preview.pImage), 0, 0, true);
}

void FormsPanel::OnPreviewBackground(wxPaintEvent&) {
    if (m_pPreviewScroller == nullptr) return;
    wxBufferedPaintDC dc(m_pPreviewScroller);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    wxSize const size = m_pPreviewScroller->GetClientSize();
    dc.SetPen(*wxLIGHT_GREY_PEN);
    for (int x = kGridStep; x < size.x; x += kGridStep) dc.DrawLine(x, 0, x, size.y);
    for (int y = kGridStep; y < size.y; y += kGridStep) dc.DrawLine(0, y, size.x, y);
    // The picture window moves as the view scrolls, so its position is already in the view's own
    // coordinates. The grid is drawn in those too and does not scroll along.
    if (m_preview.pImage != nullptr && m_preview.pImage->IsOk() && m_pPreviewImage != nullptr)
        dc.DrawBitmap(wxBitmap(*m_preview.pImage), m_pPreviewImage->GetPosition(), true);
}

void FormsPanel::OnCopyToClipboard(wxCommandEvent&) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || !m_preview.HasForm()) return;
    int const page = m_pPageSlider != nullptr ? m_pPageSlider->GetValue() : 1;
    DeviceImage bytes;
    if (!DeviceGetFormBitmap(app->GetDeviceAccessSettings(), PdFormId(m_preview.pForm.get()),
                             static_cast<unsigned long>(std::max(1, page)), true, &bytes))
        return;
    // The copied page is decoded into an image of its own, so the page on view stays as it is.
    wxImage image;
    // A clipboard that is not open leaves the user's copy undone, as in other programs.
    if (PdDecodeFormPage(bytes.bytes, image)) (void)TvCcCopyImageToClipboard(image);
}

void FormsPanel::OnDeleteForm(wxCommandEvent&) {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr || !m_preview.HasForm() || m_pPasswordCtrl == nullptr) return;
    // The password passes through three local copies: this string, its UTF-8 form and the
    // std::string for QREncrypt. Each is overwritten once it has been used; the text in the field
    // stays.
    wxString password = m_pPasswordCtrl->GetValue();
    if (password.empty()) return;
    wxScopedCharBuffer const utf8 = password.utf8_str();
    std::string plain(utf8.data(), utf8.length());
    explicit_bzero(const_cast<char*>(utf8.data()), utf8.length());
    Wipe(password);
    std::optional<std::string> encrypted = QREncrypt(plain);
    Wipe(plain);
    // The list refreshed below shows whether the form went.
    if (encrypted) {
        (void)DeviceDeleteArchiveJob(app->GetDeviceAccessSettings(),
                                     PdFormId(m_preview.pForm.get()), *encrypted);
        Wipe(*encrypted);
    }
    RefreshForms(true);
}

void FormsPanel::UpdateDeleteButton() {
    if (m_pDeleteButton == nullptr) return;
    // The state depends on the previewed form and on the password, so both ShowPreview and
    // OnPasswordText have to call this.
    m_pDeleteButton->Enable(m_preview.HasForm() && m_pPasswordCtrl != nullptr &&
                            !m_pPasswordCtrl->IsEmpty());
}

void FormsPanel::OnPasswordText(wxCommandEvent& event) {
    event.Skip();
    if (m_pPasswordCtrl == nullptr) return;
    wxString text = m_pPasswordCtrl->GetValue();
    long from = 0;
    long to = 0;
    m_pPasswordCtrl->GetSelection(&from, &to);
    auto const length = static_cast<long>(text.length());
    // The caret's place is noted before the text changes, as afterwards the old length is gone.
    bool const caretAtEnd = from == to && from == length;
    // Converting comes before cutting, so refused characters do not use up the length allowed.
    wxString result = TvCcConvertText(text, TvCcGetTextConverter(kPdFormPasswordConverter));
    if (result.length() > kPdFormPasswordMaxLength) result.Truncate(kPdFormPasswordMaxLength);
    if (result != text) {
        TvCcBell();
        // ChangeValue() sends no text event, unlike SetValue(), so this handler does not call
        // itself.
        m_pPasswordCtrl->ChangeValue(result);
        auto const shorter = length - static_cast<long>(result.length());
        // With "!" typed into "abc9" after the "a", the text is "a!bc9" and the caret is at 2. One
        // character goes, so the caret returns to 1. A selection is not shifted.
        if (from == to && from > 0 && !caretAtEnd && from - shorter >= 0) {
            from -= shorter;
            to = from;
        }
        // Setting the text may have moved the caret, so the present position is read back and
        // corrected only where it differs.
        long nowFrom = 0;
        long nowTo = 0;
        m_pPasswordCtrl->GetSelection(&nowFrom, &nowTo);
        if (caretAtEnd) from = to = static_cast<long>(result.length());
        if (nowFrom != from || nowTo != to) m_pPasswordCtrl->SetSelection(from, to);
    }
    Wipe(text);
    Wipe(result);
    UpdateDeleteButton();
}
