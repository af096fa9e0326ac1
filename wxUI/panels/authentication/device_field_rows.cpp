// The rows of the enhanced server's input fields below the user-authentication group: one label
// and one control a field, chosen by the field's kind. Every edit writes the field of the
// application's answer and applies the whole answer to the settings.

#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/auth_server_apply.h"
#include "app/printer_driver_app.h"
#include "core/features/l10n_ids.h"
#include "device/vorapi_custom_screen.h"
#include "wxUI/binding/password_ctrl.h"
#include "wxUI/binding/text_ctrl.h"
#include "wxUI/controls/text_converters.h"
#include "wxUI/controls/text_validator.h"
#include "wxUI/panels/authentication/authentication_panel.h"
#include "wxUI/panels/authentication/soap_choice.h"

namespace L = CertFlexFieldLayout;

namespace {

constexpr std::uint32_t kReadOnly = 3;
constexpr int kRowIndent = 24;

template <typename T>
T ValueAt(PdAuthServerControl const& field, std::size_t offset) {
    T value;
    std::memcpy(&value, field.value + offset, sizeof value);
    return value;
}

// A text of the field, read within its bytes even without terminator.
wxString TextAt(char const* text, std::size_t size) {
    return wxString::FromUTF8(text, strnlen(text, size - 1));
}

unsigned StringConverter(std::uint32_t keyboard) {
    switch (keyboard) {
        case 1:
            return kTvCcTextPrintableAscii;
        case 2:
            return kTvCcTextLettersDigits;
        default:
            return kTvCcTextAnyCharacter;
    }
}

// The leading whole number of the text (a fraction's digits are dropped), held to 32 bits;
// nothing for a text without leading digits.
std::optional<std::int32_t> LeadingWholeNumber(std::string const& text) {
    std::size_t start = text.size() > 0 && text[0] == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == start) return std::nullopt;
    std::int64_t magnitude = 0;
    for (std::size_t k = start; k < end && magnitude <= INT32_MAX + std::int64_t{1}; ++k)
        magnitude = magnitude * 10 + (text[k] - '0');
    std::int64_t const value = start == 1 ? -magnitude : magnitude;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

wxString AuthenticationPanel::GetDeviceFieldControlName(unsigned long index, bool label) {
    return wxString("VORAPI_") + (label ? "LBL_" : "") + wxString::Format("%lu", index);
}

bool AuthenticationPanel::RebuildDeviceFields() {
    wxSizer* const sizer = m_pDeviceFieldPlaceholder != nullptr
                               ? m_pDeviceFieldPlaceholder->GetContainingSizer()
                               : nullptr;
    PrinterDriverApp* const app = GetApp();
    if (sizer == nullptr || app == nullptr) return false;
    // Forgotten first: a window that loses the focus while it goes must change nothing.
    m_rowWindows.clear();
    for (wxSizerItem* row : m_deviceFieldRows) {
        wxSizer* const rowSizer = row->GetSizer();
        if (rowSizer == nullptr) continue;
        // A window leaves its sizer's list as it goes: collect first, destroy after the sizer.
        std::vector<wxWindow*> windows;
        for (wxSizerItem* item : rowSizer->GetChildren())
            if (wxWindow* window = item->GetWindow()) windows.push_back(window);
        sizer->Remove(rowSizer);
        for (wxWindow* window : windows) window->Destroy();
    }
    m_deviceFieldRows.clear();
    PdAuthServerInfo& answer = app->GetAuthScreenBlock();
    bool built = answer.RawControlCount() <= kPdAuthMaxControls;
    if (built) {
        std::vector<PdAuthServerControl*> fields;
        answer.GetControlPointers(fields);
        for (std::size_t i = 0; i < fields.size(); ++i) AddDeviceFieldRow(*fields[i], i);
    }
    // The page scrolls: its scrolled area follows the rows.
    if (auto* page =
            dynamic_cast<wxScrolledWindow*>(FindWindowByName("AUTHENTICATION_PNL_PAGE", this))) {
        page->Layout();
        page->FitInside();
    }
    Layout();
    Refresh();
    UpdateDeviceFieldsEnabled();
    return built;
}

void AuthenticationPanel::AddDeviceFieldRow(PdAuthServerControl const& field, unsigned long index) {
    wxSizer* const sizer = m_pDeviceFieldPlaceholder != nullptr
                               ? m_pDeviceFieldPlaceholder->GetContainingSizer()
                               : nullptr;
    if (sizer == nullptr || field.type == 0 || field.type == PdAuthControlType_DateTime ||
        field.type > PdAuthControlType_Selection)
        return;
    // The rows live where the placeholder does, inside the group's box.
    wxWindow* const parent = m_pDeviceFieldPlaceholder->GetParent();
    auto* const row = new wxBoxSizer(wxHORIZONTAL);
    wxString const labelText = TextAt(field.displayName, sizeof field.displayName);
    wxStaticText* label = nullptr;
    int const flags = wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM;
    // Indented as the group's own labels.
    row->AddSpacer(kRowIndent);
    if (!labelText.empty()) {
        label = new wxStaticText(parent, wxID_ANY, labelText, wxDefaultPosition, wxDefaultSize, 0,
                                 GetDeviceFieldControlName(index, true));
        row->Add(label, 1, flags, 2);
    }
    wxWindow* const control = CreateDeviceFieldControl(field, parent, index);
    if (control == nullptr) {
        if (label != nullptr) label->Destroy();
        delete row;
        return;
    }
    control->SetName(GetDeviceFieldControlName(index, false));
    control->Enable(field.editable != kReadOnly);
    row->Add(control, 2, flags | wxRIGHT, 2);
    row->ShowItems(field.usage == 0);
    m_deviceFieldRows.push_back(sizer->Add(row, 1, wxEXPAND, 0));
}

wxWindow* AuthenticationPanel::CreateDeviceFieldControl(PdAuthServerControl const& field,
                                                        wxWindow* parent, unsigned long index) {
    switch (field.type) {
        case PdAuthControlType_Text: {
            wxString const text = wxString::FromUTF8(field.TextValue());
            unsigned const converter =
                StringConverter(ValueAt<std::uint32_t>(field, L::kStringKeyboardKind));
            unsigned long const maxLength = field.value[L::kStringMax];
            unsigned long const minLength =
                std::min<unsigned long>(field.value[L::kStringMin], maxLength);
            if (CertFlexIsMaskedText(field)) {
                auto* const password = new PdCcSoapPasswordCtrl;
                // Fails only without a parent.
                (void)password->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, "text");
                if (PrinterDriverApp* app = GetApp())
                    app->LocalizeWindow(password->GetConfirmationLabel(),
                                        L10N_LBL_VORAPIPASSWORDAGAIN);
                password->SetValue(text);
                password->SetMinLength(minLength);
                password->SetMaxLength(maxLength);
                password->Bind(wxEVT_COMMAND_KILL_FOCUS, &AuthenticationPanel::OnDeviceFieldChanged,
                               this);
                password->SetValidator(*TvCcGetTextConverter(converter));
                m_rowWindows[password] = index;
                return password;
            }
            auto* const entry = new PdCcTextCtrl(parent, wxID_ANY, text, wxDefaultPosition,
                                                 wxDefaultSize, 0, wxDefaultValidator, "text");
            entry->SetMinLength(minLength);
            entry->SetMaxLength(maxLength);
            entry->Bind(wxEVT_TEXT, &AuthenticationPanel::OnDeviceFieldChanged, this);
            entry->Bind(wxEVT_KILL_FOCUS, &AuthenticationPanel::OnDeviceFieldChanged, this);
            entry->SetValidator(*TvCcGetTextConverter(converter));
            m_rowWindows[entry] = index;
            return entry;
        }
        case PdAuthControlType_Number: {
            auto* const entry = new PdCcTextCtrl(
                parent, wxID_ANY, wxString::Format("%d", static_cast<int>(field.Number())),
                wxDefaultPosition, wxDefaultSize, 0, *TvCcGetTextConverter(kTvCcTextNumber),
                "text");
            entry->Bind(wxEVT_KILL_FOCUS, &AuthenticationPanel::OnDeviceFieldChanged, this);
            m_rowWindows[entry] = index;
            return entry;
        }
        case PdAuthControlType_Toggle: {
            auto* const panel = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                            wxNO_BORDER | wxTAB_TRAVERSAL, "panel");
            auto* const sizer = new wxBoxSizer(wxHORIZONTAL);
            panel->SetSizer(sizer);
            bool const on = field.value[0] != 0;
            struct Button {
                std::size_t labelOffset;
                bool selected;
                bool turnsOn;
            };
            for (Button const& b :
                 {Button{L::kToggleTrueName, on, true}, Button{L::kToggleFalseName, !on, false}}) {
                auto* const button = new wxRadioButton(
                    panel, wxID_ANY,
                    TextAt(reinterpret_cast<char const*>(field.value + b.labelOffset),
                           L::kToggleNameSize),
                    wxDefaultPosition, wxDefaultSize, b.turnsOn ? wxRB_GROUP : 0,
                    wxDefaultValidator, "radioButton");
                button->SetValue(b.selected);
                bool const turnsOn = b.turnsOn;
                button->Bind(wxEVT_RADIOBUTTON, [this, turnsOn](wxCommandEvent& event) {
                    OnDeviceFieldToggle(event, turnsOn);
                });
                sizer->Add(button, 1);
                m_rowWindows[button] = index;
            }
            return panel;
        }
        case PdAuthControlType_Selection: {
            auto* const choice = new PdCcSoapChoice;
            choice->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                           wxDefaultValidator, "choice");
            std::string const value = field.TextValue();
            int selection = 0;
            std::size_t const count = field.OptionCount();
            for (std::size_t k = 0; k < count; ++k) {
                PdAuthSelectionOption const option = field.Option(k);
                std::string const id(option.id, strnlen(option.id, sizeof option.id - 1));
                wxString const name = TextAt(option.name, sizeof option.name);
                choice->AppendItem(name, choice->CreateItemData(k, id.c_str(), name));
                if (id == value) selection = static_cast<int>(k);
            }
            if (count > 0) choice->SetSelection(selection, false);
            choice->Bind(wxEVT_CHOICE, &AuthenticationPanel::OnDeviceFieldChanged, this);
            m_rowWindows[choice] = index;
            return choice;
        }
        default:
            return new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(field.TextValue()),
                                    wxDefaultPosition, wxDefaultSize, 0, "staticText");
    }
}

void AuthenticationPanel::UpdateDeviceFieldsEnabled() {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return;
    bool const publicUser = app->GetCoreData().Member<DtUserAuthenticationPublic>().Enum() ==
                            PdUserAuthenticationPublic_e::kTrue;
    std::vector<PdAuthServerControl*> fields;
    app->GetAuthScreenBlock().GetControlPointers(fields);
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (bool const label : {false, true})
            if (wxWindow* window = FindWindowByName(GetDeviceFieldControlName(i, label), this)) {
                // Enabling a password control again would drop what is being typed into it.
                bool const enable = !publicUser && fields[i]->editable != kReadOnly;
                if (window->IsThisEnabled() != enable) window->Enable(enable);
            }
}

PdAuthServerControl* AuthenticationPanel::FieldOfEvent(wxEvent const& event) const {
    PrinterDriverApp* const app = GetApp();
    if (app == nullptr) return nullptr;
    for (auto* window = dynamic_cast<wxWindow const*>(event.GetEventObject());
         window != nullptr && window != this; window = window->GetParent()) {
        auto const found = m_rowWindows.find(window);
        if (found == m_rowWindows.end()) continue;
        std::vector<PdAuthServerControl*> fields;
        app->GetAuthScreenBlock().GetControlPointers(fields);
        return found->second < fields.size() ? fields[found->second] : nullptr;
    }
    return nullptr;
}

void AuthenticationPanel::OnDeviceFieldChanged(wxEvent& event) {
    event.Skip();
    PdAuthServerControl* const field = FieldOfEvent(event);
    if (field == nullptr) return;
    wxWindow* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    while (source != nullptr && m_rowWindows.count(source) == 0) source = source->GetParent();
    if (source == nullptr) return;
    switch (field->type) {
        case PdAuthControlType_Selection: {
            auto* const choice = dynamic_cast<TvCcChoice*>(source);
            if (choice == nullptr) return;
            int const selection = choice->GetSelection();
            field->SetTextValue(selection == wxNOT_FOUND
                                    ? std::string()
                                    : choice->GetItemKeyword(static_cast<unsigned>(selection)));
            break;
        }
        case PdAuthControlType_Number: {
            auto* const entry = dynamic_cast<TvCcTextCtrl*>(source);
            if (entry == nullptr) return;
            wxString const typed = entry->GetValue();
            wxString const converted = TvCcConvertText(typed, entry->GetValidator());
            std::optional<std::int32_t> const parsed =
                LeadingWholeNumber(converted.ToStdString(wxConvUTF8));
            std::int32_t const minimum = ValueAt<std::int32_t>(*field, L::kNumericMinimum);
            std::int32_t const maximum =
                std::max(minimum, ValueAt<std::int32_t>(*field, L::kNumericMaximum));
            std::int32_t const value =
                std::clamp(parsed.value_or(field->Number()), minimum, maximum);
            wxString const shown = wxString::Format("%d", static_cast<int>(value));
            if (!parsed || converted != typed || converted != shown || value != *parsed)
                entry->ChangeValue(shown);
            field->SetNumber(value);
            break;
        }
        case PdAuthControlType_Text: {
            auto* const password = dynamic_cast<TvCcPasswordCtrl*>(source);
            auto* const entry = dynamic_cast<TvCcTextCtrl*>(source);
            if ((password == nullptr) == (entry == nullptr)) return;
            wxString const typed = password != nullptr ? password->GetValue() : entry->GetValue();
            wxString const converted = TvCcConvertText(typed, source->GetValidator());
            field->SetTextValue(converted.ToStdString(wxConvUTF8));
            wxString const stored = wxString::FromUTF8(field->TextValue());
            if (stored != converted) {
                if (password != nullptr)
                    password->SetValue(stored);
                else
                    entry->ChangeValue(stored);
            }
            break;
        }
        default:
            return;
    }
    ApplyAnswer();
}

void AuthenticationPanel::OnDeviceFieldToggle(wxCommandEvent& event, bool on) {
    event.Skip();
    PdAuthServerControl* const field = FieldOfEvent(event);
    if (field == nullptr || field->type != PdAuthControlType_Toggle) return;
    field->value[0] = on ? 1 : 0;
    ApplyAnswer();
}

void AuthenticationPanel::ApplyAnswer() {
    if (PrinterDriverApp* app = GetApp()) PdApplyAuthServerInfo(app->GetAuthScreenBlock(), app);
}
