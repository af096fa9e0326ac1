#include "core/pdl/pjl_stamps.h"

#include <algorithm>

#include "core/model/setting_values.h"
#include "core/pdl/pjl_set_line.h"
#include "core/pdl/pjl_word_table.h"

namespace {

// A stored form or job number that names none.
constexpr unsigned sc_nNone = 0xFFFFFFFFu;

// The word of `value` in a table whose last entry serves every value past it.
template <std::size_t N, typename E>
char const* Word(char const* const (&words)[N], E value) {
    return PjlWordAt(words, value, words[N - 1]);
}

// The stamps' positions, colours and sides share their options, whichever setting gives them.
template <typename E>
char const* PositionWord(E position) {
    static char const* const sc_words[] = {"LEFTTOP",    "CENTERTOP",    "RIGHTTOP",
                                           "LEFTCENTER", "CENTER",       "RIGHTCENTER",
                                           "LEFTBOTTOM", "CENTERBOTTOM", "RIGHTBOTTOM"};
    return PjlWordAt(sc_words, position, sc_words[0]);
}

template <typename E>
char const* ColorWord(E color) {
    static char const* const sc_words[] = {"BLACK", "RED",     "GREEN", "BLUE",
                                           "CYAN",  "MAGENTA", "YELLOW"};
    return PjlWordAt(sc_words, color, sc_words[0]);
}

// Gothic 8/10/12/14, then Ming 8/10/12/14; the date and page-numbering fonts share them.
template <typename E>
char const* FontKindWord(E font) {
    auto const date = PdSiblingValue<PdDateFont_e>(font);
    return date >= PdDateFont_e::kMing8 && date <= PdDateFont_e::kMing14 ? "MINCHO" : "GOTHIC";
}
template <typename E>
char const* FontSizeWord(E font) {
    static char const* const sc_sizes[] = {"8", "10", "12", "14"};
    auto const number = PdNumberOf(font);
    return number <= PdNumberOf(PdDateFont_e::kMing14) ? sc_sizes[number % std::size(sc_sizes)]
                                                       : sc_sizes[0];
}

// Off and any unknown value have no side.
template <typename E>
char const* SideWord(E side) {
    static char const* const sc_words[] = {nullptr, "LEFT", "TOP", "RIGHT", "BOTTOM", "DEFAULT"};
    return PjlWordAt(sc_words, side, nullptr);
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
    auto const stamp = PjlValue<DtDateStamp>(*record);
    PjlAddLine(*out, "DTSTPMODE", PjlOnOff(stamp != PdDateStamp_e::kOff));
    if (stamp == PdDateStamp_e::kOff) return;
    PjlAddLine(*out, "DTSTPPAGE", stamp == PdDateStamp_e::kAll ? "ALLPAGES" : "FIRSTPAGE");
    static char const* const kDates[] = {"DATE1", "DATE2", "DATE3", "DATE4", "DATE5", "DATE1"};
    PjlAddLine(*out, "DTSTPDATE", Word(kDates, PjlValue<DtDateStyle>(*record)));
    static char const* const kTimes[] = {"OFF", "TIME1", "TIME2", "OFF"};
    PjlAddLine(*out, "DTSTPTIME", Word(kTimes, PjlValue<DtTimeStyle>(*record)));
    PjlAddLine(*out, "DTSTPPOSITION", PositionWord(PjlValue<DtDatePosition>(*record)));
    auto const font = PjlValue<DtDateFont>(*record);
    PjlAddLine(*out, "DTSTPCHARSIZE", FontSizeWord(font));
    PjlAddLine(*out, "DTSTPCHARKIND", FontKindWord(font));
    PjlAddLine(*out, "DTSTPCOLOR", ColorWord(PjlValue<DtDateColor>(*record)));
    PjlAddLine(*out, "DTSTPOUTSIDE", PjlOnOff(PjlIsTrue<DtDatePrintOnOutside>(*record)));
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
    auto const info = PjlValue<DtJobInfo>(*record);
    char const* side = SideWord(info);
    PjlAddLine(*out, "CBJOBINFOPRINT", PjlOnOff(side != nullptr));
    if (side == nullptr) return;
    PjlAddLine(*out, "CBJOBINFOPOSITION", side);
    if (info == PdJobInfo_e::kControllerDefault) return;
    PdCoreData const& r = *record;
    PjlAddLine(*out, "CBJOBCHARSIZE", PjlUnitsText<DtJobCharSize>(r));
    PjlAddLine(*out, "CBJOBINFOLINES", PjlUnitsText<DtNumLines>(r));
    const std::pair<char const*, bool> switches[] = {
        {"CBSWDISABLEBACKGROUND", PjlIsTrue<DtBackgroundTransparency>(r)},
        {"CBSWRIPDATE", PjlIsTrue<DtPIDateTime>(r)},
        {"CBSWJOBNAME", PjlIsTrue<DtPIJobName>(r)},
        {"CBSWUSERNAME", PjlIsTrue<DtPIUserName>(r)},
        {"CBSWPRINTERNAME", PjlIsTrue<DtPIPrinterAndDeviceName>(r)},
        {"CBSWMODELNAME", PjlIsTrue<DtPIPrinterAndDeviceName>(r)},
        {"CBSWROMVERSION", PjlIsTrue<DtPIRomVersion>(r)},
        {"CBSWCALIBRATIONDATE", PjlIsTrue<DtPILastCalDate>(r)},
        {"CBSWRGBCONVERSION", PjlIsTrue<DtPIRGBProcess>(r)},
        {"CBSWCMYKCONVERSION", PjlIsTrue<DtPICMYKProcess>(r)},
        {"CBSWTONECURVE", PjlIsTrue<DtPIToneCurve>(r)},
        {"CBSWPUREBLACK", PjlIsTrue<DtPIPureBlack>(r)},
        {"CBSWBLACKOVERPRINT", PjlIsTrue<DtPIBlackOverprint>(r)},
        {"CBSWSPOTCOLOR", PjlIsTrue<DtPISpotColor>(r)},
        {"CBSWALTERNATIVECOLOR", PjlIsTrue<DtPIAltColor>(r)},
        {"CBSWSCREEN", PjlIsTrue<DtPIScreen>(r)},
        {"CBSWTONERSAVE", PjlIsTrue<DtPITonerSave>(r)},
        {"CBSWDOCUMENTID", PjlIsTrue<DtPIDocumentId>(r)},
        {"CBSWCREATIONDATE", PjlIsTrue<DtPIPdfCreationDate>(r)},
        {"CBSWJOBCOMMENT", !PjlText<DtPIComment>(r).empty()},
    };
    for (auto const& [key, on] : switches) PjlAddLine(*out, key, PjlOnOff(on));
}

void ConvertPjlHeaderPage(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr || PjlKeyOf(gc_dfHeaderPage.entries) == nullptr) return;
    auto const page = PjlValue<DtHeaderPage>(*record);
    PjlAddLine(*out, "HEADERPAGE", PjlOnOff(page != PdHeaderPage_e::kOff));
    if (page == PdHeaderPage_e::kOff) return;
    const auto [tray, valid] =
        GetPdlCode4Enums(gc_dfHeaderPage, PdNumberOf(page), PdPdlLanguages::PdlPjl);
    if (valid && tray != nullptr) PjlAddLine(*out, "HEADERPAGETRAY", tray);
}

void ConvertPjlPageNumbering(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                             PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfPageNumberingMode.entries);
    if (record == nullptr || key == nullptr) return;
    auto const mode = PjlValue<DtPageNumberingMode>(*record);
    char const* text = PjlCodeOf(gc_dfPageNumberingMode, mode);
    if (text == nullptr) return;
    PjlAddLine(*out, key,
               std::string(text) + "," +
                   TvConvertToString(PjlValue<DtPageNumberingStartPage>(*record)) + "," +
                   TvConvertToString(PjlValue<DtPageNumberingStartingNumber>(*record)),
               PjlQuoteAlways);
    if (mode == PdPageNumberingMode_e::kOff) return;
    PjlAddLine(*out, "PSTPPOSITION", PositionWord(PjlValue<DtPageNumberingPosition>(*record)));
    PjlAddLine(*out, "PSTPCOLOR", ColorWord(PjlValue<DtPageNumberingColor>(*record)));
    static char const* const sc_types[] = {"TYPE1", "TYPE2", "TYPE3", "TYPE4", "TYPE1"};
    PjlAddLine(*out, "PSTPTYPE", Word(sc_types, PjlValue<DtPageNumberingStyle>(*record)));
    auto const font = PjlValue<DtPageNumberingFont>(*record);
    PjlAddLine(*out, "PSTPCHARKIND", FontKindWord(font));
    PjlAddLine(*out, "PSTPCHARSIZE", FontSizeWord(font));
    PjlAddLine(*out, "PSTPOUTSIDE", PjlOnOff(PjlIsTrue<DtPageNumberingPrintOnOutside>(*record)));
}

void ConvertPjlSetNumbering(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                            PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfSetNumberingMode.entries);
    if (record == nullptr || key == nullptr) return;
    auto const mode = PjlValue<DtSetNumberingMode>(*record);
    char const* text = PjlCodeOf(gc_dfSetNumberingMode, mode);
    if (text == nullptr) return;
    PjlAddLine(*out, key,
               std::string(ColorWord(PjlValue<DtSetNumberingColor>(*record))) + "," + text + "," +
                   TvConvertToString(PjlValue<DtSetNumberingStartingNumber>(*record)),
               PjlQuoteAlways);
    if (mode == PdSetNumberingMode_e::kOff) return;
    static char const* const kStyles[] = {"NUMBERING1", "NUMBERING2", "NUMBERING3", "NUMBERING4",
                                          "NUMBERING1"};
    PjlAddLine(*out, "NUMBERINGSTYLE", Word(kStyles, PjlValue<DtSetNumberingStyle>(*record)));
    PjlAddLine(*out, "NUMBERINGPOSITION", PositionWord(PjlValue<DtSetNumberingPosition>(*record)));
    static char const* const sc_sizes[] = {"8", "10", "12", "14", "20", "36", "8"};
    PjlAddLine(*out, "NUMBERINGCHARSIZE",
               Word(sc_sizes, PjlValue<DtSetNumberingFontSize>(*record)));
    PjlAddLine(*out, "NUMBERINGOUTSIDE",
               PjlOnOff(PjlIsTrue<DtSetNumberingPrintOnOutside>(*record)));
}

void ConvertPjlPageSpecificRepeat(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                                  PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyFor(gc_dfPageSpecificRepeatToPage.entries, kind);
    if (record == nullptr || key == nullptr ||
        PjlValue<DtPageSpecificRepeatMode>(*record) != PdPageSpecificRepeatMode_e::kOn)
        return;
    PjlAddLine(*out, key, TvConvertToString(PjlValue<DtPageSpecificRepeatToPage>(*record)));
}

void ConvertPjlFormRepeat(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(gc_dfFormRepeatToPage.entries);
    if (record == nullptr || key == nullptr || !PostScriptJob(kind)) return;
    if (PjlValue<DtFormRepeatMode>(*record) != PdFormRepeatMode_e::kOn) return;
    PjlAddLine(*out, key, TvConvertToString(PjlValue<DtFormRepeatToPage>(*record)));
}

void ConvertPjlJobForm(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                       PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyFor(gc_dfJobForm.entries, kind);
    if (record == nullptr || key == nullptr) return;
    auto const form = PdNumberOf(PjlValue<DtJobForm>(*record));
    if (form == sc_nNone) return;
    std::string value = TvConvertToString(form) + ":";
    switch (record->Member<DtFormPrintPattern>().Enum()) {
        case PdFormPrintPattern_e::kRepeated:
            value += TvConvertToString(std::min(PjlValue<DtJobFormPageCount>(*record), 2u));
            break;
        case PdFormPrintPattern_e::kOnce:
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
        ConvertJobNumber(gc_dfPrepend.entries, PdNumberOf(PjlValue<DtPrepend>(*record)), *out,
                         kind);
}

void ConvertPjlAppend(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                      PdCoreData const* recordToWrite, PjlJobKind kind) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        ConvertJobNumber(gc_dfAppend.entries, PdNumberOf(PjlValue<DtAppend>(*record)), *out, kind);
}

void ConvertPjlSendEMail(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                         PdCoreData const* recordToWrite, PjlJobKind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr) return;
    auto const notice = PjlValue<DtSendEMail>(*record);
    char const* timing = notice == PdSendEMail_e::kOnError  ? "ONERROR"
                         : notice == PdSendEMail_e::kAlways ? "ALWAYS"
                                                            : nullptr;
    const std::string address = PjlText<DtSendEMailAddress>(*record);
    const bool on = timing != nullptr && !address.empty();
    PjlAddLine(*out, "SENDEMAIL", PjlOnOff(on));
    if (!on) return;
    PjlAddLine(*out, "SENDEMAILTIMING", timing);
    PjlAddLine(*out, "SENDEMAILADDRESS", address);
}
