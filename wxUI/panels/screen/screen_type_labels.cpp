/*
 * Puts the installed printer's screen name in brackets behind the labels of the two screen-type
 * choices. Both public relabel functions run the same loop, which fetches an option's localized
 * label, asks a lookup function for the id of the screen name and writes the joined text into the
 * choice. A lookup picks the installed option that belongs to the screen type, reads its value and
 * searches one column of the table for it. Nothing is kept between calls, so labels follow a
 * change of language or installed options only when they are written again.
 */
#include "wxUI/panels/screen/screen_type_labels.h"

#include "app/printer_driver_app.h"
#include "core/features/feature_definitions.h"
#include "core/model/setting_values.h"
#include "wxUI/binding/choice.h"
#include "wxUI/binding/feature_items.h"

namespace {

// Columns of kScreenTypeAdditions.
enum Column : unsigned {
    // These index PdScreenTypeAddition::matches, so their order must stay the order of the values
    // within a table row.
    kTextGraphicsDot1,
    kTextGraphicsDot2,
    kImageDot1,
    kImageDot2,
    kImageError,
};

// The installed option's value, or a value no row matches when it lies outside its options.
template <typename Dt>
unsigned InstalledName(PdInstallableOptions const& options, PdEnumFeature const& feature) {
    auto const value = static_cast<unsigned>(options.Member<Dt>().Val());
    // No table cell holds ~0u, so a value outside the options ends in "no name" instead of a wrong
    // row.
    return value < feature.optionCount ? value : ~0u;
}

long FindAddition(Column column, unsigned value) {
    for (PdScreenTypeAddition const& row : kScreenTypeAdditions)
        if (row.matches[column] == value) return static_cast<long>(row.textId);
    // Zero stands in no row either, so an installed value of 0 also leaves the label plain.
    return -1;
}

using AdditionId = long (*)(unsigned long, PdInstallableOptions const&);

void Relabel(PrinterDriverApp* app, PdCcChoice* choice, PdEnumFeature const& feature,
             AdditionId addition) {
    if (app == nullptr || choice == nullptr) return;
    for (unsigned long option = 0; option < feature.optionCount; ++option) {
        wxString text =
            app->LocalizeFeature(static_cast<unsigned long>(feature.options[option].labelId));
        long const id = addition(option, app->GetInstallableOptions());
        // The -1 is tested before the cast, which would turn it into a huge text id.
        wxString const name =
            id != -1 ? app->LocalizeFeature(static_cast<unsigned long>(id)) : wxString();
        if (!name.empty()) text << " (" << name << ")";
        PdSetFeatureItemText(*choice, option, text);
    }
}

}  // namespace

// The search takes the first row whose cell matches: dot value 3 finds the third row, DOT190, and
// error value 2 the eleventh, FM2.
PdScreenTypeAddition const kScreenTypeAdditions[12] = {
    {{1, 1, 1, 1, 4}, L10N_LBL_SCREENTYPEADDITION_DOT270},
    {{2, 2, 2, 2, 4}, L10N_LBL_SCREENTYPEADDITION_DOT210},
    {{3, 3, 3, 3, 4}, L10N_LBL_SCREENTYPEADDITION_DOT190},
    {{4, 4, 4, 4, 4}, L10N_LBL_SCREENTYPEADDITION_DOT175},
    {{5, 5, 5, 5, 4}, L10N_LBL_SCREENTYPEADDITION_DOT150},
    {{6, 6, 6, 6, 4}, L10N_LBL_SCREENTYPEADDITION_DOT130},
    {{7, 7, 7, 7, 4}, L10N_LBL_SCREENTYPEADDITION_LINE200},
    {{8, 8, 8, 8, 4}, L10N_LBL_SCREENTYPEADDITION_LINE180},
    {{9, 9, 9, 9, 4}, L10N_LBL_SCREENTYPEADDITION_LINE150},
    {{10, 10, 10, 10, 1}, L10N_LBL_SCREENTYPEADDITION_FM1},
    {{10, 10, 10, 10, 2}, L10N_LBL_SCREENTYPEADDITION_FM2},
    {{10, 10, 10, 10, 3}, L10N_LBL_SCREENTYPEADDITION_FM3},
};

long GetTextGraphicsScreenAdditionId(unsigned long option, PdInstallableOptions const& options) {
    switch (PdEnumOfNumber<PdScreenTypeTextGraphics_e>(option)) {
        case PdScreenTypeTextGraphics_e::kDot1:
            return FindAddition(kTextGraphicsDot1,
                                InstalledName<DtScreenTypeNameTextGraphicsDot1>(
                                    options, gc_dfScreenTypeNameTextGraphicsDot1));
        case PdScreenTypeTextGraphics_e::kDot2:
            return FindAddition(kTextGraphicsDot2,
                                InstalledName<DtScreenTypeNameTextGraphicsDot2>(
                                    options, gc_dfScreenTypeNameTextGraphicsDot2));
        // The remaining text and graphics types have no installed name to look up.
        default:
            return -1;
    }
}

long GetImageScreenAdditionId(unsigned long option, PdInstallableOptions const& options) {
    switch (PdEnumOfNumber<PdScreenTypeImage_e>(option)) {
        case PdScreenTypeImage_e::kDot2:
            return FindAddition(kImageDot2, InstalledName<DtScreenTypeNameImageDot2>(
                                                options, gc_dfScreenTypeNameImageDot2));
        case PdScreenTypeImage_e::kError:
            return FindAddition(kImageError, InstalledName<DtScreenTypeNameImageError>(
                                                 options, gc_dfScreenTypeNameImageError));
        // Unlike the text and graphics lookup, an option that is neither of the two above is
        // looked up as dot 1.
        default:
            return FindAddition(kImageDot1, InstalledName<DtScreenTypeNameImageDot1>(
                                                options, gc_dfScreenTypeNameImageDot1));
    }
}

void RelabelTextGraphicsScreenTypes(PrinterDriverApp* app, unsigned long, PdCcChoice* choice) {
    Relabel(app, choice, gc_dfScreenTypeTextGraphics, GetTextGraphicsScreenAdditionId);
}

void RelabelImageScreenTypes(PrinterDriverApp* app, unsigned long, PdCcChoice* choice) {
    Relabel(app, choice, gc_dfScreenTypeImage, GetImageScreenAdditionId);
}
