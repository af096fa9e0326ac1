// The printer's installable options and device facts, and the inline finisher mode.

#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfDefaultDuplex{
    L::Ppd("VUOpDefaultDuplex"),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "On", L::Ppd("On")}, {PdNoLabelId, "Off", L::Ppd("Off")}}};

constexpr PdEnumFeature gc_dfMultiFolder{L::Ppd("VUOpMultiFolder"),
                                         466,  // L10N_LBL_MULTIFOLDER
                                         3,    // options
                                         0,    // default
                                         {{482, "None", L::Ppd("None")},
                                          {467, "CV_MF10", L::Ppd("CV-MF10")},
                                          {468, "CV_MF20", L::Ppd("CV-MF20")}}};

constexpr PdEnumFeature gc_dfStacker{L::Ppd("VUOpStacker"),
                                     469,  // L10N_LBL_STACKER
                                     4,    // options
                                     0,    // default
                                     {{486, "None", L::Ppd("None")},
                                      {470, "CV_LS10", L::Ppd("CV-LS10")},
                                      {471, "CV_LS20", L::Ppd("CV-LS20")},
                                      {472, "CV_OT10", L::Ppd("CV-OT10")}}};

constexpr PdEnumFeature gc_dfSaddleStitcher{L::Ppd("VUOpSaddleStitcher"),
                                            473,  // L10N_LBL_SADDLESTITCHER
                                            3,    // options
                                            0,    // default
                                            {{485, "None", L::Ppd("None")},
                                             {474, "CV_SD10", L::Ppd("CV-SD10")},
                                             {475, "CV_SD20", L::Ppd("CV-SD20")}}};

constexpr PdEnumFeature gc_dfCreasingUnit{
    L::Ppd("VUOpCreasingUnit"),
    478,  // L10N_LBL_CREASINGUNIT
    2,    // options
    0,    // default
    {{329, "None", L::Ppd("None")}, {1750, "CV_CR10", L::Ppd("CV-CR10")}}};

constexpr PdEnumFeature gc_dfTrimUnit{
    L::Ppd("VUOpTrimUnit"),
    477,  // L10N_LBL_TRIMUNIT
    2,    // options
    0,    // default
    {{330, "None", L::Ppd("None")}, {1749, "CV_TU10", L::Ppd("CV-TU10")}}};

constexpr PdEnumFeature gc_dfSquareFoldUnit{
    L::Ppd("VUOpSquareFoldUnit"),
    476,  // L10N_LBL_SQUAREFOLDUNIT
    2,    // options
    0,    // default
    {{331, "None", L::Ppd("None")}, {1748, "CV_SF10", L::Ppd("CV-SF10")}}};

constexpr PdEnumFeature gc_dfStapler{L::Ppd("VUOpStapler"),
                                     497,  // L10N_LBL_STAPLER
                                     4,    // options
                                     0,    // default
                                     {{487, "None", L::Ppd("None")},
                                      {498, "CV_FS10", L::Ppd("CV-FS10")},
                                      {499, "CV_FS20", L::Ppd("CV-FS20")},
                                      {500, "CV_FS30", L::Ppd("CV-FS30")}}};

constexpr PdEnumFeature gc_dfBinder{
    L::Ppd("VUOpBinder"),
    479,  // L10N_LBL_BINDER
    2,    // options
    0,    // default
    {{481, "None", L::Ppd("None")}, {480, "CV_PB10", L::Ppd("CV-PB10")}}};

constexpr PdEnumFeature gc_dfRingBinder{L::Ppd("VUOpRingBinder"),
                                        526,  // L10N_LBL_RINGBINDER
                                        4,    // options
                                        0,    // default
                                        {{495, "None", L::Ppd("None")},
                                         {527, "CV_RB10", L::Ppd("CV-RB10")},
                                         {528, "CV_RB10_MF10", L::Ppd("CV-RB10-MF10")},
                                         {529, "CV_MF10_RB10", L::Ppd("CV-MF10-RB10")}}};

constexpr PdEnumFeature gc_dfMultiHolePunch{
    L::Ppd("VUOpMultiHolePunch"),
    501,  // L10N_LBL_MULTIHOLEPUNCH
    2,    // options
    0,    // default
    {{483, "None", L::Ppd("None")}, {502, "CV_GP10", L::Ppd("CV-GP10")}}};

constexpr PdEnumFeature gc_dfPunchUnit{L::Ppd("VUOpPunchUnit"),
                                       517,  // L10N_LBL_PUNCHUNIT
                                       9,    // options
                                       0,    // default
                                       {{491, "None", L::Ppd("None")},
                                        {518, "CV_PK10_2H", L::Ppd("CV-PK10-2H")},
                                        {519, "CV_PK10_2H3H", L::Ppd("CV-PK10-2H3H")},
                                        {520, "CV_PK10_2H4H", L::Ppd("CV-PK10-2H4H")},
                                        {521, "CV_PK10_4H", L::Ppd("CV-PK10-4H")},
                                        {522, "CV_PK20_2H", L::Ppd("CV-PK20-2H")},
                                        {523, "CV_PK20_2H3H", L::Ppd("CV-PK20-2H3H")},
                                        {524, "CV_PK20_2H4H", L::Ppd("CV-PK20-2H4H")},
                                        {525, "CV_PK20_4H", L::Ppd("CV-PK20-4H")}}};

constexpr PdEnumFeature gc_dfPaperSources{L::Ppd("VUOpPaperSources"),
                                          465,  // L10N_LBL_PAPERSOURCES
                                          8,    // options
                                          0,    // default
                                          {{484, "None", L::Ppd("None")},
                                           {505, "CV_PF10", L::Ppd("CV-PF10")},
                                           {506, "CV_PF20", L::Ppd("CV-PF20")},
                                           {507, "CV_LU10", L::Ppd("CV-LU10")},
                                           {508, "CV_LU20", L::Ppd("CV-LU20")},
                                           {509, "CV_MB10", L::Ppd("CV-MB10")},
                                           {510, "CV_PF20_MB10", L::Ppd("CV-PF20-MB10")},
                                           {511, "CV_LU20_MB10", L::Ppd("CV-LU20-MB10")}}};

constexpr PdEnumFeature gc_dfPostInserter{
    L::Ppd("VUOpPostInserter"),
    503,  // L10N_LBL_POSTINSERTER
    2,    // options
    0,    // default
    {{488, "None", L::Ppd("None")}, {504, "CV_PI10", L::Ppd("CV-PI10")}}};

constexpr PdEnumFeature gc_dfSaddleUnit{
    L::Ppd("VUOpSaddleUnit"),
    530,  // L10N_LBL_SADDLEUNIT
    2,    // options
    0,    // default
    {{323, "None", L::Ppd("None")}, {531, "CV_SU10", L::Ppd("CV-SU10")}}};

constexpr PdEnumFeature gc_dfEnvelopeFusingUnit{
    L::Ppd("VUOpEnvelopeFusingUnit"),
    1763,  // L10N_LBL_ENVELOPEFUSINGUNIT
    2,     // options
    0,     // default
    {{PdNoLabelId, "None", L::Ppd("None")}, {PdNoLabelId, "Installed", L::Ppd("CV-EF10")}}};

constexpr PdEnumFeature gc_dfThirdPartyFinisherMode{
    L::Pjl("EXTFINISHERMODE"),
    1766,  // L10N_LBL_THIRDPARTYFINISHERMODE
    2,     // options
    0,     // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("INLINE")}}};

constexpr PdEnumFeature gc_dfThirdPartyFinisher{
    L::Ppd("VUOpThirdPartyFinisher"),
    1765,  // L10N_LBL_THIRDPARTYFINISHER
    2,     // options
    0,     // default
    {{334, "None", L::Ppd("None")}, {36, "Present", L::Ppd("Present")}}};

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

constexpr PdEnumFeature gc_dfScreenTypeNameTextGraphicsDot2 = gc_dfScreenTypeNameTextGraphicsDot1;

constexpr PdEnumFeature gc_dfScreenTypeNameImageDot1 = gc_dfScreenTypeNameTextGraphicsDot1;

constexpr PdEnumFeature gc_dfScreenTypeNameImageDot2 = gc_dfScreenTypeNameTextGraphicsDot1;

constexpr PdEnumFeature gc_dfScreenTypeNameImageError{L::NoLanguage(),
                                                      PdNoLabelId,  // no label
                                                      4,            // options
                                                      0,            // default
                                                      {{PdNoLabelId, "None", L::NoLanguage()},
                                                       {PdNoLabelId, "FM1", L::NoLanguage()},
                                                       {PdNoLabelId, "FM2", L::NoLanguage()},
                                                       {PdNoLabelId, "FM3", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfSecurePrintMandatory{L::NoLanguage(),
                                                  1517,  // L10N_LBL_SECUREPRINTMANDATORY
                                                  3,     // options
                                                  0,     // default
                                                  {{PdNoLabelId, "None", L::NoLanguage()},
                                                   {PdNoLabelId, "SetByUser", L::NoLanguage()},
                                                   {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTonerSaveMode{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "None", L::NoLanguage()}, {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfFactoryDefaultModeFaceUp = gc_dfTonerSaveMode;

constexpr PdEnumFeature gc_dfAppeInterpreterEnabled{L::NoLanguage(),
                                                    PdNoLabelId,  // no label
                                                    3,            // options
                                                    0,            // default
                                                    {{PdNoLabelId, "None", L::NoLanguage()},
                                                     {PdNoLabelId, "NotInstalled", L::NoLanguage()},
                                                     {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCustomMaxHeight{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "None", L::NoLanguage()}, {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfNo2RRStampConstraints = gc_dfCustomMaxHeight;

constexpr PdEnumFeature gc_dfInstallableOptionsConfigured{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    2,            // options
    0,            // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};
