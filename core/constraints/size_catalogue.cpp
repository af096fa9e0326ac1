#include "core/constraints/size_catalogue.h"

#include "core/constraints/catalogue_override.h"
#include "core/constraints/catalogue_rules.h"

namespace {

using pd_catalogue::Accessory;
using pd_catalogue::Is;
using Rule = pd_catalogue::Rule<PdPaperSizeConstraint>;

// Target paper sizes.
enum : std::uint32_t {
    kA3 = 2,
    kA4 = 3,
    kA5 = 4,
    kA6 = 5,
    kB4 = 6,  // JIS
    kB5 = 7,
    kB6 = 8,
    kIsoB4 = 9,
    kIsoB5 = 10,
    kIsoB6 = 11,
    kPostcard = 12,
    kSra3 = 13,
    kSra4 = 14,
    kTabloid = 15,
    kTabloidExtra = 16,
    k13x19 = 17,
    k9x11 = 18,
    kLegal = 19,
    k8x13 = 20,
    kLetter = 21,
    kStatement = 22,
    k8K = 23,
    k16K = 24,
    kA4Tab = 25,
    kA4Tab15 = 26,
    kLetterTab = 27,
    kCustom = 28,
};

// Forbidden feed: the size is allowed, but not fed long-edge (kL) or short-edge (kS) first.
constexpr std::uint32_t kL = 1;
constexpr std::uint32_t kS = 2;

constexpr PdPaperSizeConstraint R(std::uint32_t size, std::uint32_t forbiddenFeed) {
    return {size, forbiddenFeed, 0, 0, 0, 0};
}
constexpr PdPaperSizeConstraint kEnd{};

// clang-format off
constexpr PdPaperSizeConstraint S1[] = {R(kA3, 0), R(kA4, 0), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, 0), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S2[] = {R(kA6, 0), R(kB6, 0), R(kIsoB6, 0), R(kStatement, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S3[] = {R(kA5, kL), R(kA6, 0), R(kB6, 0), R(kIsoB5, kL), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S4[] = {R(kA5, kL), R(kA6, 0), R(kB6, 0), R(kIsoB5, kL), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, kL), kEnd};
constexpr PdPaperSizeConstraint S5[] = {R(kA5, kL), R(kA6, 0), R(kB6, 0), R(kIsoB6, 0), R(kStatement, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S6[] = {R(kA5, 0), R(kA6, 0), R(kB6, 0), R(kIsoB5, kL), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S7[] = {R(kA5, 0), R(kA6, 0), R(kB6, 0), R(kIsoB6, 0), R(kStatement, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S8[] = {R(kA5, 0), R(kA6, 0), R(kB6, 0), R(kIsoB5, kL), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, kL), kEnd};
constexpr PdPaperSizeConstraint S9[] = {R(kA6, 0), R(kB6, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, 0), kEnd};
constexpr PdPaperSizeConstraint S10[] = {R(kA5, kS), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, 0), R(k16K, kS), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S11[] = {R(kA5, kS), R(kA6, 0), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(k13x19, 0), R(kStatement, 0), kEnd};
constexpr PdPaperSizeConstraint S12[] = {R(kA4, kL), R(kA5, 0), R(kA6, 0), R(kB5, 0), R(kB6, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(k13x19, 0), R(k9x11, 0), R(k8x13, 0), R(kLetter, kL), R(kStatement, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S13[] = {R(kA3, 0), R(kA4, kL), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kL), R(kStatement, 0), R(k8K, 0), R(k16K, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S14[] = {R(kA5, kS), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(k13x19, 0), R(k8x13, 0), R(kStatement, 0), R(k16K, kS), kEnd};
constexpr PdPaperSizeConstraint S15[] = {R(kA3, 0), R(kA4, kL), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kL), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S16[] = {R(kA4, kL), R(kA5, 0), R(kA6, 0), R(kB5, 0), R(kB6, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra4, kL), R(k13x19, 0), R(k9x11, 0), R(k8x13, 0), R(kLetter, kL), R(kStatement, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S17[] = {R(kA4, kL), R(kA5, 0), R(kA6, 0), R(kB5, kL), R(kB6, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra4, kL), R(k13x19, 0), R(k9x11, 0), R(kLetter, kL), R(kStatement, 0), R(k16K, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S18[] = {R(kA4, kL), R(kA5, 0), R(kA6, 0), R(kB5, kL), R(kB6, 0), R(kIsoB5, kL), R(kIsoB6, 0), R(kPostcard, 0), R(kSra4, kL), R(k9x11, 0), R(kLetter, kL), R(kStatement, 0), R(k16K, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S19[] = {R(kA4, 0), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, 0), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S20[] = {R(kA4, 0), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra4, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, 0), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S21[] = {R(kA5, kS), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, 0), R(k16K, kS), kEnd};
constexpr PdPaperSizeConstraint S22[] = {R(kA5, kS), R(kA6, 0), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(k13x19, 0), R(kStatement, 0), kEnd};
constexpr PdPaperSizeConstraint S23[] = {R(kA5, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, 0), R(k16K, kS), kEnd};
constexpr PdPaperSizeConstraint S24[] = {R(kA5, 0), R(kA6, 0), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(k13x19, 0), R(kStatement, 0), kEnd};
constexpr PdPaperSizeConstraint S25[] = {R(kA4, kS), R(kA5, 0), R(kB4, 0), R(kB5, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kSra4, 0), R(kStatement, 0), kEnd};
constexpr PdPaperSizeConstraint S27[] = {R(kA5, kL), R(kA6, 0), R(kB6, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(k13x19, 0), R(kStatement, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S28[] = {R(kA5, kL), R(kA6, 0), R(kB6, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(kTabloidExtra, 0), R(k13x19, 0), R(kStatement, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S29[] = {R(kA6, 0), R(kB6, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(k13x19, 0), R(kStatement, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S30[] = {R(kA6, 0), R(kB6, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(kTabloidExtra, 0), R(k13x19, 0), R(kStatement, kL), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S31[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(k13x19, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kS), R(kStatement, 0), R(k16K, kS), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S32[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kS), R(kStatement, 0), R(k16K, kS), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S33[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, 0), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S34[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kS), R(kStatement, 0), R(k16K, kS), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S35[] = {R(kA5, kS), R(kA6, 0), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(kTabloidExtra, 0), R(k13x19, 0), R(kStatement, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S36[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kS), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S37[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(k13x19, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kS), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S38[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, 0), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S39[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, 0), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S40[] = {R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(k13x19, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, 0), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S41[] = {R(kA3, 0), R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kS), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S42[] = {R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(k16K, kS), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S43[] = {R(kA3, 0), R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kS), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S44[] = {R(kA3, 0), R(kA4, kS), R(kA5, 0), R(kA6, 0), R(kB4, 0), R(kB5, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(k9x11, 0), R(kLegal, 0), R(k8x13, 0), R(kLetter, kS), R(kStatement, 0), R(k8K, 0), R(k16K, 0), R(kA4Tab15, 0), R(kCustom, 0), kEnd};
constexpr PdPaperSizeConstraint S45[] = {R(kStatement, kL), kEnd};
constexpr PdPaperSizeConstraint S46[] = {R(kA5, kL), R(kA6, 0), R(kB6, 0), R(kIsoB5, kL), R(kIsoB6, 0), R(kStatement, kL), kEnd};
constexpr PdPaperSizeConstraint S47[] = {R(kA5, 0), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kStatement, 0), R(k16K, kS), kEnd};
constexpr PdPaperSizeConstraint S48[] = {R(kA5, 0), R(kA6, 0), R(kB5, 0), R(kB6, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, 0), R(k16K, 0), kEnd};
constexpr PdPaperSizeConstraint S49[] = {R(kA5, 0), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(k8x13, 0), R(kStatement, 0), R(k16K, kS), kEnd};
constexpr PdPaperSizeConstraint S50[] = {R(kA5, kL), R(kA6, 0), R(kB6, 0), R(kIsoB5, kL), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(kStatement, kL), kEnd};
constexpr PdPaperSizeConstraint S51[] = {R(kA5, 0), R(kA6, 0), R(kB5, 0), R(kB6, 0), R(kIsoB5, 0), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(kStatement, 0), R(k16K, 0), kEnd};
constexpr PdPaperSizeConstraint S52[] = {R(kA5, kL), R(kA6, 0), R(kIsoB5, kL), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, kL), kEnd};
constexpr PdPaperSizeConstraint S53[] = {R(kA5, kS), R(kA6, 0), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, kS), kEnd};
constexpr PdPaperSizeConstraint S54[] = {R(kA3, 0), R(kA5, kS), R(kA6, 0), R(kB4, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, 0), R(kTabloid, 0), R(kTabloidExtra, 0), R(k13x19, 0), R(kLegal, 0), R(k8x13, 0), R(kStatement, kS), R(k8K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S55[] = {R(kA3, 0), R(kA5, kS), R(kA6, 0), R(kB4, 0), R(kB6, 0), R(kIsoB4, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kS), R(kTabloid, 0), R(kTabloidExtra, 0), R(kLegal, 0), R(k8x13, 0), R(kStatement, kS), R(k8K, 0), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S56[] = {R(kA5, kS), R(kA6, 0), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kSra3, 0), R(kSra4, kL), R(k13x19, 0), R(kStatement, kS), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S57[] = {R(kA5, kS), R(kA6, 0), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(k13x19, 0), R(kStatement, kS), R(kA4Tab, 0), R(kA4Tab15, 0), R(kLetterTab, 0), kEnd};
constexpr PdPaperSizeConstraint S58[] = {R(kA3, kL), R(kA6, kL), R(kB4, kL), R(kB6, kL), R(kIsoB4, kL), R(kIsoB6, kL), R(kPostcard, kL), R(kSra3, kL), R(kTabloid, kL), R(kTabloidExtra, kL), R(k13x19, kL), R(k9x11, kS), R(kLegal, kL), R(k8x13, kL), R(kStatement, kL), R(k8K, kL), R(kA4Tab, kS), R(kA4Tab15, kS), R(kLetterTab, kS), kEnd};
constexpr PdPaperSizeConstraint S59[] = {R(kA3, kL), R(kA6, kL), R(kB4, kL), R(kB6, kL), R(kIsoB4, kL), R(kIsoB6, kL), R(kPostcard, kL), R(kSra3, kL), R(kTabloid, kL), R(kTabloidExtra, kL), R(k13x19, kL), R(k9x11, kS), R(kLegal, kL), R(k8x13, kL), R(k8K, kL), R(kA4Tab, kS), R(kA4Tab15, kS), R(kLetterTab, kS), kEnd};
constexpr PdPaperSizeConstraint S60[] = {R(kA5, kS), R(kA6, 0), R(kB5, kS), R(kB6, 0), R(kIsoB5, kS), R(kIsoB6, 0), R(kPostcard, 0), R(kStatement, 0), kEnd};
constexpr PdPaperSizeConstraint S61[] = {R(kA6, 0), R(kIsoB6, 0), R(kPostcard, 0), R(k13x19, 0), kEnd};
// clang-format on

constexpr Accessory MF = Accessory::MultiFolder;
constexpr Accessory SK = Accessory::Stacker;
constexpr Accessory SS = Accessory::SaddleStitcher;
constexpr Accessory ST = Accessory::Stapler;
constexpr Accessory PU = Accessory::PunchUnit;
constexpr Accessory PS = Accessory::PaperSources;
constexpr Accessory PI = Accessory::PostInserter;
constexpr Accessory SU = Accessory::SaddleUnit;

// By kind; a kind without a row that holds forbids nothing.
constexpr Rule kRules[] = {
    {0, S1},
    {1, S2},
    {2, S3},
    {3, S6},
    {4, S2},
    {5, S5},
    {6, S7},
    {7, S4},
    {8, S8},
    {9, S9, Is(ST, {2}), Is(SK, {1, 2})},
    {9, S10, Is(SK, {1, 2})},
    {9, S9, Is(ST, {2})},
    {9, S11, Is(ST, {1, 3})},
    {9, S9, Is(SK, {3})},
    {10, S12},
    {11, S14},
    {12, S13, Is(ST, {3})},
    {12, S12, Is(MF, {1, 2})},
    {13, S12},
    {14, S12},
    {15, S12},
    {16, S13, Is(SU, {1})},
    {16, S15, Is(SS, {1, 2})},
    {17, S16, Is(ST, {3})},
    {17, S17, Is(SS, {1})},
    {17, S18, Is(SU, {1})},
    {17, S18, Is(SS, {2})},
    {18, S16, Is(ST, {3})},
    {18, S17, Is(SS, {1})},
    {18, S18, Is(SU, {1})},
    {18, S18, Is(SS, {2})},
    {19, S19},
    {20, S20},
    {21, S18},
    {22, S18},
    {23, S18},
    {24, S16, Is(ST, {3})},
    {24, S17, Is(SS, {1})},
    {24, S18, Is(SU, {1})},
    {24, S18, Is(SS, {2})},
    {25, S21, Is(ST, {2})},
    {25, S22, Is(ST, {1, 3})},
    {26, S23, Is(ST, {2})},
    {26, S24, Is(ST, {1, 3})},
    {27, S25, Is(ST, {2})},
    {28, S27, Is(MF, {1, 2})},
    {28, S28, Is(PU, {1, 2, 3, 5, 6, 7, 8})},
    {29, S29, Is(MF, {1, 2})},
    {29, S30, Is(PU, {1, 2, 3, 5, 6, 7, 8})},
    {30, S31, Is(MF, {1, 2})},
    {30, S32, Is(PU, {2, 3, 5, 6, 7, 8})},
    {31, S31, Is(MF, {1, 2})},
    {31, S33, Is(PU, {4})},
    {31, S34, Is(PU, {2, 3})},
    {31, S32, Is(PU, {5, 6, 7, 8})},
    {32, S35, Is(PU, {1, 2, 3})},
    {33, S36, Is(PU, {2, 3, 5, 6, 7, 8})},
    {33, S37, Is(MF, {1, 2})},
    {34, S36, Is(PU, {2, 3})},
    {34, S32, Is(PU, {5, 6, 7, 8})},
    {34, S31, Is(MF, {1, 2})},
    {35, S38, Is(PU, {2, 3, 4})},
    {35, S39, Is(PU, {5, 6, 7, 8})},
    {35, S40, Is(MF, {1, 2})},
    {36, S38, Is(PU, {2, 3, 4})},
    {36, S32, Is(PU, {5, 6, 7, 8})},
    {36, S31, Is(MF, {1, 2})},
    {37, S41},
    {38, S42},
    {39, S45},
    {40, S45, Is(PS, {1, 2, 5, 6, 7})},
    {40, S46, Is(PS, {3, 4})},
    {40, S4},
    {41, S45, Is(PS, {1, 2, 5, 6, 7})},
    {41, S47, Is(PS, {3, 4})},
    {41, S48},
    {42, S45, Is(PS, {1, 2, 5, 6, 7})},
    {42, S49},
    {43, S45},
    {44, S50},
    {45, S51},
    {46, S4},
    {47, S48},
    {48, S49, Is(PS, {3, 4, 6, 7})},
    {48, S52, Is(PS, {1})},
    {48, S45},
    {49, S45},
    {50, S45},
    {51, S45},
    {52, S53, Is(MF, {1, 2})},
    {52, S54, Is(PI, {1}), Is(ST, {1, 3})},
    {52, S55, Is(PI, {1}), Is(ST, {2})},
    {53, S53, Is(MF, {1, 2})},
    {53, S56, Is(PI, {1}), Is(ST, {1, 3})},
    {53, S57, Is(PI, {1}), Is(ST, {2})},
    {54, S58},
    {55, S59},
    {56, S43},
    {57, S44},
    {58, S44},
    {59, S43},
    {60, S60, Is(SK, {1, 2})},
    {61, S12},
    {62, S61, Is(ST, {1, 3})},
};
static_assert(pd_catalogue::IsOrderedByKind(kRules));

}  // namespace

PdPaperSizeConstraint const kEmptyConstraints[1] = {kEnd};

PdPaperSizeConstraint const* GetPaperSizeConstraintsList(PdInstallableOptions const* options,
                                                         PdPaperSizeConstraint_e kind) {
    if (PdPaperSizeConstraint const* forced = PdGetPaperSizeCatalogueOverride(kind)) {
        return forced;
    }
    PdPaperSizeConstraint const* list =
        pd_catalogue::Choose<PdPaperSizeConstraint>(kRules, kind, options);
    return list ? list : kEmptyConstraints;
}

bool operator<(PdPaperSizeConstraint const& left, PdPaperSizeConstraint const& right) {
    if (left.m_nTargetPaperSize != right.m_nTargetPaperSize) {
        return static_cast<std::int32_t>(left.m_nTargetPaperSize) <
               static_cast<std::int32_t>(right.m_nTargetPaperSize);
    }
    if (left.m_nForbiddenFeed != right.m_nForbiddenFeed) {
        return static_cast<std::int32_t>(left.m_nForbiddenFeed) <
               static_cast<std::int32_t>(right.m_nForbiddenFeed);
    }
    if (left.m_nMinWidth != right.m_nMinWidth) return left.m_nMinWidth < right.m_nMinWidth;
    if (left.m_nMaxWidth != right.m_nMaxWidth) return left.m_nMaxWidth < right.m_nMaxWidth;
    if (left.m_nMinHeight != right.m_nMinHeight) return left.m_nMinHeight < right.m_nMinHeight;
    return left.m_nMaxHeight < right.m_nMaxHeight;
}
