#include "core/pdl/pjl_stamps.h"

#include <algorithm>

#include "core/pdl/pjl_set_line.h"

namespace {

// A stored form or job number that names none.
constexpr unsigned sc_nNone = 0xFFFFFFFFu;

// The word of `value` in a table whose last entry serves every value past it.
template <std::size_t N>
char const* Word(char const* const (&words)[N], unsigned value) {
    return words[std::min<std::size_t>(value, N - 1)];
}

char const* PositionWord(unsigned position) {
    static char const* const sc_words[] = {"LEFTTOP",    "CENTERTOP",    "RIGHTTOP",
                                           "LEFTCENTER", "CENTER",       "RIGHTCENTER",
                                           "LEFTBOTTOM", "CENTERBOTTOM", "RIGHTBOTTOM"};
    return position < std::size(sc_words) ? sc_words[position] : sc_words[0];
}

char const* ColorWord(unsigned color) {
    static char const* const sc_words[] = {"BLACK", "RED",     "GREEN", "BLUE",
                                           "CYAN",  "MAGENTA", "YELLOW"};
    return color < std::size(sc_words) ? sc_words[color] : sc_words[0];
}

// Gothic 8/10/12/14, then Ming 8/10/12/14.
char const* FontKindWord(unsigned font) { return font >= 4 && font <= 7 ? "MINCHO" : "GOTHIC"; }
char const* FontSizeWord(unsigned font) {
    static char const* const sc_sizes[] = {"8", "10", "12", "14"};
    return font <= 7 ? sc_sizes[font % 4] : sc_sizes[0];
}

// Off and any unknown value have no side.
char const* SideWord(unsigned side) {
    static char const* const sc_words[] = {nullptr, "LEFT", "TOP", "RIGHT", "BOTTOM", "DEFAULT"};
    return side < std::size(sc_words) ? sc_words[side] : nullptr;
}

bool OtherJob(PjlJobKind kind) { return PdIsPjlModeActive(kind, PdPdlLanguages::PjlOtherJobs); }
bool PostScriptJob(PjlJobKind kind) {
    return PdIsPjlModeActive(kind, PdPdlLanguages::PjlPostScriptJobs);
}

// A stored form or job number under the definition's key, for PostScript jobs.
void ConvertJobNumber(PdPdlLanguages const& entries, unsigned number, std::string& out,
                      PjlJobKind kind) {
    char const* key = PjlKeyOf(entries);
    if (key == nullptr || !PdIsPjlModeActive(kind, entries.pjlMode) || number == sc_nNone) return;
    PjlAddLine(out, key, TvConvertToString(number));
}

}  // namespace

void ConvertPjlDateStamp(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                         PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr || !OtherJob(kind)) return;
    const unsigned stamp = PjlValue<DtDateStamp>(*record);
    PjlAddLine(*out, "DTSTPMODE", PjlOnOff(stamp != 0));
    if (stamp == 0) return;
    PjlAddLine(*out, "DTSTPPAGE", stamp == 2 ? "ALLPAGES" : "FIRSTPAGE");
    static char const* const sc_dates[] = {"DATE1", "DATE2", "DATE3", "DATE4", "DATE5", "DATE1"};
    PjlAddLine(*out, "DTSTPDATE", Word(sc_dates, PjlValue<DtDateStyle>(*record)));
    static char const* const sc_times[] = {"OFF", "TIME1", "TIME2", "OFF"};
    PjlAddLine(*out, "DTSTPTIME", Word(sc_times, PjlValue<DtTimeStyle>(*record)));
    PjlAddLine(*out, "DTSTPPOSITION", PositionWord(PjlValue<DtDatePosition>(*record)));
    const unsigned font = PjlValue<DtDateFont>(*record);
    PjlAddLine(*out, "DTSTPCHARSIZE", FontSizeWord(font));
    PjlAddLine(*out, "DTSTPCHARKIND", FontKindWord(font));
    PjlAddLine(*out, "DTSTPCOLOR", ColorWord(PjlValue<DtDateColor>(*record)));
    PjlAddLine(*out, "DTSTPOUTSIDE", PjlOnOff(PjlValue<DtDatePrintOnOutside>(*record) == 1));
}

void ConvertPjlColorPatch(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr || !OtherJob(kind)) return;
    char const* side = SideWord(PjlValue<DtColorPatch>(*record));
    PjlAddLine(*out, "CBCOLORPATCHPRINT", PjlOnOff(side != nullptr));
    if (side != nullptr) PjlAddLine(*out, "CBCOLORPATCHPOSITION", side);
}

void ConvertPjlJobInfo(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                       PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr || !OtherJob(kind)) return;
    const unsigned info = PjlValue<DtJobInfo>(*record);
    char const* side = SideWord(info);
    PjlAddLine(*out, "CBJOBINFOPRINT", PjlOnOff(side != nullptr));
    if (side == nullptr) return;
    PjlAddLine(*out, "CBJOBINFOPOSITION", side);
    constexpr unsigned sc_controllerDefault = 5;
    if (info == sc_controllerDefault) return;
    PdCoreData const& r = *record;
    PjlAddLine(*out, "CBJOBCHARSIZE", PjlUnitsText<DtJobCharSize>(r));
    PjlAddLine(*out, "CBJOBINFOLINES", PjlUnitsText<DtNumLines>(r));
    const std::pair<char const*, bool> switches[] = {
        {"CBSWDISABLEBACKGROUND", PjlValue<DtBackgroundTransparency>(r) == 1},
        {"CBSWRIPDATE", PjlValue<DtPIDateTime>(r) == 1},
        {"CBSWJOBNAME", PjlValue<DtPIJobName>(r) == 1},
        {"CBSWUSERNAME", PjlValue<DtPIUserName>(r) == 1},
        {"CBSWPRINTERNAME", PjlValue<DtPIPrinterAndDeviceName>(r) == 1},
        {"CBSWMODELNAME", PjlValue<DtPIPrinterAndDeviceName>(r) == 1},
        {"CBSWROMVERSION", PjlValue<DtPIRomVersion>(r) == 1},
        {"CBSWCALIBRATIONDATE", PjlValue<DtPILastCalDate>(r) == 1},
        {"CBSWRGBCONVERSION", PjlValue<DtPIRGBProcess>(r) == 1},
        {"CBSWCMYKCONVERSION", PjlValue<DtPICMYKProcess>(r) == 1},
        {"CBSWTONECURVE", PjlValue<DtPIToneCurve>(r) == 1},
        {"CBSWPUREBLACK", PjlValue<DtPIPureBlack>(r) == 1},
        {"CBSWBLACKOVERPRINT", PjlValue<DtPIBlackOverprint>(r) == 1},
        {"CBSWSPOTCOLOR", PjlValue<DtPISpotColor>(r) == 1},
        {"CBSWALTERNATIVECOLOR", PjlValue<DtPIAltColor>(r) == 1},
        {"CBSWSCREEN", PjlValue<DtPIScreen>(r) == 1},
        {"CBSWTONERSAVE", PjlValue<DtPITonerSave>(r) == 1},
        {"CBSWDOCUMENTID", PjlValue<DtPIDocumentId>(r) == 1},
        {"CBSWCREATIONDATE", PjlValue<DtPIPdfCreationDate>(r) == 1},
        {"CBSWJOBCOMMENT", !PjlText<DtPIComment>(r).empty()},
    };
    for (auto const& [key, on] : switches) PjlAddLine(*out, key, PjlOnOff(on));
}

void ConvertPjlHeaderPage(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr || PjlKeyOf(gc_dfHeaderPage.entries) == nullptr) return;
    const unsigned page = PjlValue<DtHeaderPage>(*record);
    PjlAddLine(*out, "HEADERPAGE", PjlOnOff(page != 0));
    if (page == 0) return;
    const auto [tray, valid] = GetPdlCode4Enums(gc_dfHeaderPage, page, PdPdlLanguages::PdlPjl);
    if (valid && tray != nullptr) PjlAddLine(*out, "HEADERPAGETRAY", tray);
}

void ConvertPjlPageNumbering(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                             PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfPageNumberingMode.entries);
    if (record == nullptr || key == nullptr) return;
    const unsigned mode = PjlValue<DtPageNumberingMode>(*record);
    char const* text = PjlCodeOf(gc_dfPageNumberingMode, mode);
    if (text == nullptr) return;
    PjlAddLine(*out, key,
               std::string(text) + "," +
                   TvConvertToString(PjlValue<DtPageNumberingStartPage>(*record)) + "," +
                   TvConvertToString(PjlValue<DtPageNumberingStartingNumber>(*record)),
               PjlQuoteAlways);
    if (mode == 0) return;
    PjlAddLine(*out, "PSTPPOSITION", PositionWord(PjlValue<DtPageNumberingPosition>(*record)));
    PjlAddLine(*out, "PSTPCOLOR", ColorWord(PjlValue<DtPageNumberingColor>(*record)));
    static char const* const sc_types[] = {"TYPE1", "TYPE2", "TYPE3", "TYPE4", "TYPE1"};
    PjlAddLine(*out, "PSTPTYPE", Word(sc_types, PjlValue<DtPageNumberingStyle>(*record)));
    const unsigned font = PjlValue<DtPageNumberingFont>(*record);
    PjlAddLine(*out, "PSTPCHARKIND", FontKindWord(font));
    PjlAddLine(*out, "PSTPCHARSIZE", FontSizeWord(font));
    PjlAddLine(*out, "PSTPOUTSIDE",
               PjlOnOff(PjlValue<DtPageNumberingPrintOnOutside>(*record) == 1));
}

void ConvertPjlSetNumbering(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                            PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfSetNumberingMode.entries);
    if (record == nullptr || key == nullptr) return;
    const unsigned mode = PjlValue<DtSetNumberingMode>(*record);
    char const* text = PjlCodeOf(gc_dfSetNumberingMode, mode);
    if (text == nullptr) return;
    PjlAddLine(*out, key,
               std::string(ColorWord(PjlValue<DtSetNumberingColor>(*record))) + "," + text + "," +
                   TvConvertToString(PjlValue<DtSetNumberingStartingNumber>(*record)),
               PjlQuoteAlways);
    if (mode == 0) return;
    static char const* const sc_styles[] = {"NUMBERING1", "NUMBERING2", "NUMBERING3", "NUMBERING4",
                                            "NUMBERING1"};
    PjlAddLine(*out, "NUMBERINGSTYLE", Word(sc_styles, PjlValue<DtSetNumberingStyle>(*record)));
    PjlAddLine(*out, "NUMBERINGPOSITION", PositionWord(PjlValue<DtSetNumberingPosition>(*record)));
    static char const* const sc_sizes[] = {"8", "10", "12", "14", "20", "36", "8"};
    PjlAddLine(*out, "NUMBERINGCHARSIZE",
               Word(sc_sizes, PjlValue<DtSetNumberingFontSize>(*record)));
    PjlAddLine(*out, "NUMBERINGOUTSIDE",
               PjlOnOff(PjlValue<DtSetNumberingPrintOnOutside>(*record) == 1));
}

void ConvertPjlPageSpecificRepeat(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                                  PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyFor(gc_dfPageSpecificRepeatToPage.entries, kind);
    if (record == nullptr || key == nullptr || PjlValue<DtPageSpecificRepeatMode>(*record) != 1)
        return;
    PjlAddLine(*out, key, TvConvertToString(PjlValue<DtPageSpecificRepeatToPage>(*record)));
}

void ConvertPjlFormRepeat(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfFormRepeatToPage.entries);
    if (record == nullptr || key == nullptr || !PostScriptJob(kind)) return;
    if (PjlValue<DtFormRepeatMode>(*record) != 1) return;
    PjlAddLine(*out, key, TvConvertToString(PjlValue<DtFormRepeatToPage>(*record)));
}

void ConvertPjlJobForm(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                       PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyFor(gc_dfJobForm.entries, kind);
    if (record == nullptr || key == nullptr) return;
    const unsigned form = PjlValue<DtJobForm>(*record);
    if (form == sc_nNone) return;
    std::string value = TvConvertToString(form) + ":";
    switch (PjlValue<DtFormPrintPattern>(*record)) {
        case 0:  // repeated
            value += TvConvertToString(std::min(PjlValue<DtJobFormPageCount>(*record), 2u));
            break;
        case 1:  // once
            value += "0";
            break;
        default:
            return;
    }
    PjlAddLine(*out, key, value);
}

void ConvertPjlPrepend(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                       PdCoreData const* recordToWrite, PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertJobNumber(gc_dfPrepend.entries, PjlValue<DtPrepend>(*record), *out, kind);
}

void ConvertPjlAppend(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                      PdCoreData const* recordToWrite, PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertJobNumber(gc_dfAppend.entries, PjlValue<DtAppend>(*record), *out, kind);
}

void ConvertPjlSendEMail(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                         PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr) return;
    const unsigned notice = PjlValue<DtSendEMail>(*record);
    char const* timing = notice == 1 ? "ONERROR" : notice == 2 ? "ALWAYS" : nullptr;
    const std::string address = PjlText<DtSendEMailAddress>(*record);
    const bool on = timing != nullptr && !address.empty();
    PjlAddLine(*out, "SENDEMAIL", PjlOnOff(on));
    if (!on) return;
    PjlAddLine(*out, "SENDEMAILTIMING", timing);
    PjlAddLine(*out, "SENDEMAILADDRESS", address);
}
