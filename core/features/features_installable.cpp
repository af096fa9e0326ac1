// The printer's installable options and device facts, and the inline finisher mode.

#include "core/features/feature_definitions.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfDefaultDuplex{
    L::Ppd("VUOpDefaultDuplex"),
    PdNoLabelId,
    2,
    0,
    {{PdNoLabelId, "On", L::Ppd("On")}, {PdNoLabelId, "Off", L::Ppd("Off")}}};

constexpr PdEnumFeature gc_dfMultiFolder{L::Ppd("VUOpMultiFolder"),
                                         466,  // L10N_LBL_MULTIFOLDER
                                         3,
                                         0,
                                         {{482, "None", L::Ppd("None")},
                                          {467, "MultiFolder_1", L::Ppd("MultiFolder-1")},
                                          {468, "MultiFolder_2", L::Ppd("MultiFolder-2")}}};

constexpr PdEnumFeature gc_dfStacker{L::Ppd("VUOpStacker"),
                                     469,  // L10N_LBL_STACKER
                                     4,
                                     0,
                                     {{486, "None", L::Ppd("None")},
                                      {470, "Stacker_1", L::Ppd("Stacker-1")},
                                      {471, "Stacker_2", L::Ppd("Stacker-2")},
                                      {472, "Stacker_3", L::Ppd("Stacker-3")}}};

constexpr PdEnumFeature gc_dfSaddleStitcher{
    L::Ppd("VUOpSaddleStitcher"),
    473,  // L10N_LBL_SADDLESTITCHER
    3,
    0,
    {{485, "None", L::Ppd("None")},
     {474, "SaddleStitcher_1", L::Ppd("SaddleStitcher-1")},
     {475, "SaddleStitcher_2", L::Ppd("SaddleStitcher-2")}}};

constexpr PdEnumFeature gc_dfCreasingUnit{
    L::Ppd("VUOpCreasingUnit"),
    478,  // L10N_LBL_CREASINGUNIT
    2,
    0,
    {{329, "None", L::Ppd("None")}, {1750, "CreasingUnit_1", L::Ppd("CreasingUnit-1")}}};

constexpr PdEnumFeature gc_dfTrimUnit{
    L::Ppd("VUOpTrimUnit"),
    477,  // L10N_LBL_TRIMUNIT
    2,
    0,
    {{330, "None", L::Ppd("None")}, {1749, "TrimUnit_1", L::Ppd("TrimUnit-1")}}};

constexpr PdEnumFeature gc_dfSquareFoldUnit{
    L::Ppd("VUOpSquareFoldUnit"),
    476,  // L10N_LBL_SQUAREFOLDUNIT
    2,
    0,
    {{331, "None", L::Ppd("None")}, {1748, "SquareFoldUnit_1", L::Ppd("SquareFoldUnit-1")}}};

constexpr PdEnumFeature gc_dfStapler{L::Ppd("VUOpStapler"),
                                     497,  // L10N_LBL_STAPLER
                                     4,
                                     0,
                                     {{487, "None", L::Ppd("None")},
                                      {498, "Stapler_1", L::Ppd("Stapler-1")},
                                      {499, "Stapler_2", L::Ppd("Stapler-2")},
                                      {500, "Stapler_3", L::Ppd("Stapler-3")}}};

constexpr PdEnumFeature gc_dfBinder{
    L::Ppd("VUOpBinder"),
    479,  // L10N_LBL_BINDER
    2,
    0,
    {{481, "None", L::Ppd("None")}, {480, "Binder_1", L::Ppd("Binder-1")}}};

constexpr PdEnumFeature gc_dfRingBinder{L::Ppd("VUOpRingBinder"),
                                        526,  // L10N_LBL_RINGBINDER
                                        4,
                                        0,
                                        {{495, "None", L::Ppd("None")},
                                         {527, "RingBinder_1", L::Ppd("RingBinder-1")},
                                         {528, "RingBinder_2", L::Ppd("RingBinder-2")},
                                         {529, "RingBinder_3", L::Ppd("RingBinder-3")}}};

constexpr PdEnumFeature gc_dfMultiHolePunch{
    L::Ppd("VUOpMultiHolePunch"),
    501,  // L10N_LBL_MULTIHOLEPUNCH
    2,
    0,
    {{483, "None", L::Ppd("None")}, {502, "MultiHolePunch_1", L::Ppd("MultiHolePunch-1")}}};

constexpr PdEnumFeature gc_dfPunchUnit{L::Ppd("VUOpPunchUnit"),
                                       517,  // L10N_LBL_PUNCHUNIT
                                       9,
                                       0,
                                       {{491, "None", L::Ppd("None")},
                                        {518, "PunchUnit_1", L::Ppd("PunchUnit-1")},
                                        {519, "PunchUnit_2", L::Ppd("PunchUnit-2")},
                                        {520, "PunchUnit_3", L::Ppd("PunchUnit-3")},
                                        {521, "PunchUnit_4", L::Ppd("PunchUnit-4")},
                                        {522, "PunchUnit_5", L::Ppd("PunchUnit-5")},
                                        {523, "PunchUnit_6", L::Ppd("PunchUnit-6")},
                                        {524, "PunchUnit_7", L::Ppd("PunchUnit-7")},
                                        {525, "PunchUnit_8", L::Ppd("PunchUnit-8")}}};

constexpr PdEnumFeature gc_dfPaperSources{L::Ppd("VUOpPaperSources"),
                                          465,  // L10N_LBL_PAPERSOURCES
                                          8,
                                          0,
                                          {{484, "None", L::Ppd("None")},
                                           {505, "PaperSources_1", L::Ppd("PaperSources-1")},
                                           {506, "PaperSources_2", L::Ppd("PaperSources-2")},
                                           {507, "PaperSources_3", L::Ppd("PaperSources-3")},
                                           {508, "PaperSources_4", L::Ppd("PaperSources-4")},
                                           {509, "PaperSources_5", L::Ppd("PaperSources-5")},
                                           {510, "PaperSources_6", L::Ppd("PaperSources-6")},
                                           {511, "PaperSources_7", L::Ppd("PaperSources-7")}}};

constexpr PdEnumFeature gc_dfPostInserter{
    L::Ppd("VUOpPostInserter"),
    503,  // L10N_LBL_POSTINSERTER
    2,
    0,
    {{488, "None", L::Ppd("None")}, {504, "PostInserter_1", L::Ppd("PostInserter-1")}}};

constexpr PdEnumFeature gc_dfSaddleUnit{
    L::Ppd("VUOpSaddleUnit"),
    530,  // L10N_LBL_SADDLEUNIT
    2,
    0,
    {{323, "None", L::Ppd("None")}, {531, "SaddleUnit_1", L::Ppd("SaddleUnit-1")}}};

constexpr PdEnumFeature gc_dfEnvelopeFusingUnit{
    L::Ppd("VUOpEnvelopeFusingUnit"),
    1763,  // L10N_LBL_ENVELOPEFUSINGUNIT
    2,
    0,
    {{PdNoLabelId, "None", L::Ppd("None")},
     {PdNoLabelId, "Installed", L::Ppd("EnvelopeFusingUnit-1")}}};

constexpr PdEnumFeature gc_dfThirdPartyFinisherMode{
    L::Pjl("EXTFINISHERMODE"),
    1766,  // L10N_LBL_THIRDPARTYFINISHERMODE
    2,
    0,
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("INLINE")}}};

constexpr PdEnumFeature gc_dfThirdPartyFinisher{
    L::Ppd("VUOpThirdPartyFinisher"),
    1765,  // L10N_LBL_THIRDPARTYFINISHER
    2,
    0,
    {{334, "None", L::Ppd("None")}, {36, "Present", L::Ppd("Present")}}};

constexpr PdEnumFeature gc_dfScreenTypeNameTextGraphicsDot1{
    L::NoLanguage(),
    PdNoLabelId,
    10,
    0,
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
                                                      PdNoLabelId,
                                                      4,
                                                      0,
                                                      {{PdNoLabelId, "None", L::NoLanguage()},
                                                       {PdNoLabelId, "FM1", L::NoLanguage()},
                                                       {PdNoLabelId, "FM2", L::NoLanguage()},
                                                       {PdNoLabelId, "FM3", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfSecurePrintMandatory{L::NoLanguage(),
                                                  1517,  // L10N_LBL_SECUREPRINTMANDATORY
                                                  3,
                                                  0,
                                                  {{PdNoLabelId, "None", L::NoLanguage()},
                                                   {PdNoLabelId, "SetByUser", L::NoLanguage()},
                                                   {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTonerSaveMode{
    L::NoLanguage(),
    PdNoLabelId,
    2,
    0,
    {{PdNoLabelId, "None", L::NoLanguage()}, {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfFactoryDefaultModeFaceUp = gc_dfTonerSaveMode;

constexpr PdEnumFeature gc_dfAppeInterpreterEnabled{L::NoLanguage(),
                                                    PdNoLabelId,
                                                    3,
                                                    0,
                                                    {{PdNoLabelId, "None", L::NoLanguage()},
                                                     {PdNoLabelId, "NotInstalled", L::NoLanguage()},
                                                     {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfCustomMaxHeight{
    L::NoLanguage(),
    PdNoLabelId,
    2,
    0,
    {{PdNoLabelId, "None", L::NoLanguage()}, {PdNoLabelId, "Installed", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfNo2RRStampConstraints = gc_dfCustomMaxHeight;

constexpr PdEnumFeature gc_dfInstallableOptionsConfigured{
    L::NoLanguage(),
    PdNoLabelId,
    2,
    0,
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};
