// Workflow, authentication, PDF options and tab paper.

#include "core/features/configured_defaults.h"
#include "core/features/feature_definitions.h"
#include "core/features/l10n_ids.h"

namespace {
using L = PdPdlLanguages;
}  // namespace

constexpr PdEnumFeature gc_dfSendEMail{L::NoLanguage(),
                                       L10N_LBL_SENDEMAIL,
                                       3,  // options
                                       0,  // default
                                       {{L10N_OPT_SENDEMAIL_OFF, "Off", L::NoLanguage()},
                                        {L10N_OPT_SENDEMAIL_ONERROR, "OnError", L::NoLanguage()},
                                        {L10N_OPT_SENDEMAIL_ALWAYS, "Always", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfSendEMailAddress{L::NoLanguage(), L10N_LBL_SENDEMAILADDRESS,
                                                nullptr};

constexpr PdEnumFeature gc_dfUserAuthentication{
    L::NoLanguage(),
    L10N_LBL_USERAUTHENTICATION,
    4,  // options
    0,  // default
    {{L10N_OPT_USERAUTHENTICATION_OFF, "Off", L::NoLanguage()},
     {L10N_OPT_USERAUTHENTICATION_MAINBODY, "MainBody", L::NoLanguage()},
     {L10N_OPT_USERAUTHENTICATION_EXTERNALSERVER, "ExternalServer", L::NoLanguage()},
     {L10N_OPT_USERAUTHENTICATION_RELAYSERVER, "RelayServer", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfUserAuthenticationPublic{
    L::NoLanguage(),
    L10N_LBL_USERAUTHENTICATIONPUBLIC,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfUserAuthenticationServer{L::NoLanguage(),
                                                      L10N_LBL_USERAUTHENTICATIONSERVER,
                                                      0,  // options
                                                      0,  // default
                                                      {{PdNoLabelId, nullptr, L::NoLanguage()}}};

constexpr PdStringFeature gc_dfUserAuthenticationUserName{
    L::NoLanguage(), L10N_LBL_USERAUTHENTICATIONUSERNAME, "\xFF"};

constexpr PdStringFeature gc_dfUserAuthenticationPassword{
    L::NoLanguage(), L10N_LBL_USERAUTHENTICATIONPASSWORD, nullptr};

constexpr PdStringFeature gc_dfRelayServerSettings{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdStringFeature gc_dfRelayServerScreenId{L::NoLanguage(), PdNoLabelId, nullptr};

constexpr PdEnumFeature gc_dfAccountTrack{
    L::NoLanguage(),
    L10N_LBL_ACCOUNTTRACK,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfAccountTrackDepartmentName{
    L::Pjl("QRSECTIONNAME"), L10N_LBL_ACCOUNTTRACKDEPARTMENTNAME, "NoName"};

constexpr PdStringFeature gc_dfAccountTrackPassword{
    L::Pjl("QRSECTIONKEY2"), L10N_LBL_ACCOUNTTRACKPASSWORD,
    gc_configuredDefaults[PdConfiguredAccountTrackPassword]};

constexpr PdEnumFeature gc_dfPrintMode{
    L::Ppd("VUPrintMode"),
    L10N_LBL_PRINTMODE,
    5,  // options
    0,  // default
    {{L10N_OPT_PRINTMODE_PRINT, "Print", L::Ppd("Print")},
     {L10N_OPT_PRINTMODE_PROOFMODE, "ProofMode", L::Ppd("ProofMode")},
     {L10N_OPT_PRINTMODE_PROOF1STSHEET, "ProofMode1st", L::Ppd("Proof1stSheet")},
     {L10N_OPT_PRINTMODE_WAIT, "Wait", L::Ppd("Wait")},
     {L10N_OPT_PRINTMODE_SPOOL, "Spool", L::Ppd("Spool")}}};

constexpr PdEnumFeature gc_dfOutputMethod{
    L::Ppd("VUOutputMethod"),
    L10N_LBL_OUTPUTMETHOD,
    7,  // options
    0,  // default
    {{L10N_OPT_OUTPUTMETHOD_PRINT, "Print", L::Ppd("Print")},
     {L10N_OPT_OUTPUTMETHOD_HOLDPRINT, "HoldPrint", L::Ppd("HoldPrint")},
     {L10N_OPT_OUTPUTMETHOD_HOLD, "Hold", L::Ppd("Hold")},
     {L10N_OPT_OUTPUTMETHOD_SAVEINUBANDP, "SaveInUBAndP", L::NoLanguage()},
     {L10N_OPT_OUTPUTMETHOD_SAVEINUB, "SaveInUB", L::NoLanguage()},
     {L10N_OPT_OUTPUTMETHOD_SECURE, "Secure", L::NoLanguage()},
     {L10N_OPT_OUTPUTMETHOD_FORM, "Form", L::NoLanguage()}}};

constexpr PdStringFeature gc_dfOutputMethodFolderName{L::NoLanguage(),
                                                      L10N_LBL_OUTPUTMETHODFOLDERNAME, "NoName"};

constexpr PdStringFeature gc_dfOutputMethodFolderNamePassword{
    L::NoLanguage(), L10N_LBL_OUTPUTMETHODFOLDERNAMEPASSWORD, nullptr};

constexpr PdStringFeature gc_dfOutputMethodUserBoxName{L::NoLanguage(),
                                                       L10N_LBL_OUTPUTMETHODUSERBOXNAME, nullptr};

constexpr PdStringFeature gc_dfWaitModeSecurePrintId{L::NoLanguage(),
                                                     L10N_LBL_WAITMODESECUREPRINTID, "NoName"};

constexpr PdStringFeature gc_dfWaitModePassword{
    L::NoLanguage(), L10N_LBL_WAITMODEPASSWORD,
    gc_configuredDefaults[PdConfiguredWaitModePassword]};

constexpr PdStringFeature gc_dfFileName{L::NoLanguage(), L10N_LBL_FILENAME, nullptr};

constexpr PdEnumFeature gc_dfUsePdfVt2FilePath{
    L::PjlForOther("EXTFILESEARCH"),
    L10N_LBL_USEPDFVT2FILEPATH,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PjlForOther("OFF")}, {PdNoLabelId, "True", L::PjlForOther("ON")}}};

constexpr PdStringFeature gc_dfPdfVt2FilePath{L::PjlForOther("EXTFILESEARCHDIR"), PdNoLabelId,
                                              nullptr};

constexpr PdEnumFeature gc_dfEncryptPdf{
    L::PjlForOther("PDFPASSWDRQ"),
    L10N_LBL_ENCRYPTPDF,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PjlForOther("NO")}, {PdNoLabelId, "True", L::PjlForOther("YES")}}};

constexpr PdStringFeature gc_dfPdfPassword{L::PjlForOther("PDFPASSWD"), L10N_LBL_PDFPASSWORD,
                                           nullptr};

constexpr PdEnumFeature gc_dfAddShowpage{
    L::PjlForOther("QRADDSHOWPAGE"),
    L10N_LBL_ADDSHOWPAGE,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::PjlForOther("OFF")}, {PdNoLabelId, "True", L::PjlForOther("ON")}}};

constexpr PdEnumFeature gc_dfTabImageShift{
    L::NoLanguage(),
    L10N_LBL_TABIMAGESHIFT,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTabImageShiftRange{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    PdPdlFactors(10),
    10000,   // unit factor
    100000,  // minimum
    150000,  // maximum
    125000,  // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TABIMAGESHIFTRANGEUNIT, 10, 1, 1,
                              L10N_LBL_TABIMAGESHIFTRANGEUNITINCH, 10, 2, 2)};

constexpr PdEnumFeature gc_dfTabEject{
    L::Pjl("TABPAPEROUT"),
    L10N_LBL_TABEJECT,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::Pjl("OFF")}, {PdNoLabelId, "True", L::Pjl("ON")}}};

constexpr PdEnumFeature gc_dfTab1Tray{L::NoLanguage(),
                                      L10N_LBL_TAB1TRAY,
                                      6,  // options
                                      0,  // default
                                      {{L10N_OPT_TAB1TRAY_TRAY1, "Tray1", L::NoLanguage()},
                                       {L10N_OPT_TAB1TRAY_TRAY2, "Tray2", L::NoLanguage()},
                                       {L10N_OPT_TAB1TRAY_TRAY3, "Tray3", L::NoLanguage()},
                                       {L10N_OPT_TAB1TRAY_TRAY4, "Tray4", L::NoLanguage()},
                                       {L10N_OPT_TAB1TRAY_TRAY5, "Tray5", L::NoLanguage()},
                                       {L10N_OPT_TAB1TRAY_MBT, "MBT", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2Tray{L::NoLanguage(),
                                      L10N_LBL_TAB2TRAY,
                                      6,  // options
                                      0,  // default
                                      {{L10N_OPT_TAB2TRAY_TRAY1, "Tray1", L::NoLanguage()},
                                       {L10N_OPT_TAB2TRAY_TRAY2, "Tray2", L::NoLanguage()},
                                       {L10N_OPT_TAB2TRAY_TRAY3, "Tray3", L::NoLanguage()},
                                       {L10N_OPT_TAB2TRAY_TRAY4, "Tray4", L::NoLanguage()},
                                       {L10N_OPT_TAB2TRAY_TRAY5, "Tray5", L::NoLanguage()},
                                       {L10N_OPT_TAB2TRAY_MBT, "MBT", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab1PageSize{
    L::NoLanguage(),
    L10N_LBL_TAB1PAGESIZE,
    3,  // options
    0,  // default
    {{L10N_OPT_TAB1PAGESIZE_QRA4TAB1, "QRA4Tab1", L::NoLanguage()},
     {L10N_OPT_TAB1PAGESIZE_QRA4TAB2, "QRA4Tab2", L::NoLanguage()},
     {L10N_OPT_TAB1PAGESIZE_QRLETTERTAB, "QRLetterTab", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2PageSize{
    L::NoLanguage(),
    L10N_LBL_TAB2PAGESIZE,
    3,  // options
    0,  // default
    {{L10N_OPT_TAB2PAGESIZE_QRA4TAB1, "QRA4Tab1", L::NoLanguage()},
     {L10N_OPT_TAB2PAGESIZE_QRA4TAB2, "QRA4Tab2", L::NoLanguage()},
     {L10N_OPT_TAB2PAGESIZE_QRLETTERTAB, "QRLetterTab", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTab1NumOfTabs{
    L::NoLanguage(),
    L10N_LBL_TAB1NUMOFTABS,
    PdPdlFactors(1),
    1,   // unit factor
    1,   // minimum
    15,  // maximum
    5,   // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2NumOfTabs{
    L::NoLanguage(),
    L10N_LBL_TAB2NUMOFTABS,
    PdPdlFactors(1),
    1,   // unit factor
    1,   // minimum
    15,  // maximum
    5,   // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 1, 0, 0)};

constexpr PdRangeFeature<unsigned int> gc_dfTab1SpaceAbove{
    L::NoLanguage(),
    L10N_LBL_TAB1SPACEABOVE,
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    340000,  // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TAB1SPACEABOVEUNIT, 10, 1, 1,
                              L10N_LBL_TAB1SPACEABOVEUNITINCH, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2SpaceAbove{
    L::NoLanguage(),
    L10N_LBL_TAB2SPACEABOVE,
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    340000,  // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TAB2SPACEABOVEUNIT, 10, 1, 1,
                              L10N_LBL_TAB2SPACEABOVEUNITINCH, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab1SpaceBelow{
    L::NoLanguage(),
    L10N_LBL_TAB1SPACEBELOW,
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    340000,  // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TAB1SPACEBELOWUNIT, 10, 1, 1,
                              L10N_LBL_TAB1SPACEBELOWUNITINCH, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2SpaceBelow{
    L::NoLanguage(),
    L10N_LBL_TAB2SPACEBELOW,
    PdPdlFactors(10),
    10000,   // unit factor
    0,       // minimum
    500000,  // maximum
    340000,  // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TAB2SPACEBELOWUNIT, 10, 1, 1,
                              L10N_LBL_TAB2SPACEBELOWUNITINCH, 10, 2, 2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab1Height{
    L::NoLanguage(),
    L10N_LBL_TAB1HEIGHT,
    PdPdlFactors(10),
    10000,    // unit factor
    25000,    // minimum
    2970000,  // maximum
    403000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TAB1HEIGHTUNIT, 10, 1, 1, L10N_LBL_TAB1HEIGHTUNITINCH, 10, 2,
                              2)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2Height{
    L::NoLanguage(),
    L10N_LBL_TAB2HEIGHT,
    PdPdlFactors(10),
    10000,    // unit factor
    25000,    // minimum
    2970000,  // maximum
    403000,   // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TAB2HEIGHTUNIT, 10, 1, 1, L10N_LBL_TAB2HEIGHTUNITINCH, 10, 2,
                              2)};

constexpr PdStringFeature gc_dfTab1FontName{L::NoLanguage(), L10N_LBL_TAB1FONTNAME, "ArialMT"};

constexpr PdStringFeature gc_dfTab2FontName{L::NoLanguage(), L10N_LBL_TAB2FONTNAME, "ArialMT"};

constexpr PdEnumFeature gc_dfTab1FontBold{
    L::NoLanguage(),
    L10N_LBL_TAB1FONTBOLD,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2FontBold{
    L::NoLanguage(),
    L10N_LBL_TAB2FONTBOLD,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab1FontItalic{
    L::NoLanguage(),
    L10N_LBL_TAB1FONTITALIC,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2FontItalic{
    L::NoLanguage(),
    L10N_LBL_TAB2FONTITALIC,
    2,  // options
    0,  // default
    {{PdNoLabelId, "False", L::NoLanguage()}, {PdNoLabelId, "True", L::NoLanguage()}}};

constexpr PdRangeFeature<unsigned int> gc_dfTab1FontSize{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    10,   // unit factor
    40,   // minimum
    720,  // maximum
    120,  // default
    {},
    PdRangeOptions::Counting(L10N_LBL_TAB1FONTSIZEUNIT, 5, 1, 1)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2FontSize{
    L::NoLanguage(),
    PdNoLabelId,  // no label
    PdPdlFactors(1),
    10,   // unit factor
    40,   // minimum
    720,  // maximum
    120,  // default
    {},
    PdRangeOptions::Counting(L10N_LBL_TAB2FONTSIZEUNIT, 5, 1, 1)};

constexpr PdRangeFeature<unsigned int> gc_dfTab1LineSpacing{
    L::NoLanguage(),
    L10N_LBL_TAB1LINESPACING,
    PdPdlFactors(10),
    10,  // unit factor
    5,   // minimum
    30,  // maximum
    12,  // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 10, 1, 1)};

constexpr PdRangeFeature<unsigned int> gc_dfTab2LineSpacing{
    L::NoLanguage(),
    L10N_LBL_TAB2LINESPACING,
    PdPdlFactors(10),
    10,  // unit factor
    5,   // minimum
    30,  // maximum
    12,  // default
    {},
    PdRangeOptions::Counting(PdNoLabelId, 10, 1, 1)};

constexpr PdEnumFeature gc_dfTab1Orientation{
    L::NoLanguage(),
    L10N_LBL_TAB1ORIENTATION,
    4,  // options
    0,  // default
    {{L10N_OPT_TAB1ORIENTATION_NORMAL, "Normal", L::NoLanguage()},
     {L10N_OPT_TAB1ORIENTATION_FLIPPED, "Flipped", L::NoLanguage()},
     {L10N_OPT_TAB1ORIENTATION_HORIZONTAL, "Horizontal", L::NoLanguage()},
     {L10N_OPT_TAB1ORIENTATION_VERTICAL, "Vertical", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2Orientation{
    L::NoLanguage(),
    L10N_LBL_TAB2ORIENTATION,
    4,  // options
    0,  // default
    {{L10N_OPT_TAB2ORIENTATION_NORMAL, "Normal", L::NoLanguage()},
     {L10N_OPT_TAB2ORIENTATION_FLIPPED, "Flipped", L::NoLanguage()},
     {L10N_OPT_TAB2ORIENTATION_HORIZONTAL, "Horizontal", L::NoLanguage()},
     {L10N_OPT_TAB2ORIENTATION_VERTICAL, "Vertical", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab1Position{
    L::NoLanguage(),
    L10N_LBL_TAB1POSITION,
    3,  // options
    1,  // default
    {{L10N_OPT_TAB1POSITION_TOP, "Top", L::NoLanguage()},
     {L10N_OPT_TAB1POSITION_CENTER, "Center", L::NoLanguage()},
     {L10N_OPT_TAB1POSITION_BOTTOM, "Bottom", L::NoLanguage()}}};

constexpr PdEnumFeature gc_dfTab2Position{
    L::NoLanguage(),
    L10N_LBL_TAB2POSITION,
    3,  // options
    1,  // default
    {{L10N_OPT_TAB2POSITION_TOP, "Top", L::NoLanguage()},
     {L10N_OPT_TAB2POSITION_CENTER, "Center", L::NoLanguage()},
     {L10N_OPT_TAB2POSITION_BOTTOM, "Bottom", L::NoLanguage()}}};

constexpr PdRangeFeature<int> gc_dfTab1TextPosition{
    L::NoLanguage(),
    L10N_LBL_TAB1TEXTPOSITION,
    PdPdlFactors(10),
    10000,    // unit factor
    -100000,  // minimum
    100000,   // maximum
    0,        // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TAB1TEXTPOSITIONUNIT, 10, 1, 1,
                              L10N_LBL_TAB1TEXTPOSITIONUNITINCH, 100, 2, 2)};

constexpr PdRangeFeature<int> gc_dfTab2TextPosition{
    L::NoLanguage(),
    L10N_LBL_TAB2TEXTPOSITION,
    PdPdlFactors(10),
    10000,    // unit factor
    -100000,  // minimum
    100000,   // maximum
    0,        // default
    {},
    PdRangeOptions::Measuring(L10N_LBL_TAB2TEXTPOSITIONUNIT, 10, 1, 1,
                              L10N_LBL_TAB2TEXTPOSITIONUNITINCH, 100, 2, 2)};
