// Writes the enumerators of every enumerated setting, installable option and application
// preference, one per option of its feature definition, named by PdEnumeratorName:
//
//   namespace pd_enum_Staple {
//   enum class PdStaple_e : unsigned int { kNone = 0, k1StapleLeft = 1, ... };
//   using enum PdStaple_e;
//   inline constexpr auto kOnePastTheOptions = static_cast<PdStaple_e>(8);
//   constexpr char const* PdOptionListOf(PdStaple_e) { return "kNone k1StapleLeft ..."; }
//   inline void PrintTo(PdStaple_e value, std::ostream* out) { *out << PdEnumText(value); }
//   }
//   using pd_enum_Staple::PdStaple_e;
//
// Each enumeration lives in a namespace of its own, so one setting's kNone never clashes with
// another's, and is scoped, so a value never turns into a number or another setting's value of
// its own accord (PdNumberOf gives the number storage needs); the namespace also names the
// enumerators (pd_enum_Staple::kNone). The value one past the options is what a setting's
// "none given" markers are made of; the option list, found by the enumeration's type, is what
// tells at compile time that two settings' values stand for the same options, and PrintTo,
// found by the enumeration's type, prints a value by its option's name in test messages.
//
// An enumeration whose definition names no options and that holds the numbers of another
// setting's options says so with a declaration that PdSiblingValue reads (a paper profile's copy
// of a tray's field holds the tray's numbers):
//
//   namespace pd_enum_MainPaperProfileFeedDir {
//   PdFeedDir_e PdNumbersHeldOf(PdMainPaperProfileFeedDir_e);
//   }
//
// One without such a declaration holds no setting's numbers, and no sibling's value converts to
// or from it.
//
// With --text-options it writes instead the options of the text settings whose definitions
// have them (a preset or profile name, or one of the printer's codes), each with the trait
// PdTextOptionsOf<Dt>. They go to a header of their own, which only the code that compares
// such a text includes, so a change there rebuilds no more than that code.
//
// Usage: setting_enums_generator [--text-options] <output header>

#include <iostream>
#include <string>
#include <string_view>

#include "core/features/enumerator_names.h"
#include "core/features/feature_definitions.h"
#include "core/model/generated_header.h"

namespace {

void WriteEnum(std::ostream& out, char const* name, PdEnumFeature const& feature) {
    out << "namespace pd_enum_" << name << " {\nenum class Pd" << name << "_e : unsigned int {";
    unsigned index = 0;
    std::string list;
    for (std::string const& enumerator : PdEnumeratorNames(feature)) {
        out << (index == 0 ? "\n" : "") << "    " << enumerator << " = " << index << ",\n";
        list += (index == 0 ? "" : " ") + enumerator;
        ++index;
    }
    out << "};\nusing enum Pd" << name << "_e;\n";
    out << "inline constexpr auto kOnePastTheOptions = static_cast<Pd" << name << "_e>(" << index
        << ");\n";
    out << "constexpr char const* PdOptionListOf(Pd" << name << "_e) { return \"" << list
        << "\"; }\n";
    out << "inline void PrintTo(Pd" << name
        << "_e value, std::ostream* out) { *out << PdEnumText(value); }\n";
    out << "}  // namespace pd_enum_" << name << "\nusing pd_enum_" << name << "::Pd" << name
        << "_e;\n\n";
}

// The paper profiles whose fields hold the numbers of the tray's options, and each field with the
// setting whose options it holds the numbers of.
constexpr char const* kPaperProfiles[] = {"MainPaperProfile",        "PIFrontCoverPaperProfile",
                                          "FrontCoverPaperProfile",  "BackCoverPaperProfile",
                                          "PIBackCoverPaperProfile", "PerfectBindPaperProfile"};
struct HeldNumbers {
    char const* field;
    char const* optionsOf;
};
constexpr HeldNumbers kPaperProfileFields[] = {{"FeedDir", "FeedDir"},
                                               {"MediaType", "MediaTypeAuto"},
                                               {"MediaWeight", "MediaWeightAuto"},
                                               {"MediaColor", "MediaColorAuto"},
                                               {"MediaPrepunched", "MediaPrepunchedAuto"},
                                               {"Size", "PageSize"}};

// After every enumeration, so that each names one declared before.
void WriteHeldNumbers(std::ostream& out) {
    for (char const* const profile : kPaperProfiles) {
        for (HeldNumbers const& field : kPaperProfileFields) {
            std::string const name = std::string(profile) + field.field;
            out << "namespace pd_enum_" << name << " {\nPd" << field.optionsOf
                << "_e PdNumbersHeldOf(Pd" << name << "_e);\n}\n";
        }
    }
}

void WriteTextOptions(std::ostream& out, char const* name, PdEnumFeature const& feature) {
    out << "struct Dt" << name << ";\n";
    WriteEnum(out, name, feature);
    out << "template <>\nstruct PdTextOptionsOf<Dt" << name << "> {\n    using Enum_t = Pd" << name
        << "_e;\n};\n\n";
}

// A text setting whose definition is a plain text has no options.
void WriteTextOptions(std::ostream&, char const*, PdStringFeature const&) {}

void WriteTextOptionsHeader(std::ostream& out) {
    out << "#include \"core/model/setting_enum_names.h\"\n\n";
    out << "// The options of text setting Dt, by name.\ntemplate <typename Dt>\n"
           "struct PdTextOptionsOf;\ntemplate <typename Dt>\n"
           "using PdTextOptions_t = typename PdTextOptionsOf<Dt>::Enum_t;\n\n";
#define PD_WRITE_TEXT_T(Name) WriteTextOptions(out, #Name, gc_df##Name);
#define PD_WRITE_TEXT_E8(Name)
#define PD_WRITE_TEXT_E16(Name)
#define PD_WRITE_TEXT_E32(Name)
#define PD_WRITE_TEXT_U16(Name)
#define PD_WRITE_TEXT_U32(Name)
#define PD_WRITE_TEXT_I32(Name)
#define PD_WRITE_TEXT_B(Name)
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    PD_WRITE_TEXT_##Storage(Name)
#include "core/model/core_data_members.def"
}

void WriteEnumHeader(std::ostream& out) {
    out << "#include \"core/model/setting_enum_names.h\"\n\n";
#define PD_WRITE_ENUM_E8(Name) WriteEnum(out, #Name, gc_df##Name);
#define PD_WRITE_ENUM_E16(Name) PD_WRITE_ENUM_E8(Name)
#define PD_WRITE_ENUM_E32(Name) PD_WRITE_ENUM_E8(Name)
#define PD_WRITE_ENUM_U16(Name)
#define PD_WRITE_ENUM_U32(Name)
#define PD_WRITE_ENUM_I32(Name)
#define PD_WRITE_ENUM_T(Name)
#define PD_WRITE_ENUM_B(Name)
#define PD_CORE_DATA_MEMBER(Index, Name, Storage, Count, Offset, Policy) \
    PD_WRITE_ENUM_##Storage(Name)
#include "core/model/core_data_members.def"
#define PD_INSTALLABLE_OPTION(Index, Name, Storage) PD_WRITE_ENUM_##Storage(Name)
#include "core/model/installable_options_members.def"
    // The fields of a per-page paper setting and its tab part.
#define PD_WRITE_ENUM_OF(Name) WriteEnum(out, #Name, gc_df##Name);
    PD_WRITE_ENUM_OF(PPSPrintType)
    PD_WRITE_ENUM_OF(PPSInputSlot)
    PD_WRITE_ENUM_OF(PPSFeedDir)
    PD_WRITE_ENUM_OF(PPSPunch)
    PD_WRITE_ENUM_OF(PPSStaple)
    PD_WRITE_ENUM_OF(PPSFinishStapling)
    PD_WRITE_ENUM_OF(PPSGlossy)
    PD_WRITE_ENUM_OF(TPPSPageMode)
    PD_WRITE_ENUM_OF(TPPSInsert)
    PD_WRITE_ENUM_OF(TPPSTabType)
    PD_WRITE_ENUM_OF(TPPSTabTextColor)
    // The application's own preferences whose values no other layer names.
    PD_WRITE_ENUM_OF(MeasureUnit)
    PD_WRITE_ENUM_OF(KeyChain)
    PD_WRITE_ENUM_OF(SecurePrintPwDialog)
    PD_WRITE_ENUM_OF(AllowChangeUserName)
    PD_WRITE_ENUM_OF(AllowChangeAuthPw)
    PD_WRITE_ENUM_OF(GatherOnStartup)
    WriteHeldNumbers(out);
}

}  // namespace

int main(int argc, char** argv) {
    bool const textOptions = argc == 3 && std::string_view(argv[1]) == "--text-options";
    if (argc != 2 && !textOptions) {
        std::cerr << "usage: setting_enums_generator [--text-options] <output header>\n";
        return 2;
    }
    return PdWriteGeneratedHeader(argv[argc - 1], "setting_enums_generator",
                                  "the feature definitions",
                                  textOptions ? WriteTextOptionsHeader : WriteEnumHeader);
}
