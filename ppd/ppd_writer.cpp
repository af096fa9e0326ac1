/*
 * Builds the text of a PPD file in one language from the driver's feature definitions. PpdWriter
 * turns each definition into an Option with translated labels and PostScript code, sorts the
 * options into installable and general ones, and appends them line by line to one string. Page
 * sizes and the IPP finishings take their own paths, as they need dimensions or pairs of choices.
 * Since text is only ever appended, the order of the calls in Write is the order in the file.
 */
#include "ppd/ppd_writer.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/features/feature_catalogue.h"
#include "core/features/feature_definitions.h"
#include "core/model/paper_conversions.h"
#include "core/model/setting_enums.h"
#include "core/model/setting_values.h"
#include "util/string_convert.h"
#include "util/utf8_converter.h"
#include "util/utf8_text.h"

namespace {

constexpr char kManufacturer[] = "ORVANE QUIRA";
constexpr char kFilterProgram[] = "pstoCorvalith_4080";
// The macro must expand to a string literal, as it initialises an array.
constexpr char kFileVersion[] = CORVALITH_VERSION;
// Decides the group of an option: VUOpDefaultDuplex has the prefix and is installable, VUMediaType
// has not.
constexpr char kInstallablePrefix[] = "VUOp";
// The models that share these files; the first names the file.
constexpr char const* kProducts[] = {"Corvalith V4080", "Corvalith V4080P", "Corvalith V4060",
                                     "Marbelith V4060L"};
// libcups keeps 80 bytes of a translation string.
constexpr std::size_t kMaxTranslationBytes = 80;

// Labels for definitions that carry none of their own.
struct LabelKey {
    // An option's keyword in kLabelKeys, but the name of a choice in kChoiceKeys.
    char const* keyword;
    wchar_t const* key;
};
constexpr LabelKey kLabelKeys[] = {
    {"VUOpDefaultDuplex", L"L10N_LBL_DUPLEX"},
    {"VUMediaType", L"L10N_PAPER_LBL_MEDIATYPE"},
    {"VUMediaWeight", L"L10N_PAPER_LBL_MEDIAWEIGHT"},
    {"VUMediaColor", L"L10N_PAPER_LBL_MEDIACOLOR"},
    {"VUMediaPrepunched", L"L10N_PAPER_LBL_MEDIAPREPUNCHED"},
    {"VUCbSwPrinterName", L"L10N_LBL_PIPRINTERNAME"},
    {"VUCbSwModelName", L"L10N_LBL_PIDEVICENAME"},
};
// Texts for the unlabelled switch choices.
constexpr LabelKey kChoiceKeys[] = {
    {"True", L"L10N_JOBSETTING_ON"},
    {"On", L"L10N_JOBSETTING_ON"},
    {"False", L"L10N_JOBSETTING_OFF"},
    {"Off", L"L10N_JOBSETTING_OFF"},
};

// One choice line of an option. The name identifies the choice in the file and stays the same in
// both languages, the text is its label, and the code is the PostScript between the quotes, empty
// for installable options.
struct Choice {
    std::string name;
    std::string text;
    std::string code;
};

// One option, gathered completely before it is written. defaultChoice must be the name of one of
// the choices; the loops that fill it take the first choice kept and replace it when the
// definition's own default comes along.
struct Option {
    std::string keyword;
    std::string text;
    std::string defaultChoice;
    std::vector<Choice> choices;
};

class PpdWriter {
public:
    explicit PpdWriter(PdLanguage_e language) : m_language(language) {}

    std::string Write();

private:
    void WriteHeader();
    void WriteInstallableOptions(std::vector<Option> const& options);
    void WriteGeneralOptions(std::vector<Option> const& options);
    void WritePageSizes(PdEnumFeature const& pageSize);
    void WriteOption(Option const& option, std::string const& keyword, int order);
    void WriteStandardAttributeMaps();
    void Line(std::string_view text);

    std::string Translation(unsigned long id, std::string const& fallback) const;
    std::string EncodeTranslation(std::string const& utf8) const;
    std::string FeatureText(PdNamedFeature const& feature) const;
    bool MakeOption(PdNamedFeature const& feature, Option& option) const;
    bool IsJapanese() const { return m_language == PdLanguage_Japanese; }

    PdLanguage_e m_language;
    std::string m_text;
};

// A backward search from position 0 can match only at the start, which makes this a prefix test.
bool IsInstallable(std::string const& keyword) { return keyword.rfind(kInstallablePrefix, 0) == 0; }

// Two decimals at most, without trailing zeros.
std::string Points(double value) {
    // 612.00 loses its zeros and then its point and becomes 612, while 595.50 becomes 595.5. The
    // stripping counts on a decimal point in the text: it is what stops the loop before the zeros
    // of a whole number.
    std::string text = TvConvertToString(value, 2, ConvertFloatToString_Neutral);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// An inch is 72 points or 25400 micrometres, so a width of 210000 micrometres gives 595.28.
std::string PointsOfMicrometres(unsigned int micrometres) {
    return Points(micrometres * 72.0 / 25400.0);
}

unsigned long KeyId(wchar_t const* key) { return FindLocalizationId(key); }

std::string PpdWriter::Write() {
    m_text.clear();
    WriteHeader();
    // Collected first and written afterwards, because each group must be one closed block in the
    // file whatever the order of the definitions.
    std::vector<Option> installable;
    std::vector<Option> general;
    for (PdNamedFeature const& feature : PdAllFeatures()) {
        Option option;
        if (!MakeOption(feature, option)) continue;
        (IsInstallable(option.keyword) ? installable : general).push_back(std::move(option));
    }
    WriteInstallableOptions(installable);
    WriteGeneralOptions(general);
    WriteStandardAttributeMaps();
    Line("*% End of " + PdGetPrinterPpdFileName(m_language));
    return m_text;
}

void PpdWriter::Line(std::string_view text) {
    m_text.append(text);
    m_text.push_back('\n');
}

void PpdWriter::WriteHeader() {
    std::string const model = std::string(kManufacturer) + " " + kProducts[0];
    Line("*PPD-Adobe: \"4.3\"");
    Line("*% Printer description of the " + model + " family, generated from the driver's");
    Line("*% feature definitions; regenerate instead of editing.");
    Line("*FormatVersion: \"4.3\"");
    Line(std::string("*FileVersion: \"") + kFileVersion + "\"");
    // The language's enum value is also its index among the options of the language definition, so
    // the two must keep the same order.
    std::string const language = gc_dfLanguage.options[m_language].entries.ppd;
    Line("*LanguageVersion: " + language);
    // Must agree with EncodeTranslation, which keeps Japanese text in UTF-8 and converts the rest
    // to Latin-1; otherwise readers would garble the labels.
    Line(IsJapanese() ? "*LanguageEncoding: UTF-8" : "*LanguageEncoding: ISOLatin1");
    std::string pcName = PdGetPrinterPpdFileName(m_language);
    // Only ASCII letters change, independent of the locale: LYN4080J.ppd becomes LYN4080J.PPD.
    for (char& c : pcName) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    Line("*PCFileName: \"" + pcName + "\"");
    Line(std::string("*Manufacturer: \"") + kManufacturer + "\"");
    for (char const* product : kProducts) Line(std::string("*Product: \"(") + product + ")\"");
    Line("*ModelName: \"" + model + "\"");
    Line("*ShortNickName: \"" + model + "\"");
    // lpinfo -m and the printer dialogs list a PPD by this name: it tells the two files apart.
    Line("*NickName: \"" + model + " R" + kFileVersion + " (" + language + ")\"");
    Line("*PSVersion: \"(3010.000) 0\"");
    Line("*LanguageLevel: \"3\"");
    Line("*ColorDevice: True");
    Line("*DefaultColorSpace: CMYK");
    Line("*FileSystem: False");
    Line("*Throughput: \"80\"");
    Line("*LandscapeOrientation: Plus90");
    Line("*TTRasterizer: Type42");
    Line("*cupsVersion: 2.4");
    // The 0 is the cost CUPS counts for this filter when it picks a chain of filters.
    Line(std::string("*cupsFilter: \"application/vnd.cups-postscript 0 ") + kFilterProgram + "\"");
}

void PpdWriter::WriteInstallableOptions(std::vector<Option> const& options) {
    // CUPS knows this group by its name, so only the text after the slash is translated.
    Line("*OpenGroup: InstallableOptions/" +
         Translation(KeyId(L"L10N_OPTIONS_GRP_DEVICE"), "Installable Options"));
    // Order 0 leaves out the OrderDependency line; these choices have no code that would need a
    // place in the job.
    for (Option const& option : options) WriteOption(option, option.keyword, 0);
    Line("*CloseGroup: InstallableOptions");
}

void PpdWriter::WriteGeneralOptions(std::vector<Option> const& options) {
    Line("*OpenGroup: General/" + Translation(KeyId(L"L10N_MAIN_BTN_GENERIC"), "General"));
    WritePageSizes(gc_dfPageSize);
    // Starts above the 10 of the page sizes, so that their setpagedevice code comes before the
    // code of the other options, which count on from 20 in the order of the definitions. PageSize
    // is passed over because WritePageSizes has already written it, and it uses up no number.
    int order = 20;
    for (Option const& option : options)
        if (option.keyword != "PageSize") WriteOption(option, option.keyword, order++);
    Line("*CloseGroup: General");
}

void PpdWriter::WritePageSizes(PdEnumFeature const& pageSize) {
    Option sizes;
    // Entry i belongs to sizes.choices[i]. Both lists grow together after the same test, and the
    // loops below rely on that.
    std::vector<std::pair<std::string, std::string>> dimensions;
    sizes.keyword = "PageSize";
    sizes.text = Translation(pageSize.labelId, "Page Size");
    for (std::uint32_t i = 0; i < pageSize.optionCount; ++i) {
        auto const& option = pageSize.options[i];
        // The option's index is taken as the page size's enum value. An option needs both a PPD
        // name and a row of dimensions to be written.
        PDLPageSize2Size const* row = FindPageSizeDataFor(PdEnumOfNumber<PdPageSize_e>(i));
        if (option.entries.ppd == nullptr || row == nullptr) continue;
        std::string const size = Points(row->widthPoints) + " " + Points(row->heightPoints);
        sizes.choices.push_back({option.entries.ppd,
                                 Translation(option.labelId, option.entries.ppd),
                                 "<</PageSize [" + size + "] /ImagingBBox null>> setpagedevice"});
        dimensions.emplace_back(option.entries.ppd, size);
        // If the definition's default was skipped above, the first size kept remains the default,
        // so the file never names a size it does not list.
        if (i == pageSize.defaultOption || sizes.defaultChoice.empty())
            sizes.defaultChoice = option.entries.ppd;
    }
    // The PPD format wants PageRegion with the same choices as PageSize. They share order 10, as a
    // job uses one or the other.
    WriteOption(sizes, "PageSize", 10);
    WriteOption(sizes, "PageRegion", 10);

    Line("*DefaultImageableArea: " + sizes.defaultChoice);
    // The area is given as lower left and upper right corner and covers the whole sheet: 612 by
    // 792 points give 0 0 612 792, in keeping with the zero HWMargins below.
    for (std::size_t i = 0; i < dimensions.size(); ++i)
        Line("*ImageableArea " + sizes.choices[i].name + "/" + sizes.choices[i].text + ": \"0 0 " +
             dimensions[i].second + "\"");
    Line("*DefaultPaperDimension: " + sizes.defaultChoice);
    for (std::size_t i = 0; i < dimensions.size(); ++i)
        Line("*PaperDimension " + sizes.choices[i].name + "/" + sizes.choices[i].text + ": \"" +
             dimensions[i].second + "\"");

    TvDimension minimum;
    TvDimension maximum;
    PdGetMinCustomPageSize(minimum, 1000);
    PdGetMaxCustomPageSize(maximum, 1000);
    Line("*VariablePaperSize: True");
    Line("*MaxMediaWidth: \"" + PointsOfMicrometres(maximum.width) + "\"");
    Line("*MaxMediaHeight: \"" + PointsOfMicrometres(maximum.height) + "\"");
    Line("*HWMargins: 0 0 0 0");
    // The five parameters lie on the stack in the order numbered below. Three pops discard
    // orientation and both offsets, leaving width and height beneath the dictionary mark, the
    // PageSize key and the array mark. Then 5 -2 roll lifts the two sizes over those three objects
    // and so into the array. Renumbering the parameters or putting another key before PageSize
    // would upset this count.
    Line(
        "*CustomPageSize True: \"pop pop pop <</PageSize [5 -2 roll] /ImagingBBox null>> "
        "setpagedevice\"");
    Line("*ParamCustomPageSize Width: 1 points " + PointsOfMicrometres(minimum.width) + " " +
         PointsOfMicrometres(maximum.width));
    Line("*ParamCustomPageSize Height: 2 points " + PointsOfMicrometres(minimum.height) + " " +
         PointsOfMicrometres(maximum.height));
    // The offsets and the orientation are fixed at 0, since the code above throws them away, but
    // the format expects all five parameters.
    Line("*ParamCustomPageSize WidthOffset: 3 points 0 0");
    Line("*ParamCustomPageSize HeightOffset: 4 points 0 0");
    Line("*ParamCustomPageSize Orientation: 5 int 0 0");
}

void PpdWriter::WriteOption(Option const& option, std::string const& keyword, int order) {
    // Needs exactly False and then True. A pair named Off and On, or one in the other order, is
    // written as PickOne.
    bool const boolean = option.choices.size() == 2 && option.choices[0].name == "False" &&
                         option.choices[1].name == "True";
    Line("*OpenUI *" + keyword + "/" + option.text + (boolean ? ": Boolean" : ": PickOne"));
    if (order > 0) Line("*OrderDependency: " + TvConvertToString(order) + " AnySetup *" + keyword);
    Line("*Default" + keyword + ": " + option.defaultChoice);
    for (Choice const& choice : option.choices)
        Line("*" + keyword + " " + choice.name + "/" + choice.text + ": \"" + choice.code + "\"");
    Line("*CloseUI: *" + keyword);
}

// "*keyword choice" of an option of the definition, as a PPD attribute value names it.
std::string Mark(PdEnumFeature const& feature, unsigned int value) {
    // The value indexes the options directly, so it must be in range, and both the feature and
    // that option need a PPD name.
    return std::string("*") + feature.entries.ppd + " " + feature.options[value].entries.ppd;
}

// An IPP "finishings" value and the printer's choices that make it.
struct FinishingMap {
    int finishing;
    char const* name;
    // A reference in a constexpr table, so the definition it names must have static storage.
    PdEnumFeature const& feature;
    unsigned int value;
    int binding;  // the edge; none for a corner staple, whose binding the rules decide
};

// Negative, so it cannot be mistaken for a binding, which serves as an index into options.
constexpr int kCorner = -1;
// Two staples or a row of holes do not tell the edge, so those rows add a binding: 28, 29 and 30
// all use k2Staples and differ only in left, top and right.
constexpr FinishingMap kFinishings[] = {
    {20, "staple-top-left", gc_dfStaple, PdNumberOf(PdStaple_e::k1StapleLeft), kCorner},
    {22, "staple-top-right", gc_dfStaple, PdNumberOf(PdStaple_e::k1StapleRight), kCorner},
    {28, "staple-dual-left", gc_dfStaple, PdNumberOf(PdStaple_e::k2Staples),
     PdNumberOf(PdBinding_e::kLeft)},
    {29, "staple-dual-top", gc_dfStaple, PdNumberOf(PdStaple_e::k2Staples),
     PdNumberOf(PdBinding_e::kTop)},
    {30, "staple-dual-right", gc_dfStaple, PdNumberOf(PdStaple_e::k2Staples),
     PdNumberOf(PdBinding_e::kRight)},
    {74, "punch-dual-left", gc_dfPunch, PdNumberOf(PdPunch_e::k2Holes),
     PdNumberOf(PdBinding_e::kLeft)},
    {75, "punch-dual-top", gc_dfPunch, PdNumberOf(PdPunch_e::k2Holes),
     PdNumberOf(PdBinding_e::kTop)},
    {76, "punch-dual-right", gc_dfPunch, PdNumberOf(PdPunch_e::k2Holes),
     PdNumberOf(PdBinding_e::kRight)},
    {78, "punch-triple-left", gc_dfPunch, PdNumberOf(PdPunch_e::k3Holes),
     PdNumberOf(PdBinding_e::kLeft)},
    {79, "punch-triple-top", gc_dfPunch, PdNumberOf(PdPunch_e::k3Holes),
     PdNumberOf(PdBinding_e::kTop)},
    {80, "punch-triple-right", gc_dfPunch, PdNumberOf(PdPunch_e::k3Holes),
     PdNumberOf(PdBinding_e::kRight)},
    {82, "punch-quad-left", gc_dfPunch, PdNumberOf(PdPunch_e::k4Holes),
     PdNumberOf(PdBinding_e::kLeft)},
    {83, "punch-quad-top", gc_dfPunch, PdNumberOf(PdPunch_e::k4Holes),
     PdNumberOf(PdBinding_e::kTop)},
    {84, "punch-quad-right", gc_dfPunch, PdNumberOf(PdPunch_e::k4Holes),
     PdNumberOf(PdBinding_e::kRight)},
};

// The option of a definition that names a PPD keyword and at least one PPD choice.
bool PpdWriter::MakeOption(PdNamedFeature const& feature, Option& option) const {
    char const* keyword = feature.feature.Entries().ppd;
    // The language definition names the file's language, which the header carries.
    if (keyword == nullptr || *keyword == '\0' || feature.feature.AsEnum() == &gc_dfLanguage)
        return false;
    option.keyword = keyword;
    option.text = FeatureText(feature);
    bool const installable = IsInstallable(option.keyword);
    // An enumeration brings named options. Any other definition is treated as a number and gets
    // choices only from the values in its ppdChoices.
    if (PdEnumFeature const* e = feature.feature.AsEnum()) {
        for (std::uint32_t i = 0; i < e->optionCount && i < PdEnumFeature::MaxOptions; ++i) {
            auto const& o = e->options[i];
            // A skipped option still counts in i, which therefore keeps matching defaultOption
            // below.
            if (o.entries.ppd == nullptr || *o.entries.ppd == '\0') continue;
            // Maps the definitions' mark for no label onto the one the localisation calls use, so
            // that a single test serves from here on.
            unsigned long id = o.labelId == PdNoLabelId ? kPdNoLocalizationId : o.labelId;
            // Only unlabelled choices are looked up, and a hit sets id, which ends the search. A
            // choice in neither place, say one named Auto without a label, is shown under its PPD
            // name.
            for (LabelKey const& k : kChoiceKeys)
                if (id == kPdNoLocalizationId && std::string_view(k.keyword) == o.entries.ppd)
                    id = KeyId(k.key);
            // A name goes into the code as a PostScript string, such as (On), whereas the listed
            // numbers below go in bare.
            std::string const psValue = std::string("(") + o.entries.ppd + ")";
            option.choices.push_back({o.entries.ppd, Translation(id, o.entries.ppd),
                                      installable ? "" : PdMakePpdChoiceCode(keyword, psValue)});
            if (i == e->defaultOption || option.defaultChoice.empty())
                option.defaultChoice = o.entries.ppd;
        }
    } else {
        // Generic, because the unsigned and signed ranges are different types with the same
        // members; a null range adds nothing.
        auto addListed = [&](auto const* range) {
            // A single listed value offers no choice, so it adds nothing either, and the
            // definition then yields no option.
            if (range == nullptr || range->ppdChoices[0] == nullptr ||
                range->ppdChoices[1] == nullptr)
                return;
            std::string const defaultText = TvConvertToString(range->defaultValue);
            for (char const* value : range->ppdChoices) {
                if (value == nullptr) break;
                option.choices.push_back({value, value, PdMakePpdChoiceCode(keyword, value)});
                // Compared as text, so a listed value must be spelt as the conversion writes it: 5
                // matches a default of 5, but 05 does not, and then the first value stays the
                // default.
                if (defaultText == value || option.defaultChoice.empty())
                    option.defaultChoice = value;
            }
        };
        addListed(feature.feature.AsUnsigned());
        addListed(feature.feature.AsSigned());
    }
    return !option.choices.empty();
}

// What CUPS maps a job's standard attributes onto: "finishings" through the IPP values. "sides"
// needs an option named Duplex with CUPS's own choice names, which the driver's option is not,
// and a preset for "print-color-mode" leaks in libcups 2.4 on every job; the filter maps both.
void PpdWriter::WriteStandardAttributeMaps() {
    for (FinishingMap const& map : kFinishings) {
        // Row 20 yields one mark, the staple choice; row 28 yields two, parted by a blank: the
        // staple choice and the left binding.
        std::string marks = Mark(map.feature, map.value);
        if (map.binding != kCorner)
            marks += " " + Mark(gc_dfBinding, static_cast<unsigned int>(map.binding));
        Line("*cupsIPPFinishings " + TvConvertToString(map.finishing) + "/" + map.name + ": \"" +
             marks + "\"");
    }
}

std::string PpdWriter::FeatureText(PdNamedFeature const& feature) const {
    unsigned long id =
        feature.feature.LabelId() == PdNoLabelId ? kPdNoLocalizationId : feature.feature.LabelId();
    // MakeOption has turned away null keywords before calling this; a string_view cannot be built
    // from one.
    std::string_view const keyword = feature.feature.Entries().ppd;
    for (LabelKey const& k : kLabelKeys)
        if (id == kPdNoLocalizationId && keyword == k.keyword) id = KeyId(k.key);
    // The customised label names the setting fully, which a flat option list needs.
    unsigned long const customized = GetCustomizedLocalizationId(id);
    // An empty customised text is passed over, or Translation would fall back to the bare keyword
    // although the ordinary label has a text.
    if (customized != kPdNoLocalizationId && *LocalizeFeature(m_language, customized) != L'\0')
        id = customized;
    return Translation(id, std::string(keyword));
}

std::string PpdWriter::Translation(unsigned long id, std::string const& fallback) const {
    std::string text;
    // The converter is a temporary, so its text is copied within this statement. An id without
    // text in this language ends in the fallback, just as a missing id does.
    if (id != kPdNoLocalizationId) text = TvUtf8Converter(LocalizeFeature(m_language, id)).c_str();
    return EncodeTranslation(text.empty() ? fallback : text);
}

// Control characters become blanks, and the characters that end or encode a translation string
// are written as hexadecimal; the text is cut on a character boundary to what libcups keeps.
std::string PpdWriter::EncodeTranslation(std::string const& utf8) const {
    std::string const text = IsJapanese() ? utf8 : TvUtf8ToLatin1(utf8);
    std::string result;
    // Counts bytes as they are after decoding. A colon is written as 3A in angle brackets, four
    // characters, but counts as 1.
    std::size_t decoded = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto const lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // The lead byte gives the length of a UTF-8 character: 0xE3 lies from 0xE0 up to 0xEF and
        // means 3 bytes. Latin-1 text always advances by 1.
        if (IsJapanese() && lead >= 0xC0) length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Tested before the character is added, so it is kept whole or not at all: 26 characters
        // of 3 bytes make 78, and a 27th would make 81.
        if (decoded + length > kMaxTranslationBytes) break;
        if (lead == ':' || lead == '<' || lead == '"') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            result += '<';
            // High digit first, then low: the quotation mark, 0x22, gives 22.
            result += kHex[lead >> 4];
            result += kHex[lead & 15];
            result += '>';
        } else if (lead < 0x20 || lead == 0x7F) {
            result += ' ';
        } else {
            result.append(text, i, length);
        }
        decoded += length;
        i += length;
    }
    return result;
}

}  // namespace

// Every language but Japanese shares one name, just as PdWritePrinterPpd writes English for all of
// them. A further language needs a change in both, or its file would replace the English one.
std::string PdGetPrinterPpdFileName(PdLanguage_e language) {
    return language == PdLanguage_Japanese ? "LYN4080J.ppd" : "LYN4080_.ppd";
}

std::string PdWritePrinterPpd(PdLanguage_e language) {
    return PpdWriter(language == PdLanguage_Japanese ? language : PdLanguage_USEnglish).Write();
}

// The code stores the value under the keyword in the dictionary TVQRFeatures, which whichever code
// runs first creates in userdict, so no choice depends on another having run. A second value for
// the same keyword replaces the first. psValue is inserted as it is and must already be valid
// PostScript: VUMediaType with (Plain) ends in get /VUMediaType (Plain) put.
std::string PdMakePpdChoiceCode(char const* keyword, std::string const& psValue) {
    return std::string(
               "userdict /TVQRFeatures known not { userdict /TVQRFeatures 100 dict put } "
               "if userdict /TVQRFeatures get /") +
           keyword + " " + psValue + " put";
}
