// The printer's installable options and device facts, and the inline finisher mode.

#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

// An enum feature is given in a fixed order: printer-language key, label id, option count,
// zero-based default index, then one row per option holding label id, internal name and
// printer-language value. The count is written by hand, so adding or removing a row means changing
// it too: with three rows and a count of 2, the third row would lie outside the count. Default 0
// selects On here, so swapping the two rows would flip the default.
constexpr PdEnumFeature gc_dfDefaultDuplex{
    L::Ppd("VUOpDefaultDuplex"),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "On", L::Ppd("On")}, {PdNoLabelId, "Off", L::Ppd("Off")}}};

// Internal names use an underscore where the PPD value has a hyphen, so CV_MF10 goes with CV-MF10.
// They are separate strings, and a lookup by one spelling won't find the other. Row 0 is None,
// which makes the default a printer without this unit.
constexpr PdEnumFeature gc_dfMultiFolder{
    L::Ppd("VUOpMultiFolder"),
    L10N_LBL_MULTIFOLDER,
    3,  // options
    0,  // default
    {{L10N_OPT_MULTIFOLDER_NONE, "None", L::Ppd("None")},
     {L10N_OPT_MULTIFOLDER_CV_MF10, "CV_MF10", L::Ppd("CV-MF10")},
     {L10N_OPT_MULTIFOLDER_CV_MF20, "CV_MF20", L::Ppd("CV-MF20")}}};

// The models are alternatives, one row each; a printer with two of them at once would need a row
// of its own.
constexpr PdEnumFeature gc_dfStacker{L::Ppd("VUOpStacker"),
                                     L10N_LBL_STACKER,
                                     4,  // options
                                     0,  // default
                                     {{L10N_OPT_STACKER_NONE, "None", L::Ppd("None")},
                                      {L10N_OPT_STACKER_CV_LS10, "CV_LS10", L::Ppd("CV-LS10")},
                                      {L10N_OPT_STACKER_CV_LS20, "CV_LS20", L::Ppd("CV-LS20")},
                                      {L10N_OPT_STACKER_CV_OT10, "CV_OT10", L::Ppd("CV-OT10")}}};

// Kept apart from gc_dfSaddleUnit, which has its own PPD key and model list, so an edit to one
// leaves the other unchanged.
constexpr PdEnumFeature gc_dfSaddleStitcher{
    L::Ppd("VUOpSaddleStitcher"),
    L10N_LBL_SADDLESTITCHER,
    3,  // options
    0,  // default
    {{L10N_OPT_SADDLESTITCHER_NONE, "None", L::Ppd("None")},
     {L10N_OPT_SADDLESTITCHER_CV_SD10, "CV_SD10", L::Ppd("CV-SD10")},
     {L10N_OPT_SADDLESTITCHER_CV_SD20, "CV_SD20", L::Ppd("CV-SD20")}}};

constexpr PdEnumFeature gc_dfCreasingUnit{
    L::Ppd("VUOpCreasingUnit"),
    L10N_LBL_CREASINGUNIT,
    2,  // options
    0,  // default
    {{L10N_OPT_CREASINGUNIT_NONE, "None", L::Ppd("None")},
     {L10N_OPT_CREASINGUNIT_CV_CR10, "CV_CR10", L::Ppd("CV-CR10")}}};

// None has to stay in row 0, because the default picks a row by position and not by name.
constexpr PdEnumFeature gc_dfTrimUnit{L::Ppd("VUOpTrimUnit"),
                                      L10N_LBL_TRIMUNIT,
                                      2,  // options
                                      0,  // default
                                      {{L10N_OPT_TRIMUNIT_NONE, "None", L::Ppd("None")},
                                       {L10N_OPT_TRIMUNIT_CV_TU10, "CV_TU10", L::Ppd("CV-TU10")}}};

constexpr PdEnumFeature gc_dfSquareFoldUnit{
    L::Ppd("VUOpSquareFoldUnit"),
    L10N_LBL_SQUAREFOLDUNIT,
    2,  // options
    0,  // default
    {{L10N_OPT_SQUAREFOLDUNIT_NONE, "None", L::Ppd("None")},
     {L10N_OPT_SQUAREFOLDUNIT_CV_SF10, "CV_SF10", L::Ppd("CV-SF10")}}};

// A new model fits best after CV_FS30, with the count raised to 5. Inserting it earlier would
// shift the indexes behind it, for example CV_FS20 from 2 to 3.
constexpr PdEnumFeature gc_dfStapler{L::Ppd("VUOpStapler"),
                                     L10N_LBL_STAPLER,
                                     4,  // options
                                     0,  // default
                                     {{L10N_OPT_STAPLER_NONE, "None", L::Ppd("None")},
                                      {L10N_OPT_STAPLER_CV_FS10, "CV_FS10", L::Ppd("CV-FS10")},
                                      {L10N_OPT_STAPLER_CV_FS20, "CV_FS20", L::Ppd("CV-FS20")},
                                      {L10N_OPT_STAPLER_CV_FS30, "CV_FS30", L::Ppd("CV-FS30")}}};

constexpr PdEnumFeature gc_dfBinder{L::Ppd("VUOpBinder"),
                                    L10N_LBL_BINDER,
                                    2,  // options
                                    0,  // default
                                    {{L10N_OPT_BINDER_NONE, "None", L::Ppd("None")},
                                     {L10N_OPT_BINDER_CV_PB10, "CV_PB10", L::Ppd("CV-PB10")}}};

// Combinations are options in their own right, and the order of the parts counts: CV_RB10_MF10 and
// CV_MF10_RB10 are different rows with different PPD values. CV_RB10 takes part in indexes 1, 2
// and 3, so a comparison with index 1 alone misses the combinations.
constexpr PdEnumFeature gc_dfRingBinder{
    L::Ppd("VUOpRingBinder"),
    L10N_LBL_RINGBINDER,
    4,  // options
    0,  // default
    {{L10N_OPT_RINGBINDER_NONE, "None", L::Ppd("None")},
     {L10N_OPT_RINGBINDER_CV_RB10, "CV_RB10", L::Ppd("CV-RB10")},
     {L10N_OPT_RINGBINDER_CV_RB10_MF10, "CV_RB10_MF10", L::Ppd("CV-RB10-MF10")},
     {L10N_OPT_RINGBINDER_CV_MF10_RB10, "CV_MF10_RB10", L::Ppd("CV-MF10-RB10")}}};

// Shares no option but None with gc_dfPunchUnit, and the two have different PPD keys.
constexpr PdEnumFeature gc_dfMultiHolePunch{
    L::Ppd("VUOpMultiHolePunch"),
    L10N_LBL_MULTIHOLEPUNCH,
    2,  // options
    0,  // default
    {{L10N_OPT_MULTIHOLEPUNCH_NONE, "None", L::Ppd("None")},
     {L10N_OPT_MULTIHOLEPUNCH_CV_GP10, "CV_GP10", L::Ppd("CV-GP10")}}};

// Rows 1 to 4 are the CV_PK10 variants and rows 5 to 8 the CV_PK20 variants, with the suffixes in
// the same order. Equal suffixes therefore lie four rows apart: CV_PK10_2H4H is index 3 and
// CV_PK20_2H4H is index 7. Adding a suffix to one half alone breaks that spacing.
constexpr PdEnumFeature gc_dfPunchUnit{
    L::Ppd("VUOpPunchUnit"),
    L10N_LBL_PUNCHUNIT,
    9,  // options
    0,  // default
    {{L10N_OPT_PUNCHUNIT_NONE, "None", L::Ppd("None")},
     {L10N_OPT_PUNCHUNIT_CV_PK10_2H, "CV_PK10_2H", L::Ppd("CV-PK10-2H")},
     {L10N_OPT_PUNCHUNIT_CV_PK10_2H3H, "CV_PK10_2H3H", L::Ppd("CV-PK10-2H3H")},
     {L10N_OPT_PUNCHUNIT_CV_PK10_2H4H, "CV_PK10_2H4H", L::Ppd("CV-PK10-2H4H")},
     {L10N_OPT_PUNCHUNIT_CV_PK10_4H, "CV_PK10_4H", L::Ppd("CV-PK10-4H")},
     {L10N_OPT_PUNCHUNIT_CV_PK20_2H, "CV_PK20_2H", L::Ppd("CV-PK20-2H")},
     {L10N_OPT_PUNCHUNIT_CV_PK20_2H3H, "CV_PK20_2H3H", L::Ppd("CV-PK20-2H3H")},
     {L10N_OPT_PUNCHUNIT_CV_PK20_2H4H, "CV_PK20_2H4H", L::Ppd("CV-PK20-2H4H")},
     {L10N_OPT_PUNCHUNIT_CV_PK20_4H, "CV_PK20_4H", L::Ppd("CV-PK20-4H")}}};

// One choice has to describe the added sources together, so pairs are listed as single options.
// CV_MB10 can be chosen alone (index 5), with CV_PF20 (6) or with CV_LU20 (7); no row joins it
// with CV_PF10 or CV_LU10. A test for CV_MB10 has to cover these three indexes.
constexpr PdEnumFeature gc_dfPaperSources{
    L::Ppd("VUOpPaperSources"),
    L10N_LBL_PAPERSOURCES,
    8,  // options
    0,  // default
    {{L10N_OPT_PAPERSOURCES_NONE, "None", L::Ppd("None")},
     {L10N_OPT_PAPERSOURCES_CV_PF10, "CV_PF10", L::Ppd("CV-PF10")},
     {L10N_OPT_PAPERSOURCES_CV_PF20, "CV_PF20", L::Ppd("CV-PF20")},
     {L10N_OPT_PAPERSOURCES_CV_LU10, "CV_LU10", L::Ppd("CV-LU10")},
     {L10N_OPT_PAPERSOURCES_CV_LU20, "CV_LU20", L::Ppd("CV-LU20")},
     {L10N_OPT_PAPERSOURCES_CV_MB10, "CV_MB10", L::Ppd("CV-MB10")},
     {L10N_OPT_PAPERSOURCES_CV_PF20_MB10, "CV_PF20_MB10", L::Ppd("CV-PF20-MB10")},
     {L10N_OPT_PAPERSOURCES_CV_LU20_MB10, "CV_LU20_MB10", L::Ppd("CV-LU20-MB10")}}};

constexpr PdEnumFeature gc_dfPostInserter{
    L::Ppd("VUOpPostInserter"),
    L10N_LBL_POSTINSERTER,
    2,  // options
    0,  // default
    {{L10N_OPT_POSTINSERTER_NONE, "None", L::Ppd("None")},
     {L10N_OPT_POSTINSERTER_CV_PI10, "CV_PI10", L::Ppd("CV-PI10")}}};

constexpr PdEnumFeature gc_dfSaddleUnit{
    L::Ppd("VUOpSaddleUnit"),
    L10N_LBL_SADDLEUNIT,
    2,  // options
    0,  // default
    {{L10N_OPT_SADDLEUNIT_NONE, "None", L::Ppd("None")},
     {L10N_OPT_SADDLEUNIT_CV_SU10, "CV_SU10", L::Ppd("CV-SU10")}}};

// The internal name is Installed while the PPD value is the model, CV-EF10, so here the value
// can't be worked out from the name by swapping underscores for hyphens.
constexpr PdEnumFeature gc_dfEnvelopeFusingUnit{
    L::Ppd("VUOpEnvelopeFusingUnit"),
    L10N_LBL_ENVELOPEFUSINGUNIT,
    2,  // options
    0,  // default
    {{PdNoLabelId, "None", L::Ppd("None")}, {PdNoLabelId, "Installed", L::Ppd("CV-EF10")}}};

// The one feature in this file that uses PJL instead of a PPD key. False becomes OFF, but True
// becomes INLINE rather than ON, so the value has to come from the row. The presence of such a
// finisher is a separate setting, gc_dfThirdPartyFinisher.
constexpr PdEnumFeature gc_dfThirdPartyFinisherMode{
    L::Pjl("EXTFINISHERMODE"),
    L10N_LBL_THIRDPARTYFINISHERMODE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("INLINE")}}};

// Records presence and not a model, so index 1 says nothing about which finisher is attached.
constexpr PdEnumFeature gc_dfThirdPartyFinisher{
    L::Ppd("VUOpThirdPartyFinisher"),
    L10N_LBL_THIRDPARTYFINISHER,
    2,  // options
    0,  // default
    {{L10N_OPT_THIRDPARTYFINISHER_NONE, "None", L::Ppd("None")},
     {L10N_OPT_THIRDPARTYFINISHER_PRESENT, "Present", L::Ppd("Present")}}};

// NoLanguage on the feature and its rows means that no printer-language text is attached; the
// index and the internal name identify a choice. Rows 1 to 6 are Dot entries and rows 7 to 9 Line
// entries, so index 7 is Line200. The three definitions that follow copy this one, so an edit here
// changes four features.
constexpr PdEnumFeature gc_dfScreenTypeNameTextGraphicsDot1{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    10,           // options
    0,            // default
    {{PdNoLabelId, "None", L::NoLanguage()},
     {PdNoLabelId, "Dot270", L::NoLanguage()},
     {PdNoLabelId, "Dot210", L::NoLanguage()},
     {PdNoLabelId, "Dot190", L::NoLanguage()},
     {PdNoLabelId, "Dot175", L::NoLanguage()},
     {PdNoLabelId, "Dot150", L::NoLanguage()},
     {PdNoLabelId, "Dot130", L::NoLanguage()},
     {PdNoLabelId, "Line200", L::NoLanguage()},
     {PdNoLabelId, "Line180", L::NoLanguage()},
     {PdNoLabelId, "Line150", L::NoLanguage()}}};

// A constexpr initializer can read another object only if that object is already defined as a
// constant, so the source has to stay above its copies.
constexpr PdEnumFeature gc_dfScreenTypeNameTextGraphicsDot2 = gc_dfScreenTypeNameTextGraphicsDot1;

constexpr PdEnumFeature gc_dfScreenTypeNameImageDot1 = gc_dfScreenTypeNameTextGraphicsDot1;

constexpr PdEnumFeature gc_dfScreenTypeNameImageDot2 = gc_dfScreenTypeNameTextGraphicsDot1;

// Written out in full because its list differs from the Dot1 and Dot2 lists. Indexes don't carry
// over: 7 is Line200 there and out of range here.
constexpr PdEnumFeature gc_dfScreenTypeNameImageError{L::NoLanguage(),
                                                      PdNoLabelId,  // no label
                                                      4,            // options
                                                      0,            // default
                                                      {{PdNoLabelId, "None", L::NoLanguage()},
                                                       {PdNoLabelId, "FM1", L::NoLanguage()},
                                                       {PdNoLabelId, "FM2", L::NoLanguage()},
                                                       {PdNoLabelId, "FM3", L::NoLanguage()}}};

// Has three states, so a test for non-zero takes in both SetByUser (1) and Installed (2).
constexpr PdEnumFeature gc_dfSecurePrintMandatory{L::NoLanguage(),
                                                  L10N_LBL_SECUREPRINTMANDATORY,
                                                  3,  // options
                                                  0,  // default
                                                  {{PdNoLabelId, "None", L::NoLanguage()},
                                                   {PdNoLabelId, "SetByUser", L::NoLanguage()},
                                                   {PdNoLabelId, "Installed", L::NoLanguage()}}};

// Also the source of gc_dfFactoryDefaultModeFaceUp, which would take over a row added here.
constexpr PdEnumFeature gc_dfTonerSaveMode{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "None", L::NoLanguage()}, {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfFactoryDefaultModeFaceUp = gc_dfTonerSaveMode;

// None and NotInstalled are different states. Installed is index 2, not 1 as in
// gc_dfTonerSaveMode, so a non-zero index doesn't prove that it is installed.
constexpr PdEnumFeature gc_dfAppeInterpreterEnabled{L::NoLanguage(),
                                                    PdNoLabelId,  // no label
                                                    3,            // options
                                                    0,            // default
                                                    {{PdNoLabelId, "None", L::NoLanguage()},
                                                     {PdNoLabelId, "NotInstalled", L::NoLanguage()},
                                                     {PdNoLabelId, "Installed", L::NoLanguage()}}};

// Equal in content to gc_dfTonerSaveMode but defined independently, so changes there don't reach
// this feature or its copy below.
constexpr PdEnumFeature gc_dfCustomMaxHeight{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "None", L::NoLanguage()}, {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfNo2RRStampConstraints = gc_dfCustomMaxHeight;

// Uses False and True where the flags above use None and Installed, which matters to code that
// matches options by name.
constexpr PdEnumFeature gc_dfInstallableOptionsConfigured{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};
