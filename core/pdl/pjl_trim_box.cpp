/*
 * Writes the trim-box lines of a PJL header from the record that PjlRecordToWrite selects. The
 * line type decides first whether anything beyond PRINTTRIMBOX=OFF follows; the PDF trim-box
 * setting then decides whether size and bleed are written. Colour and width close the block in
 * either case.
 */
#include "core/pdl/pjl_trim_box.h"

#include "core/model/paper_conversions.h"
#include "core/model/setting_values.h"
#include "core/pdl/pjl_value_words.h"
#include "core/pdl/pjl_word_table.h"

// Goes through the page-size enum so that trim sizes share the PJL codes of ordinary paper sizes.
std::string PjlTrimBoxSizeWord(PdTrimLineSize_e trimLineSize) {
    return PjlPageSizeWord(static_cast<int>(PdTrimLineSizeToPageSize(trimLineSize)));
}

void ConvertPjlTrimBox(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                       PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    // A null record means there is nothing to write, so out must not be touched here.
    if (record == nullptr) return;
    PdCoreData const& r = *record;
    auto const line = PjlValue<DtTrimLine>(r);
    // Listing the two printable types sends an unknown one, such as 3, down the "OFF" path as
    // well.
    if (!PdIsOneOf(line, PdTrimLine_e::kSolidLine, PdTrimLine_e::kBrokenLine)) {
        PjlAddLine(*out, "PRINTTRIMBOX", "OFF");
        return;
    }
    PjlAddLine(*out, "PRINTTRIMBOX", "ON");
    PjlAddLine(*out, "TRIMBOXLINETYPE", line == PdTrimLine_e::kBrokenLine ? "DASH" : "SOLID");
    const bool pdfTrimBox = PjlIsTrue<DtTrimUsePdfTrimBox>(r);
    if (PdIsPjlModeActive(kind, PdPdlLanguages::PjlOtherJobs))
        PjlAddLine(*out, "USEPDFTRIMBOX", PjlOnOff(pdfTrimBox));
    // Size and bleed are left out when the PDF's own trim box is used; the custom width and height
    // follow only for the custom size.
    if (r.Member<DtTrimUsePdfTrimBox>().Enum() == PdTrimUsePdfTrimBox_e::kFalse) {
        auto const size = PjlValue<DtTrimLineSize>(r);
        PjlAddLine(*out, "TRIMBOXSIZE", PjlTrimBoxSizeWord(size));
        if (size == PdTrimLineSize_e::kCustomSize) {
            PjlAddLine(*out, "TRIMBOXSIZEWIDTH", PjlUnitsText<DtTrimLineCustomPageSizeWidth>(r));
            PjlAddLine(*out, "TRIMBOXSIZEHEIGHT", PjlUnitsText<DtTrimLineCustomPageSizeHeight>(r));
        }
        PjlAddLine(*out, "BLEEDBOXWIDTH", PjlUnitsText<DtTrimLineMargin>(r));
    }
    static char const* const kColors[] = {"CYAN", "MAGENTA", "YELLOW", "BLACK"};
    // A colour number outside the four words falls back to "BLACK"; 9 does so, while 1 gives
    // "MAGENTA".
    PjlAddLine(*out, "TRIMBOXLINECOLOR",
               PjlWordAt(kColors, PjlValue<DtTrimLineColor>(r),
                         kColors[PdNumberOf(PdTrimLineColor_e::kBlack)]));
    PjlAddLine(*out, "TRIMBOXLINEWIDTH", PjlUnitsText<DtTrimLineWidth>(r));
}
