/*
 * Turns the cover, page-specific tray, chapter and form settings of a record into PJL lines
 * appended to an output string. Each cover converter passes a reader to ConvertCover; the reader
 * copies its own record members into one plain Cover, so that WriteCover can serve all four. Page
 * entries take another path: they are expanded, classed by SentPrintType, turned into value texts
 * by BuildPerPageSetValues, then numbered and written by WritePerPageSetLines. The two paths share
 * no state. The entry path reads the cover tray members to learn which numbers to leave free.
 */
#include "core/pdl/pjl_per_page.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/constraints/page_tray_expansion.h"
#include "core/model/final_page_size.h"
#include "core/model/paper_conversions.h"
#include "core/pdl/pjl_finishing.h"
#include "core/pdl/pjl_media.h"
#include "core/pdl/pjl_tray_media_words.h"
#include "core/pdl/pjl_value_words.h"

namespace {

// A per-page code as the PJL set values number it.
template <typename E>
int CodeOf(E value) {
    return static_cast<int>(PdNumberOf(value));
}

// The first sheet before page one gets this number directly, without passing through the running
// count of the other entries.
constexpr int kBeforeFirstPageSet = 5;
// Tab value of a sheet that is no tab: one past the tab types.
constexpr PdTPPSTabType_e sc_nNoTab = pd_enum_TPPSTabType::kOnePastTheOptions;

// The tab paper set-up an entry prints on; sc_nNoTab for a sheet that is no tab.
PdTPPSTabType_e SentTab(PdTrayData const& d) {
    // BuildPerPageSetValues gets this as its tab argument, and WritePerPageSetLines compares it
    // with sc_nNoTab to choose between tab paper and ordinary paper.
    return d.IsTab() ? d.m_tabData.TabType() : sc_nNoTab;
}

// Micrometres to tenths of a millimetre.
unsigned Tenths(unsigned micrometres) { return TvConvertFactor(micrometres, 1000u, 10u); }

// The number follows the stem with no separator: PPSPAPER and 3 give PPSPAPER3.
std::string SetKey(char const* stem, int set) { return stem + TvConvertToString(set); }

// Both measures must already be in tenths of a millimetre; 210 mm by 297 mm is passed as 2100 and
// 2970 and gives M,2100,2970.
std::string Measured(unsigned width, unsigned height) {
    return "M," + TvConvertToString(width) + "," + TvConvertToString(height);
}

// Covers and page entries both take the binding from the record as a whole, so every set value of
// one record carries the same binding word.
char const* BindingWord(PdCoreData const& record) {
    return PjlCodeOf(gc_dfBinding, PjlValue<DtBinding>(record));
}

// One cover as the set lines need it.
struct Cover {
    // Fixed per cover, 1 to 4, and used as the suffix of each key that WriteCover adds.
    int set;
    // Kept in the numbering of the cover's own tray member, because the target paper lookup
    // switches on it; the tray field below holds the converted number.
    unsigned traySetting;  // 0 no cover
    unsigned sheets;
    // 0 means no paper profile. WriteCover then ignores the feed direction, media, size and
    // measures read here and works from the final page size.
    unsigned profile;
    unsigned feedDir;
    PdMediaData media;
    unsigned size;
    unsigned width;  // tenths of a millimetre
    unsigned height;
    PdPPSPrintType_e printType;
    // Null after ReadCover; the reader of each cover has to set it before the struct reaches
    // WriteCover.
    char const* pages;
    int glossy;  // -1 no glossy line
    int tray;    // universal tray number
    // Target paper size of the chosen tray, 0 when the tray setting matches none of the listed
    // trays. It is sent when there is no profile or when the profile has no page size.
    unsigned target;
    PaperProfileFeatures_e profileKind;
};

// The four covers have the same settings under different member types, so the types are parameters
// and the caller lists them in this order. The pages and the target are left for the caller. The
// glossy code and print type get defaults that the post-inserter covers keep and the front and
// back covers overwrite.
template <typename Tray, typename Sheets, typename Index, typename FeedDir, typename Type,
          typename Weight, typename Color, typename Name, typename Prepunched, typename Size,
          typename Width, typename Height>
Cover ReadCover(PdCoreData const& r, int set) {
    Cover cover{};
    cover.set = set;
    cover.traySetting = PdNumberOf(PjlValue<Tray>(r));
    cover.sheets = PjlValue<Sheets>(r);
    cover.profile = PdNumberOf(PjlValue<Index>(r));
    cover.feedDir = PdNumberOf(PjlValue<FeedDir>(r));
    cover.media = PjlMediaData(PjlValue<Type>(r), PjlValue<Weight>(r), PjlValue<Color>(r),
                               PjlText<Name>(r), PjlValue<Prepunched>(r));
    cover.size = PdNumberOf(PjlValue<Size>(r));
    // Converted to tenths of a millimetre on reading: a stored 2100000 becomes 2100. WriteCover
    // therefore prints these without calling Tenths.
    cover.width = PjlUnits<Width>(r);
    cover.height = PjlUnits<Height>(r);
    cover.tray = static_cast<int>(PdConvertTray(r.Member<Tray>().Enum()));
    // Renumbering a cover's set would also change which paper profile is looked up for it.
    cover.profileKind = static_cast<PaperProfileFeatures_e>(set);  // the same numbering
    // Keeps PPSGLOSSYMODE out of the output unless the caller replaces it with a real code, where
    // 1 is sent as ON and 0 as OFF.
    cover.glossy = -1;
    cover.printType = PdPPSPrintType_e::kInsertBlankSheet;
    return cover;
}

// The target paper size of a front or back cover's tray (1-5, 6 bypass) or of a post-inserter
// cover's tray (1, 2).
// Front and back cover trays are numbered alike.
unsigned FrontBackTarget(PdCoreData const& r, unsigned tray) {
    // The switch uses the front cover enum for both sides, so the build stops if the bypass tray
    // is ever numbered differently for the back cover.
    static_assert(PdNumberOf(PdBackCoverTray_e::kMBT) == PdNumberOf(PdFrontCoverTray_e::kMBT));
    switch (PdEnumOfNumber<PdFrontCoverTray_e>(tray)) {
        case PdFrontCoverTray_e::kTray1:
            return PdNumberOf(PjlValue<DtTargetPaperSizeTray1>(r));
        case PdFrontCoverTray_e::kTray2:
            return PdNumberOf(PjlValue<DtTargetPaperSizeTray2>(r));
        case PdFrontCoverTray_e::kTray3:
            return PdNumberOf(PjlValue<DtTargetPaperSizeTray3>(r));
        case PdFrontCoverTray_e::kTray4:
            return PdNumberOf(PjlValue<DtTargetPaperSizeTray4>(r));
        case PdFrontCoverTray_e::kTray5:
            return PdNumberOf(PjlValue<DtTargetPaperSizeTray5>(r));
        case PdFrontCoverTray_e::kMBT:
            return PdNumberOf(PjlValue<DtTargetPaperSizeMBT>(r));
        default:
            // Reached for no cover as well, where the result is not used because WriteCover
            // returns at once.
            return 0;
    }
}

unsigned PostInserterTarget(PdCoreData const& r, unsigned tray) {
    // The same arrangement as for the front and back covers: one enum serves both sides, and the
    // check on tray 2 stops the build if the numbers drift apart.
    static_assert(PdNumberOf(PdPIBackCoverTray_e::kPITray2) ==
                  PdNumberOf(PdPIFrontCoverTray_e::kPITray2));
    switch (PdEnumOfNumber<PdPIFrontCoverTray_e>(tray)) {
        case PdPIFrontCoverTray_e::kPITray1:
            return PdNumberOf(PjlValue<DtTargetPaperSizePITray1>(r));
        case PdPIFrontCoverTray_e::kPITray2:
            return PdNumberOf(PjlValue<DtTargetPaperSizePITray2>(r));
        default:
            return 0;
    }
}

// Appends the lines of one cover in a fixed order, which the tests compare as text. The presence
// of a profile decides where size, measures, feed direction and media come from.
void WriteCover(Cover const& c, PdCoreData const& r, std::string& out) {
    // One enum is used for the tray setting of all four covers, so each of their tray members has
    // to number "no cover" the same way.
    if (PdEnumOfNumber<PdFrontCoverTray_e>(c.traySetting) == PdFrontCoverTray_e::kNone) return;
    const bool noSize = PdIsPaperProfileWithNoPageSize(c.profileKind, r);
    const PdFinalPageSize finalSize = PdGetFinalPageSize(r);
    // Starts as the size of the finished page and is replaced below when a profile supplies its
    // own size.
    PdPageSize_e size = finalSize.m_nPageSize;
    if (c.profile != 0) {
        PjlAddLine(out, SetKey("PPSPAPERPROFILEID", c.set), TvConvertToString(c.profile));
        size = PdEnumOfNumber<PdPageSize_e>(c.size);
    }
    // A profile without a page size still sends the tray's target size here, although its ID line
    // has already been written.
    PjlAddLine(out, SetKey("PPSPAPER", c.set),
               c.profile == 0 || noSize ? PjlTargetPaperSizeWord(static_cast<int>(c.target))
                                        : PjlPageSizeWord(static_cast<int>(size)));
    // Tests the size chosen above and not the word just sent. A profile without a page size can
    // thus send AUTO as paper and still be followed by M,0,0.
    if (size == kNoPageSize)
        PjlAddLine(out, SetKey("PPSCUSTOMPAPER", c.set),
                   c.profile != 0
                       ? Measured(c.width, c.height)
                       : Measured(Tenths(finalSize.m_nWidth), Tenths(finalSize.m_nHeight)));
    // Only a profile knows how its paper lies in the tray; without one the direction is left to
    // the device as AUTO.
    PjlAddLine(out, SetKey("PPSFEEDDIRECTION", c.set),
               c.profile != 0 ? PjlFeedDirWord(static_cast<int>(c.feedDir)) : "AUTO");
    if (c.glossy >= 0) PjlAddLine(out, SetKey("PPSGLOSSYMODE", c.set), PjlOnOff(c.glossy == 1));
    // With null the media words come from the settings of the tray itself; with a profile they
    // come from the values stored with the cover.
    PdMediaData const* media = c.profile != 0 ? &c.media : nullptr;
    // A cover is no tab, leaves stapling and punching as in the body and does not end a stapled
    // set, so these arguments are fixed for all four covers.
    const std::string value = PjlPerPageSetValue(
        c.printType, BindingWord(r), c.tray, sc_nNoTab, PdPPSStaple_e::kSameAsBody,
        PdPPSPunch_e::kSameAsBody, PdPPSFinishStapling_e::kOff, c.pages, r, media);
    if (!value.empty()) PjlAddLine(out, SetKey("PERPAGESET", c.set), value, PjlQuoteAlways);
    // The set value carries only the word USERDEFINE for a custom colour, so the name needs a line
    // of its own. Both calls get the same tray and media, which keeps name and word in step.
    if (PjlTrayMediaColorWord(c.tray, r, media) == "USERDEFINE")
        PjlAddLine(out, SetKey("PPSMEDIACOLORNAME", c.set),
                   PjlTrayCustomColorName(c.tray, r, media), PjlQuoteAlways);
    // A count of 0 or 1 sends no line.
    if (c.sheets > 1) PjlAddLine(out, SetKey("PPSINSERTPAGES", c.set), TvConvertToString(c.sheets));
}

using CoverReader_t = Cover (*)(PdCoreData const&);

// The reader runs only once a record to write is known. When PjlRecordToWrite gives null, nothing
// is read from the record and no line is added.
void ConvertCover(CoverReader_t read, PjlPairs const* pairs, PdCoreData* recordToSet,
                  std::string* out, PdCoreData const* recordToWrite) {
    if (PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite))
        WriteCover(read(*record), *record, *out);
}

Cover FrontCover(PdCoreData const& r) {
    Cover c = ReadCover<DtFrontCoverTray, DtFrontSheets, DtFrontCoverPaperProfileIndex,
                        DtFrontCoverPaperProfileFeedDir, DtFrontCoverPaperProfileMediaType,
                        DtFrontCoverPaperProfileMediaWeight, DtFrontCoverPaperProfileMediaColor,
                        DtFrontCoverPaperProfileCustomMediaColorName,
                        DtFrontCoverPaperProfileMediaPrepunched, DtFrontCoverPaperProfileSize,
                        DtFrontCoverPaperProfileWidth, DtFrontCoverPaperProfileHeight>(r, 1);
    c.target = FrontBackTarget(r, c.traySetting);
    // Any setting other than kFalse counts as printed, and a printed cover follows the body's
    // print mode instead of naming one.
    c.printType = r.Member<DtFrontCoverPrinted>().Enum() == PdFrontCoverPrinted_e::kFalse
                      ? PdPPSPrintType_e::kInsertBlankSheet
                      : PdPPSPrintType_e::kSameAsBody;
    c.pages = "F";
    c.glossy = CodeOf(PjlValue<DtFrontCoverGlossy>(r));
    return c;
}

Cover BackCover(PdCoreData const& r) {
    Cover c = ReadCover<DtBackCoverTray, DtBackSheets, DtBackCoverPaperProfileIndex,
                        DtBackCoverPaperProfileFeedDir, DtBackCoverPaperProfileMediaType,
                        DtBackCoverPaperProfileMediaWeight, DtBackCoverPaperProfileMediaColor,
                        DtBackCoverPaperProfileCustomMediaColorName,
                        DtBackCoverPaperProfileMediaPrepunched, DtBackCoverPaperProfileSize,
                        DtBackCoverPaperProfileWidth, DtBackCoverPaperProfileHeight>(r, 2);
    c.target = FrontBackTarget(r, c.traySetting);
    c.printType = r.Member<DtBackCoverPrinted>().Enum() == PdBackCoverPrinted_e::kFalse
                      ? PdPPSPrintType_e::kInsertBlankSheet
                      : PdPPSPrintType_e::kSameAsBody;
    c.pages = "B";
    c.glossy = CodeOf(PjlValue<DtBackCoverGlossy>(r));
    return c;
}

// Leaves the print type and glossy code at the defaults of ReadCover: a post-inserter sheet is
// sent as a blank insert and has no glossy line.
Cover PIFrontCover(PdCoreData const& r) {
    Cover c = ReadCover<DtPIFrontCoverTray, DtPIFrontSheets, DtPIFrontCoverPaperProfileIndex,
                        DtPIFrontCoverPaperProfileFeedDir, DtPIFrontCoverPaperProfileMediaType,
                        DtPIFrontCoverPaperProfileMediaWeight, DtPIFrontCoverPaperProfileMediaColor,
                        DtPIFrontCoverPaperProfileCustomMediaColorName,
                        DtPIFrontCoverPaperProfileMediaPrepunched, DtPIFrontCoverPaperProfileSize,
                        DtPIFrontCoverPaperProfileWidth, DtPIFrontCoverPaperProfileHeight>(r, 3);
    c.target = PostInserterTarget(r, c.traySetting);
    c.pages = "F";
    return c;
}

Cover PIBackCover(PdCoreData const& r) {
    Cover c = ReadCover<DtPIBackCoverTray, DtPIBackSheets, DtPIBackCoverPaperProfileIndex,
                        DtPIBackCoverPaperProfileFeedDir, DtPIBackCoverPaperProfileMediaType,
                        DtPIBackCoverPaperProfileMediaWeight, DtPIBackCoverPaperProfileMediaColor,
                        DtPIBackCoverPaperProfileCustomMediaColorName,
                        DtPIBackCoverPaperProfileMediaPrepunched, DtPIBackCoverPaperProfileSize,
                        DtPIBackCoverPaperProfileWidth, DtPIBackCoverPaperProfileHeight>(r, 4);
    c.target = PostInserterTarget(r, c.traySetting);
    c.pages = "B";
    return c;
}

// With the index-information flag, a tab inserted before or after pages is sent as an
// inserted sheet: before the first page or among the pages.
PdPPSPrintType_e SentPrintType(PdRangeOf<PdTrayData> const& e, int indexInfoFlag) {
    // Decides more than a word in the value: the result also reserves set 5 and makes
    // BuildPerPageSetValues send F in place of page numbers. The caller must therefore use it, and
    // not m_nPrintType, at each of these steps.
    PdTrayData const& d = e.m_value;
    if (indexInfoFlag != 1 || !d.IsTab() || d.m_tabData.Insertion() == PdTPPSInsert_e::kOff)
        return d.m_nPrintType;
    // Looks at the first range only. A tab before page 1 goes before the first page; a tab before
    // page 5 is an insert among the pages.
    const bool beforeFirst = d.m_tabData.Insertion() == PdTPPSInsert_e::kBefore &&
                             !e.m_ranges.empty() && e.m_ranges.front().m_nFrom == 1;
    return beforeFirst ? PdPPSPrintType_e::kInsertBlankBeforeFstPage
                       : PdPPSPrintType_e::kInsertBlankSheet;
}

// Any type other than kTab1 reads the second tab paper, so callers have to make sure first that
// the sheet is a tab.
PdPageSize_e TabPaperSize(PdCoreData const& r, PdTPPSTabType_e tabType) {
    return tabType == PdTPPSTabType_e::kTab1 ? PdConvertPageSize(r.Member<DtTab1PageSize>().Enum())
                                             : PdConvertPageSize(r.Member<DtTab2PageSize>().Enum());
}

// Joins tray, paper and tab count. Five tabs on A4 tab paper in tray 3 give TRAY3,A4TAB,TAB5,
// while a count of 0 or 1 leaves the plain word TAB.
std::string IndexInfo(PdUniversalTray_e tray, PdPageSize_e size, unsigned short tabs) {
    std::string text = PjlTrayWord(static_cast<int>(tray)) + "," +
                       PjlPageSizeWord(static_cast<int>(size)) + ",TAB";
    if (tabs > 1) text += TvConvertToString(tabs);
    return text;
}

// An entry stores its media settings as bare numbers; they are turned into the enum types that
// PjlMediaData takes, as the cover readers do with their members.
PdMediaData EntryMedia(PdTrayData const& d) {
    return PjlMediaData(PdEnumOfNumber<PdMediaTypeAuto_e>(d.m_nMediaType),
                        PdEnumOfNumber<PdMediaWeightAuto_e>(d.m_nMediaWeight),
                        PdEnumOfNumber<PdMediaColorAuto_e>(d.m_nMediaColor), d.m_customColorName,
                        PdEnumOfNumber<PdMediaPrepunchedAuto_e>(d.m_nPrepunched));
}

// Gives the same universal numbering as the tray field of a cover, so both can be passed to the
// PjlTray functions.
int EntryTray(PdTrayData const& d) { return static_cast<int>(PdConvertTray(d.m_nTray)); }

// The next free number from `n` on.
int SkipReserved(int n, PjlReservedSets_t const& reserved) {
    // The bounds are tested before the array is read. With 3 and 4 reserved, a start at 3 gives 5;
    // numbers from 6 on are outside the array and come back unchanged.
    while (n < static_cast<int>(reserved.size()) && n >= 1 && reserved[static_cast<std::size_t>(n)])
        ++n;
    return n;
}

}  // namespace

// The job kind is not used by the cover converters, so the lines are the same for every kind.
void ConvertPjlFrontCover(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                          PdCoreData const* recordToWrite, PjlJobKind) {
    ConvertCover(FrontCover, pairs, recordToSet, out, recordToWrite);
}

void ConvertPjlBackCover(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                         PdCoreData const* recordToWrite, PjlJobKind) {
    ConvertCover(BackCover, pairs, recordToSet, out, recordToWrite);
}

void ConvertPjlPIFrontCover(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                            PdCoreData const* recordToWrite, PjlJobKind) {
    ConvertCover(PIFrontCover, pairs, recordToSet, out, recordToWrite);
}

void ConvertPjlPIBackCover(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                           PdCoreData const* recordToWrite, PjlJobKind) {
    ConvertCover(PIBackCover, pairs, recordToSet, out, recordToWrite);
}

// Replaces whatever the list held. An entry that has no valid range and is not a sheet before the
// first page leaves it empty, and the caller then writes no set for it.
void BuildPerPageSetValues(PdPPSPrintType_e printType, char const* bindingWord, int tray,
                           PdTPPSTabType_e tab, PdPPSStaple_e staple, PdPPSPunch_e punch,
                           PdPPSFinishStapling_e finish, PdPageRanges_t const& pages,
                           PdCoreData const& record, PdMediaData const* media,
                           std::list<std::string>& values) {
    values.clear();
    auto append = [&](char const* text) {
        AppendPjlPerPageSetValue(printType, bindingWord, tray, tab, staple, punch, finish, text,
                                 record, media, values);
    };
    // The page ranges are not looked at here, so such an entry may come with no range at all.
    if (printType == PdPPSPrintType_e::kInsertBlankBeforeFstPage) {
        append("F");
        return;
    }
    const std::string whole = PdRangesToString(pages);
    // The usual case: the list fits and keeps the order of the ranges as given.
    if (!whole.empty() && whole.size() <= kMaxPerPageSetPages) {
        append(whole.c_str());
        return;
    }
    std::vector<PdPageRange> remaining;
    for (auto const& range : pages)
        if (range.IsValid()) remaining.push_back(range);
    // Ascending order lets the loop below start at the back with the highest pages, and erasing
    // there moves few elements.
    std::sort(remaining.begin(), remaining.end());
    while (!remaining.empty()) {
        std::string chunk;
        // From the highest range down, every range whose text still fits.
        for (std::size_t i = remaining.size(); i-- > 0;) {
            const std::string text = PdRangeToString(remaining[i]);
            // Counts the comma that joins the text to a chunk already begun, so that the limit
            // holds for the finished chunk.
            const std::size_t length = chunk.size() + (chunk.empty() ? 0 : 1) + text.size();
            // Goes on instead of stopping, since a shorter text further down may still fit. At 128
            // bytes a further ",13" would make 131, but ",9" makes exactly 130.
            if (length > kMaxPerPageSetPages) continue;
            chunk += (chunk.empty() ? "" : ",") + text;
            // Safe for the index because the loop runs downwards: only elements above i move, and
            // those have been visited.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // If no range fits into an empty chunk, another pass would find the same, so the loop has
        // to end here.
        if (chunk.empty()) return;
        append(chunk.c_str());
    }
}

void WritePerPageSetLines(PdCoreData const& record, std::list<std::string> const& values,
                          PdRangeOf<PdTrayData> const& entry, int& setNumber, std::string& index1,
                          std::string& index2, PdMediaData const* media, std::string& out,
                          int indexInfoFlag, PjlReservedSets_t const& reserved) {
    PdTrayData const& d = entry.m_value;
    // A sheet on the body's paper sends THRU and no measures, even if its page size field holds
    // kNoPageSize.
    const bool sameAsBody = d.m_paperCode == PdSameAsBodyPaperCode();
    const int tray = EntryTray(d);
    // The same condition under which the caller passes media to BuildPerPageSetValues, so the
    // colour name below belongs to the colour word inside the set value.
    PdMediaData const* colorMedia = d.IsPageSizeByPaperProfile() ? media : nullptr;
    for (auto const& value : values) {
        // An empty value uses up no number.
        if (value.empty()) continue;
        const int n = SkipReserved(setNumber, reserved);
        // Ends the entry when the numbers have run out, even if some of its values are still
        // unsent.
        if (n > kMaxPerPageSet) return;
        PjlAddLine(out, SetKey("PERPAGESET", n), value, PjlQuoteAlways);
        // Only sheets that are added can be repeated. A tab counts as added only under the
        // index-information flag, in step with SentPrintType.
        const bool inserted =
            d.IsBlankInsert() ||
            (indexInfoFlag == 1 && d.IsTab() && d.m_tabData.Insertion() != PdTPPSInsert_e::kOff);
        if (inserted && d.GetMultiInsertionCount() > 1)
            PjlAddLine(out, SetKey("PPSINSERTPAGES", n),
                       TvConvertToString(d.GetMultiInsertionCount()));
        std::string paper;
        // A tab takes its paper from the tab settings of the record, so its own paper code and
        // page size do not decide this line.
        if (PdTPPSTabType_e const tab = SentTab(d); tab < sc_nNoTab)
            paper = PjlPageSizeWord(static_cast<int>(TabPaperSize(record, tab)));
        else
            paper = sameAsBody ? "THRU" : PjlPageSizeWord(static_cast<int>(d.m_nPageSize));
        PjlAddLine(out, SetKey("PPSPAPER", n), paper);
        if (d.IsPageSizeByPaperProfile() ||
            (!PdIsPageSizeInPaperProfileRequired() && d.IsPaperProfileWithNoPageSize()))
            PjlAddLine(out, SetKey("PPSPAPERPROFILEID", n), TvConvertToString(d.m_nPaperProfile));
        if (d.m_nPageSize == kNoPageSize && !sameAsBody)
            PjlAddLine(out, SetKey("PPSCUSTOMPAPER", n),
                       Measured(Tenths(d.m_nWidth), Tenths(d.m_nHeight)));
        PdPPSFeedDir_e feed = d.m_nFeedDir;
        // For such a tab the direction follows from the tab paper and overrides the entry's own:
        // short edge for paper that PdIsSefTabPaper accepts, long edge otherwise.
        if (d.IsTab() && d.m_tabData.PageMode() == PdTPPSPageMode_e::kTab)
            feed = PdIsSefTabPaper(TabPaperSize(record, d.m_tabData.TabType()))
                       ? PdPPSFeedDir_e::kShortEdge
                       : PdPPSFeedDir_e::kLongEdge;
        PjlAddLine(out, SetKey("PPSFEEDDIRECTION", n), PjlFeedDirWord(CodeOf(feed)));
        PjlAddLine(out, SetKey("PPSGLOSSYMODE", n),
                   d.m_nGlossy == PdPPSGlossy_e::kSameAsBody
                       ? "THRU"
                       : PjlOnOff(d.m_nGlossy == PdPPSGlossy_e::kOn));
        if (PjlTrayMediaColorWord(tray, record, colorMedia) == "USERDEFINE")
            PjlAddLine(out, SetKey("PPSMEDIACOLORNAME", n),
                       PjlTrayCustomColorName(tray, record, colorMedia), PjlQuoteAlways);
        // Continues from the number really used, not from the one asked for: with 3 reserved, a
        // start at 3 writes set 4 and leaves 5.
        setNumber = n + 1;
        if (!d.IsTab()) continue;
        // The emptiness test keeps the first description, since the strings are shared by all
        // entries of the job and end up in one line each.
        if (d.m_tabData.TabType() == PdTPPSTabType_e::kTab2 && index2.empty())
            index2 = IndexInfo(PdConvertTray(record.Member<DtTab2Tray>().Enum()),
                               TabPaperSize(record, PdTPPSTabType_e::kTab2),
                               PjlValue<DtTab2NumOfTabs>(record));
        if (d.m_tabData.TabType() == PdTPPSTabType_e::kTab1 && index1.empty())
            index1 = IndexInfo(PdConvertTray(record.Member<DtTab1Tray>().Enum()),
                               TabPaperSize(record, PdTPPSTabType_e::kTab1),
                               PjlValue<DtTab1NumOfTabs>(record));
    }
}

void ConvertPjlPageSpecificTrays(PdStringFeature const&, PjlPairs const* pairs,
                                 PdCoreData* recordToSet, std::string* out,
                                 PdCoreData const* recordToWrite, PjlJobKind, int indexInfoFlag) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    if (record == nullptr) return;
    PdCoreData const& r = *record;
    PdTrayRanges_t entries;
    // The flag also changes the expansion, so it has to be the same value that is later given to
    // SentPrintType and WritePerPageSetLines.
    PdExpandPageTrayRanges(r, entries, 1, indexInfoFlag == 1);
    char const* binding = BindingWord(r);

    // Every number that a cover or a sheet before the first page takes is known before the
    // first entry is numbered, so no two sets share a number.
    PjlReservedSets_t reserved{};
    reserved[1] = r.Member<DtFrontCoverTray>().Enum() != PdFrontCoverTray_e::kNone;
    reserved[2] = r.Member<DtBackCoverTray>().Enum() != PdBackCoverTray_e::kNone;
    reserved[3] = r.Member<DtPIFrontCoverTray>().Enum() != PdPIFrontCoverTray_e::kNone;
    reserved[4] = r.Member<DtPIBackCoverTray>().Enum() != PdPIBackCoverTray_e::kNone;
    for (auto const& e : entries)
        if (SentPrintType(e, indexInfoFlag) == PdPPSPrintType_e::kInsertBlankBeforeFstPage)
            reserved[5] = true;

    // Filled by WritePerPageSetLines across all entries and written once after the last set.
    std::string index1, index2;
    bool beforeFirstWritten = false;
    // Next number to try for ordinary entries; it is advanced only through the reference given to
    // WritePerPageSetLines.
    int n = 1;
    std::list<std::string> values;
    for (auto const& e : entries) {
        if (n > kMaxPerPageSet) break;
        PdTrayData const& d = e.m_value;
        const PdMediaData media = EntryMedia(d);
        const PdPPSPrintType_e type = SentPrintType(e, indexInfoFlag);
        PdPageRanges_t pages = e.m_ranges;
        // A sheet inserted before page 5 is sent as one inserted after page 4, hence the shift by
        // one. Before page 1 the shifted list does not matter, because the value is F.
        if (indexInfoFlag == 1 && d.IsTab() && d.m_tabData.Insertion() == PdTPPSInsert_e::kBefore)
            PdSubtractFromRanges(pages, 1);
        BuildPerPageSetValues(type, binding, EntryTray(d), SentTab(d), d.m_nStaple, d.m_nPunch,
                              d.m_nFinishStapling, pages, r,
                              d.IsPageSizeByPaperProfile() ? &media : nullptr, values);
        // Only the first sheet before the first page has set 5; any further one is numbered
        // like the other entries.
        if (type == PdPPSPrintType_e::kInsertBlankBeforeFstPage && !beforeFirstWritten &&
            !values.empty()) {
            beforeFirstWritten = true;
            // A copy, because the writer advances the number it is given. Passing n here would
            // disturb the count of the other entries.
            int fixed = kBeforeFirstPageSet;
            // An empty reservation list is needed: set 5 is marked in the real one, and the writer
            // would skip on to 6.
            WritePerPageSetLines(r, values, e, fixed, index1, index2, &media, *out, indexInfoFlag,
                                 PjlReservedSets_t{});
            continue;
        }
        WritePerPageSetLines(r, values, e, n, index1, index2, &media, *out, indexInfoFlag,
                             reserved);
    }
    if (!index1.empty()) PjlAddLine(*out, "QRINDEXINFO1", index1, PjlQuoteAlways);
    if (!index2.empty()) PjlAddLine(*out, "QRINDEXINFO2", index2, PjlQuoteAlways);
}

void ConvertPjlChapterMode(PjlPairs const* pairs, PdCoreData* recordToSet, std::string* out,
                           PdCoreData const* recordToWrite, PjlJobKind kind) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    // A job kind for which the feature has no key gives null, and then neither line is written.
    char const* key = PjlKeyFor(gc_dfChapterMode.entries, kind);
    if (record == nullptr || key == nullptr) return;
    auto const& member = PdGetCoreDataMember<DtChapterPages>();
    PdPageRanges_t pages;
    unsigned long position = 0;
    PdReadRangeFromBuffer(PdGetMemberBytes(*record, member), member.size, position, pages);
    // Chapter mode without any chapter page is sent as OFF, whatever the mode member says.
    const bool on =
        !pages.empty() && record->Member<DtChapterMode>().Enum() != PdChapterMode_e::kFalse;
    PjlAddLine(*out, key, PjlOnOff(on));
    if (!on) return;
    std::string chapters;
    // CHAPTER takes single pages, so ranges are written out: 3-5 and 9 become 3,4,5,9.
    for (auto const& range : pages)
        for (unsigned page = range.m_nFrom; page <= range.m_nTo; ++page)
            chapters += (chapters.empty() ? "" : ",") + TvConvertToString(page);
    PjlAddLine(*out, "CHAPTER", chapters, PjlQuoteAlways);
}

void ConvertPjlPageSpecificForms(PdStringFeature const& feature, PjlPairs const* pairs,
                                 PdCoreData* recordToSet, std::string* out,
                                 PdCoreData const* recordToWrite, PjlJobKind kind, int) {
    PdCoreData const* record = PjlRecordToWrite(pairs, recordToSet, out, recordToWrite);
    char const* key = PjlKeyOf(feature.entries);
    // Form overlays are sent only for the PostScript job kinds; for others the function ends
    // without a line.
    if (record == nullptr || key == nullptr ||
        !PdIsPjlModeActive(kind, PdPdlLanguages::PjlPostScriptJobs))
        return;
    PdFormRanges_t forms;
    std::list<std::string> texts;
    (void)PdGetPageSpecificFormsLines(*record, forms, texts);  // only the first three are sent
    constexpr int kMaxTexts = 3;
    int i = 1;
    for (auto const& text : texts) {
        // An empty text ends the loop, so the numbers behind the key run from 1 without a gap.
        if (i > kMaxTexts || text.empty()) break;
        PjlAddLine(*out, key + TvConvertToString(i), text, PjlQuoteAlways);
        ++i;
    }
}
