#pragma once

// Each panel's class name, which is also its layout object's name: every table, lookup and test
// that names a panel reads it here, so that a panel is named on one line.
namespace PdPanelName {

inline constexpr wchar_t kGeneric[] = L"GenericPanel";
inline constexpr wchar_t kLayout[] = L"LayoutPanel";
inline constexpr wchar_t kFinishing[] = L"FinishingPanel";
inline constexpr wchar_t kFold[] = L"FoldPanel";
inline constexpr wchar_t kPaper[] = L"PaperPanel";
inline constexpr wchar_t kCover[] = L"CoverPanel";
inline constexpr wchar_t kPerfectBinding[] = L"PerfectBindingPanel";
inline constexpr wchar_t kTraysPps[] = L"TraysPpsPanel";
inline constexpr wchar_t kTabsPps[] = L"TabsPpsPanel";
inline constexpr wchar_t kTabSettings[] = L"TabSettingsPanel";
inline constexpr wchar_t kColor[] = L"ColorPanel";
inline constexpr wchar_t kColorManagement[] = L"ColorManagementPanel";
inline constexpr wchar_t kQvsu[] = L"QvsuPanel";
inline constexpr wchar_t kScreen[] = L"ScreenPanel";
inline constexpr wchar_t kForms[] = L"FormsPanel";
inline constexpr wchar_t kShifting[] = L"ShiftingPanel";
inline constexpr wchar_t kMarks[] = L"MarksPanel";
inline constexpr wchar_t kPostProcessing[] = L"PostProcessingPanel";
inline constexpr wchar_t kWorkflow[] = L"WorkflowPanel";
inline constexpr wchar_t kAuthentication[] = L"AuthenticationPanel";
inline constexpr wchar_t kOptions[] = L"OptionsPanel";
inline constexpr wchar_t kAbout[] = L"AboutPanel";

}  // namespace PdPanelName
