/*
 * Stores the per-page lists as bytes, reads them back, orders the settings and prints the forms as
 * text lines. A stored list is a 16-bit count followed by its entries, each a value and then its
 * pages. One position runs by reference through all the reads and writes of a list, and a position
 * beyond the length means that the data did not fit or ended early. No field carries a tag, so the
 * writing and reading functions must name the same fields in the same order. The comparison of two
 * entries works on the encoded bytes, so it depends on that layout too.
 */
#include "core/model/tray_lists.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/model/byte_stream.h"
#include "core/model/setting_values.h"

namespace {

constexpr unsigned long kMaxListBytes = 65535;
// The number of inserted sheets is stored in one byte.
constexpr std::size_t kMaxInsertedSheets = 255;

template <typename T>
void Write(T const& value, unsigned char* buffer, unsigned long length, unsigned long& position) {
    PdWriteToByteStream(value, buffer, length, position);
}

template <typename T>
T Read(unsigned char const* data, unsigned long length, unsigned long& position,
       T const& defaultValue = T{}) {
    return PdReadFromByteStream<T>(data, length, position, defaultValue);
}

// An enumerated field of a per-page setting travels as one byte.
template <typename E>
requires std::is_enum_v<E>
void WriteByte(E value, unsigned char* buffer, unsigned long length, unsigned long& position) {
    Write(static_cast<unsigned char>(PdNumberOf(value)), buffer, length, position);
}

// The fold over the comma operator runs from left to right, so the order of the arguments is the
// order of the bytes.
template <typename... E>
void WriteBytes(unsigned char* buffer, unsigned long length, unsigned long& position, E... values) {
    (WriteByte(values, buffer, length, position), ...);
}

template <typename E>
requires std::is_enum_v<E>
void ReadByte(E& value, unsigned char const* data, unsigned long length, unsigned long& position,
              unsigned char defaultValue = 0) {
    value = PdEnumOfNumber<E>(Read<unsigned char>(data, length, position, defaultValue));
}

// Fills the fields in argument order, which must match the order given to WriteBytes.
template <typename... E>
void ReadBytes(unsigned char const* data, unsigned long length, unsigned long& position,
               E&... fields) {
    (ReadByte(fields, data, length, position), ...);
}

void WriteEntry(PdRangeOf<unsigned int> const& entry, unsigned char* buffer, unsigned long length,
                unsigned long& position) {
    Write(entry.m_value, buffer, length, position);
    PdWriteRangeToBuffer(entry.m_ranges, buffer, length, position);
}

// ReadTrayEntry mirrors this order, and the pages that end an entry are read by its caller. A
// field added or moved on one side alone shifts everything after it.
void WriteEntry(PdRangeOf<PdTrayData> const& entry, unsigned char* buffer, unsigned long length,
                unsigned long& position) {
    PdTrayData const& t = entry.m_value;
    WriteBytes(buffer, length, position, t.m_nPrintType, t.m_nPunch, t.m_nStaple,
               t.m_nFinishStapling, t.m_nFeedDir, t.m_nGlossy);
    Write(t.m_nPaperProfile, buffer, length, position);
    for (unsigned char byte : {t.m_nMediaType, t.m_nMediaWeight, t.m_nMediaColor}) {
        Write(byte, buffer, length, position);
    }
    Write(t.m_customColorName, buffer, length, position);
    Write(t.m_nPrepunched, buffer, length, position);
    WriteByte(t.m_nTray, buffer, length, position);
    Write(t.m_nSheets, buffer, length, position);
    Write(t.m_paperCode, buffer, length, position);
    WriteByte(t.m_nPageSize, buffer, length, position);
    Write(t.m_nWidth, buffer, length, position);
    Write(t.m_nHeight, buffer, length, position);
    WriteSubTabData(t.m_tabData, buffer, length, position);
    // The count and the loop use the same limited number, so the reader finds as many sheets as it
    // is told: of 300 sheets the first 255 are written and the count is 255.
    const auto sheets = std::min(t.m_insertedSheets.size(), kMaxInsertedSheets);
    Write(static_cast<unsigned char>(sheets), buffer, length, position);
    auto sheet = t.m_insertedSheets.begin();
    for (std::size_t i = 0; i < sheets; ++i, ++sheet) {
        // An inserted sheet stores only its finishing, gloss, position and tab data. Its paper,
        // media and print type are left out, so changes to them are lost in storage.
        WriteBytes(buffer, length, position, sheet->m_nPunch, sheet->m_nStaple,
                   sheet->m_nFinishStapling, sheet->m_nGlossy);
        Write(sheet->m_nPosition, buffer, length, position);
        WriteSubTabData(sheet->m_tabData, buffer, length, position);
    }
    PdWriteRangeToBuffer(entry.m_ranges, buffer, length, position);
}

template <typename T>
bool EncodeList(std::list<T> const& list, unsigned char* buffer, unsigned long length,
                typename std::list<T>::const_iterator* next) {
    typename std::list<T>::const_iterator local;
    // Lets the loop track the first unwritten entry in the same way whether or not the caller
    // asked for it.
    auto& cut = next ? *next : local;
    // Set before the length check, so that a refused buffer reports the whole list as unwritten.
    cut = list.begin();
    // Clears the bytes behind the last entry, so that equal lists give equal buffers whatever was
    // there before.
    if (buffer) std::memset(buffer, 0, length);
    if (length > kMaxListBytes) return false;
    unsigned long position = 0;
    // Holds the length of the list, limited to what 16 bits can take, and is written before it is
    // known how many entries fit.
    const auto count = static_cast<unsigned short>(std::min<std::size_t>(list.size(), 0xFFFF));
    Write(count, buffer, length, position);
    for (auto it = list.begin(); it != list.end() && position < length; ++it) {
        WriteEntry(*it, buffer, length, position);
        // An entry that ends exactly at the length counts as written. One that runs past it does
        // not, so `cut` stays on that entry and the caller can go on from there.
        if (position <= length) cut = std::next(it);
    }
    return position <= length;
}

void ReadTrayEntry(PdTrayData& t, unsigned char const* data, unsigned long length,
                   unsigned long& position, bool withoutColourName) {
    ReadBytes(data, length, position, t.m_nPrintType, t.m_nPunch, t.m_nStaple, t.m_nFinishStapling,
              t.m_nFeedDir, t.m_nGlossy);
    t.m_nPaperProfile = Read<unsigned short>(data, length, position);
    for (unsigned char* byte : {&t.m_nMediaType, &t.m_nMediaWeight, &t.m_nMediaColor}) {
        *byte = Read<unsigned char>(data, length, position);
    }
    // The older form has no bytes for the name; reading one would take the bytes of the fields
    // that follow and shift the rest of the entry.
    if (!withoutColourName) t.m_customColorName = Read<std::string>(data, length, position);
    t.m_nPrepunched = Read<unsigned char>(data, length, position);
    ReadByte(t.m_nTray, data, length, position);
    t.m_nSheets = Read<unsigned short>(data, length, position);
    t.m_paperCode = Read<std::string>(data, length, position, std::string(PdSameAsBodyPaperCode()));
    ReadByte(t.m_nPageSize, data, length, position, 26);
    t.m_nWidth = Read<unsigned int>(data, length, position);
    t.m_nHeight = Read<unsigned int>(data, length, position);
    ReadSubTabData(t.m_tabData, data, length, position);
    const auto sheets = Read<unsigned char>(data, length, position);
    // The count comes from the data, so the position is checked as well: a count of 255 in a short
    // buffer stops at its end instead of adding 255 sheets.
    for (unsigned i = 0; i < sheets && position < length; ++i) {
        PdTrayData& sheet = t.m_insertedSheets.emplace_back();
        // The print type is not stored for an inserted sheet, so it is set here; otherwise the
        // sheet would not count as a tab.
        sheet.m_nPrintType = PdPPSPrintType_e::kTab;
        ReadBytes(data, length, position, sheet.m_nPunch, sheet.m_nStaple, sheet.m_nFinishStapling,
                  sheet.m_nGlossy);
        sheet.m_nPosition = Read<unsigned short>(data, length, position);
        ReadSubTabData(sheet.m_tabData, data, length, position);
    }
}

// Tabs without pages never print; with the tab image shift a tab keeps only its paper.
bool KeepDecodedTab(PdTrayData& t, bool hasPages, bool tabImageShift) {
    if (!t.IsTab()) return true;
    if (!hasPages) return false;
    if (!tabImageShift) return true;
    // In this mode only the inserted sheets are tabs, and they are about to be removed, so nothing
    // of the entry would be left.
    if (t.m_tabData.PageMode() == PdTPPSPageMode_e::kNoTab) return false;
    t.m_tabData.SetInsertion(PdTPPSInsert_e::kOff);
    t.m_insertedSheets.clear();
    t.m_tabData.m_nTabPosition = 0;
    t.m_tabData.SetTabText("");
    return true;
}

}  // namespace

bool PdEncodeFromList(PdFormRanges_t const& list, unsigned char* buffer, unsigned long length,
                      PdFormRanges_t::const_iterator* next) {
    return EncodeList(list, buffer, length, next);
}

bool PdEncodeFromList(PdTrayRanges_t const& list, unsigned char* buffer, unsigned long length,
                      PdTrayRanges_t::const_iterator* next) {
    return EncodeList(list, buffer, length, next);
}

bool PdDecodeToList(unsigned char const* data, unsigned long length, PdFormRanges_t& list) {
    // Cleared before the length check, so a refused buffer leaves an empty list and not the
    // caller's old entries.
    list.clear();
    if (length > kMaxListBytes) return false;
    unsigned long position = 0;
    const auto count = Read<unsigned short>(data, length, position);
    // A stored count may promise more than the data holds, so the loop also ends with the data. An
    // empty member has count 0 and gives no entries.
    for (unsigned i = 0; i < count && position < length; ++i) {
        auto& entry = list.emplace_back();
        // With kNoForm as the default, an entry whose number is missing names no form, and the
        // text lines leave it out.
        entry.m_value = Read<unsigned int>(data, length, position, kNoForm);
        PdReadRangeFromBuffer(data, length, position, entry.m_ranges);
    }
    return position <= length;
}

bool PdDecodeToList(unsigned char const* data, unsigned long length, PdTrayRanges_t& list,
                    bool tabImageShift, bool withoutColourName) {
    list.clear();
    if (length > kMaxListBytes) return false;
    unsigned long position = 0;
    const auto count = Read<unsigned short>(data, length, position);
    for (unsigned i = 0; i < count && position < length; ++i) {
        auto& entry = list.emplace_back();
        ReadTrayEntry(entry.m_value, data, length, position, withoutColourName);
        // The pages are read before deciding whether to keep the entry, because the decision needs
        // them and because the position must move past them even for an entry that is dropped.
        PdReadRangeFromBuffer(data, length, position, entry.m_ranges);
        if (!KeepDecodedTab(entry.m_value, !entry.m_ranges.empty(), tabImageShift)) {
            list.pop_back();
        }
    }
    return position <= length;
}

// Used for a setting's own tab data and for each inserted sheet, so a change here alters the
// layout in both places.
void WriteSubTabData(PdTabSubData const& tab, unsigned char* buffer, unsigned long length,
                     unsigned long& position) {
    for (unsigned char byte : {tab.m_nPageMode, tab.m_nTabType, tab.m_nInsertion,
                               tab.m_nTabPosition, tab.m_nTextColor}) {
        Write(byte, buffer, length, position);
    }
    Write(tab.GetTabText(), buffer, length, position);
}

void ReadSubTabData(PdTabSubData& tab, unsigned char const* data, unsigned long length,
                    unsigned long& position) {
    if (!data) return;
    for (unsigned char* byte : {&tab.m_nPageMode, &tab.m_nTabType, &tab.m_nInsertion,
                                &tab.m_nTabPosition, &tab.m_nTextColor}) {
        *byte = Read<unsigned char>(data, length, position);
    }
    tab.SetTabText(Read<std::string>(data, length, position));
}

unsigned long PdGetCount(DtPageSpecificForms const& member) { return PdGenericGetCount(member); }

namespace {

// Among entries whose first ranges begin on the same page.
int SamePageRank(PdTrayData const& t) {
    // Only the plain tab type is ranked by its insertion. The other types that IsTab accepts get
    // rank 2, like ordinary settings.
    bool const tab = t.m_nPrintType == PdPPSPrintType_e::kTab;
    if (tab && t.m_tabData.m_nInsertion == PdNumberOf(PdTPPSInsert_e::kBefore)) return 0;
    if (tab && t.m_tabData.m_nInsertion == PdNumberOf(PdTPPSInsert_e::kAfter)) return 3;
    if (t.m_nPrintType == PdPPSPrintType_e::kInsertBlankSheet) return 1;
    return 2;
}

}  // namespace

bool operator<(PdRangeOf<PdTrayData> const& a, PdRangeOf<PdTrayData> const& b) {
    // Testing `b` first makes two such blanks equivalent, neither less than the other, as sorting
    // requires. The two tests for empty pages below are ordered this way for the same reason.
    if (b.m_value.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage) return false;
    if (a.m_value.m_nPrintType == PdPPSPrintType_e::kInsertBlankBeforeFstPage) return true;
    if (b.m_ranges.empty()) return false;
    if (a.m_ranges.empty()) return true;
    PdPageRange const& ra = a.m_ranges.front();
    PdPageRange const& rb = b.m_ranges.front();
    if (PdPageRange(ra).m_nFrom == PdPageRange(rb).m_nFrom) {
        // The rank matters only on the same first page: a blank sheet after page 5 (rank 1) comes
        // before another paper for page 5 (rank 2), however far their ranges reach. With equal
        // ranks the ranges decide.
        const int rankA = SamePageRank(a.m_value);
        const int rankB = SamePageRank(b.m_value);
        if (rankA != rankB) return rankA < rankB;
    }
    return ra < rb;
}

namespace {

constexpr std::size_t kMaxFormsLine = 256;

std::string Joined(std::string const& line, std::string const& form, std::string const& pages) {
    // Line "5:1:2" with form 12 and pages "3" becomes "5:1:2 12:1:3"; an empty line gets no
    // leading space.
    return line + (line.empty() ? "" : " ") + form + ":1:" + pages;
}

void FlushLine(std::string& line, std::list<std::string>& lines) {
    // An empty line adds nothing, so a flush without pending text leaves no blank entry in the
    // list.
    if (!line.empty()) lines.push_back(line);
    line.clear();
}

// Splits the pages of one form over lines at range boundaries.
void SplitForm(PdRangeOf<unsigned int> const& form, std::string const& number, std::size_t budget,
               std::string& line, std::list<std::string>& lines) {
    std::string chunk;
    for (auto const& range : form.m_ranges) {
        const std::string text = PdRangeToString(range);
        // Skipped so that a range without text leaves no stray comma.
        if (text.empty()) continue;
        // The extra 1 is the comma. With a budget of 10, a chunk of 5 and a range of 5 characters
        // make 11, so the chunk is closed and the range starts a new line.
        if (chunk.size() + (chunk.empty() ? 0 : 1) + text.size() > budget) {
            // With an empty chunk the range did not fit behind the forms already on the line; that
            // line is flushed as it is. The budget still counts those forms afterwards, so later
            // lines are filled less than they could be but stay within the limit.
            if (!chunk.empty()) line = Joined(line, number, chunk);
            FlushLine(line, lines);
            chunk.clear();
        }
        if (!chunk.empty()) chunk += ',';
        chunk += text;
    }
    // The last part stays in `line` unflushed, so that the next form can still join it.
    if (!chunk.empty()) line = Joined(line, number, chunk);
}

}  // namespace

bool PdGetPageSpecificFormsLines(PdCoreData const& record, PdFormRanges_t& forms,
                                 std::list<std::string>& lines) {
    auto const& member = record.Member<DtPageSpecificForms>();
    // A member cut short still yields its whole entries.
    (void)PdDecodeToList(member.Val(), DtPageSpecificForms::kSize, forms);
    std::string line;
    for (auto const& form : forms) {
        if (form.m_value == kNoForm || form.m_ranges.empty()) continue;
        const std::string pages = PdRangesToString(form.m_ranges);
        if (pages.empty()) continue;
        const std::string number = std::to_string(form.m_value);
        // Runs at most twice: after a flush the line is empty, and a form number of at most 10
        // digits plus 3 characters leaves room for pages.
        for (;;) {
            // The whole form is tried first, so its pages are split only when they do not fit
            // behind the current line.
            const std::string candidate = Joined(line, number, pages);
            if (candidate.size() <= kMaxFormsLine) {
                line = candidate;
                break;
            }
            // The 3 stands for ":1:". A line of 100 characters and form 12 give 100 + 1 + 2 + 3 =
            // 106, which leaves 150 for pages.
            const std::size_t size = line.size() + (line.empty() ? 0 : 1) + number.size() + 3;
            // Not even one character of pages would fit, so the line is closed and the form is
            // tried again on an empty one.
            if (size >= kMaxFormsLine) {
                FlushLine(line, lines);
                continue;
            }
            SplitForm(form, number, kMaxFormsLine - size, line, lines);
            break;
        }
    }
    // The last line is still pending here, as the loop flushes only to make room.
    FlushLine(line, lines);
    // Lines that were in the list before the call count too.
    return lines.size() < 4;
}

bool PdArePpsEntriesEqual(PdRangeOf<PdTrayData> const& a, PdRangeOf<PdTrayData> const& b) {
    std::vector<unsigned char> left(DtPageSpecificTrays::kSize);
    std::vector<unsigned char> right(DtPageSpecificTrays::kSize);
    // Each entry is encoded as a list of one into a buffer of the member's full size, where the
    // zeroed tail makes the whole buffers comparable. If either entry does not fit, the answer is
    // false, even for two identical entries.
    bool const fits = PdEncodeFromList({a}, left.data(), left.size(), nullptr) &&
                      PdEncodeFromList({b}, right.data(), right.size(), nullptr);
    return fits && left == right;
}
