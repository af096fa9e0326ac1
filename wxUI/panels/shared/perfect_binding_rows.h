#pragma once
// The perfect binder's eight cover settings as rows, shared by the Cover panel and the Perfect
// binding panel: both bind the same settings through these rows, so a change on one page shows
// at once on the other. Also the preview caption and the cover-size button both pages carry.

#include <array>
#include <cstddef>
#include <list>

#include "core/features/l10n_ids.h"
#include "wxUI/binding/cover_size_choice.h"
#include "wxUI/binding/panel_table.h"
#include "wxUI/binding/panel_value_controls.h"
#include "wxUI/binding/paper_profile_choice.h"
#include "wxUI/binding/permission_icons.h"

class PrinterDriverApp;

// The cover size's "Custom Size..." button opens the custom cover size page.
extern PdRowButton const kPdPerfectBindCustomSizeButton;

inline constexpr PdSpinUnits kPdPerfectBindSpineUnits =
    PdLengthUnits(L10N_LBL_PERFECTBINDTRIMSPINEUNIT, L10N_LBL_PERFECTBINDTRIMSPINEUNITINCH);

// Mode, glossy, trim, spine width, duplex, tray, size, profile: in the order both pages list
// them. Some translations of the modes and trays are wider than the layouts' choices.
inline constexpr PdPanelRow kPdPerfectBindGlossyRow[] = {
    PdCheckBoxRow<DtPerfectBindGlossy>().Shared().Lists(kPanelFeaturesBound),
};
inline constexpr PdPanelRow kPdPerfectBindingRows[] = {
    // On another parent the mode brings its Glossy box along; its icon also lights when the
    // change flips whether tab paper is allowed.
    PdChoiceRow<DtPerfectBindMode>()
        .Shared()
        .Brings(kPdPerfectBindGlossyRow)
        .IconFunctor(PdPermissionIcon<TabsAllowedIconPreShowFunctor>)
        .FitWidestItem(),
    kPdPerfectBindGlossyRow[0],
    PdCheckBoxRow<DtPerfectBindTrim>().Shared(),
    PdSpinRow<DtPerfectBindTrimSpine>(kPdPerfectBindSpineUnits).Shared(),
    PdCheckBoxRow<DtPerfectBindDuplex>().Shared(),
    PdChoiceRow<DtPerfectBindTray>().Shared().FitWidestItem(),
    PdChoiceRow<DtPerfectBindPaperSize, PdCcPerfectBindPaperSizeChoice>().Shared().Button(
        kPdPerfectBindCustomSizeButton),
    PdChoiceRow<DtPerfectBindPaperProfileIndex, PdCcPaperProfileChoice>().Shared(),
};

// The rows of both tables, one after the other.
template <std::size_t A, std::size_t B>
constexpr std::array<PdPanelRow, A + B> PdJoinPanelRows(PdPanelRow const (&first)[A],
                                                        PdPanelRow const (&second)[B]) {
    std::array<PdPanelRow, A + B> rows{};
    for (std::size_t k = 0; k < A; ++k) rows[k] = first[k];
    for (std::size_t k = 0; k < B; ++k) rows[A + k] = second[k];
    return rows;
}

// "Cover Size", a line break and the custom cover size in the user's unit; empty while perfect
// binding is off.
wxString PdPerfectBindingPreviewCaption(PrinterDriverApp* app);

// The six settings whose state decides which page edits perfect binding: the slit, its two
// positions and the crease, which only the Perfect binding panel binds, and the post inserter's
// trays.
std::list<PdDataTraitReference> PdPerfectBindingPlaceSettings(PdCoreData const& core);

// Binds the panel's perfect-binding picture with its caption; null without it.
wxWindow* PdBindPerfectBindingPreview(Base4Panels& panel, char const* window);
