#include "wxUI/binding/panel_settings.h"

#include "core/model/feature_id.h"

namespace {

constexpr unsigned long kFoldIds[] = {
    PdFeatureIdOf<DtFold>(),
    PdFeatureIdOf<DtFoldDirection>(),
    PdFeatureIdOf<DtStitch>(),
    PdFeatureIdOf<DtTrim>(),
    PdFeatureIdOf<DtSquareFold>(),
    PdFeatureIdOf<DtSquareFoldStrength>(),
    PdFeatureIdOf<DtSlit>(),
    PdFeatureIdOf<DtSlitPositionTop>(),
    PdFeatureIdOf<DtSlitPositionBottom>(),
    PdFeatureIdOf<DtSlitMargin>(),
    PdFeatureIdOf<DtCrease>(),
    PdFeatureIdOf<DtCreaseSide>(),
    PdFeatureIdOf<DtCreasePosition1Value>(),
    PdFeatureIdOf<DtCreasePosition2Value>(),
    PdFeatureIdOf<DtCreasePosition3Value>(),
    PdFeatureIdOf<DtCreasePosition4Value>(),
};
constexpr unsigned long kPaperIds[] = {
    PdFeatureIdOf<DtInputSlot>(),
    PdFeatureIdOf<DtMainPaperProfileIndex>(),
};
constexpr unsigned long kCoverIds[] = {
    PdFeatureIdOf<DtHeaderPage>(),
    PdFeatureIdOf<DtPIFrontCoverTray>(),
    PdFeatureIdOf<DtPIFrontSheets>(),
    PdFeatureIdOf<DtPIFrontCoverPaperProfileIndex>(),
    PdFeatureIdOf<DtFrontCoverTray>(),
    PdFeatureIdOf<DtFrontSheets>(),
    PdFeatureIdOf<DtFrontCoverPaperProfileIndex>(),
    PdFeatureIdOf<DtFrontCoverPrinted>(),
    PdFeatureIdOf<DtFrontCoverGlossy>(),
    PdFeatureIdOf<DtBackCoverTray>(),
    PdFeatureIdOf<DtBackSheets>(),
    PdFeatureIdOf<DtBackCoverPaperProfileIndex>(),
    PdFeatureIdOf<DtBackCoverPrinted>(),
    PdFeatureIdOf<DtBackCoverGlossy>(),
    PdFeatureIdOf<DtPIBackCoverTray>(),
    PdFeatureIdOf<DtPIBackSheets>(),
    PdFeatureIdOf<DtPIBackCoverPaperProfileIndex>(),
    PdFeatureIdOf<DtPerfectBindMode>(),
    PdFeatureIdOf<DtPerfectBindGlossy>(),
    PdFeatureIdOf<DtPerfectBindTrim>(),
    PdFeatureIdOf<DtPerfectBindTrimSpine>(),
    PdFeatureIdOf<DtPerfectBindDuplex>(),
    PdFeatureIdOf<DtPerfectBindTray>(),
    PdFeatureIdOf<DtPerfectBindPaperSize>(),
    PdFeatureIdOf<DtPerfectBindPaperProfileIndex>(),
};
constexpr unsigned long kPerfectBindingIds[] = {
    PdFeatureIdOf<DtPerfectBindMode>(),
    PdFeatureIdOf<DtPerfectBindGlossy>(),
    PdFeatureIdOf<DtPerfectBindTrim>(),
    PdFeatureIdOf<DtPerfectBindTrimSpine>(),
    PdFeatureIdOf<DtPerfectBindDuplex>(),
    PdFeatureIdOf<DtPerfectBindTray>(),
    PdFeatureIdOf<DtPerfectBindPaperSize>(),
    PdFeatureIdOf<DtPerfectBindPaperProfileIndex>(),
    PdFeatureIdOf<DtPerfectBindSlit>(),
    PdFeatureIdOf<DtPerfectBindSlitPositionTop>(),
    PdFeatureIdOf<DtPerfectBindSlitPositionBottom>(),
    PdFeatureIdOf<DtPerfectBindCrease>(),
};
constexpr unsigned long kTraysPpsIds[] = {
    PdFeatureIdOf<DtChapterMode>(),
};
constexpr unsigned long kColorManagementIds[] = {
    PdFeatureIdOf<DtColorConfigurationPresets>(),
    PdFeatureIdOf<DtRGBDeviceLinkProfileImage>(),
    PdFeatureIdOf<DtRGBDeviceLinkProfileGraphics>(),
    PdFeatureIdOf<DtRGBDeviceLinkProfileText>(),
    PdFeatureIdOf<DtRGBSourceProfile>(),
    PdFeatureIdOf<DtRGBRenderingIntentImage>(),
    PdFeatureIdOf<DtRGBRenderingIntentGraphics>(),
    PdFeatureIdOf<DtRGBRenderingIntentText>(),
    PdFeatureIdOf<DtCMYKDeviceLinkProfileImage>(),
    PdFeatureIdOf<DtCMYKDeviceLinkProfileGraphics>(),
    PdFeatureIdOf<DtCMYKDeviceLinkProfileText>(),
    PdFeatureIdOf<DtCMYKSimulationProfile>(),
    PdFeatureIdOf<DtPaperSimulation>(),
    PdFeatureIdOf<DtDestinationProfile>(),
    PdFeatureIdOf<DtPaperTypeLink>(),
    PdFeatureIdOf<DtUseColorConfigurationSettings>(),
    PdFeatureIdOf<DtToneCurveImage>(),
    PdFeatureIdOf<DtToneCurveTextGraphics>(),
    PdFeatureIdOf<DtPureBlack>(),
    PdFeatureIdOf<DtBlackOverprint>(),
    PdFeatureIdOf<DtGrayReplacementRgb>(),
    PdFeatureIdOf<DtGrayReplacementCmyk>(),
    PdFeatureIdOf<DtCompositeOverprint>(),
    PdFeatureIdOf<DtSpotColor>(),
    PdFeatureIdOf<DtAlternativeColor>(),
    PdFeatureIdOf<DtUseEmbeddedProfileRgb>(),
    PdFeatureIdOf<DtUseEmbeddedProfileCmyk>(),
    PdFeatureIdOf<DtRGBSimulation>(),
    PdFeatureIdOf<DtPdfxOutputIntent>(),
};
constexpr unsigned long kFormsIds[] = {
    PdFeatureIdOf<DtJobForm>(),
    PdFeatureIdOf<DtFormPrintPattern>(),
    PdFeatureIdOf<DtPrepend>(),
    PdFeatureIdOf<DtAppend>(),
};
constexpr unsigned long kMarksIds[] = {
    PdFeatureIdOf<DtCutMarks>(),          PdFeatureIdOf<DtCutMarkScope>(),
    PdFeatureIdOf<DtCutMarkDuplex>(),     PdFeatureIdOf<DtCutMarkType>(),
    PdFeatureIdOf<DtCutLength>(),         PdFeatureIdOf<DtCutMarkHoriShift>(),
    PdFeatureIdOf<DtCutMarkVertShift>(),  PdFeatureIdOf<DtTrimLine>(),
    PdFeatureIdOf<DtTrimUsePdfTrimBox>(), PdFeatureIdOf<DtTrimLineSize>(),
    PdFeatureIdOf<DtTrimLineMargin>(),    PdFeatureIdOf<DtTrimLineColor>(),
    PdFeatureIdOf<DtTrimLineWidth>(),
};
constexpr unsigned long kAuthenticationIds[] = {
    PdFeatureIdOf<DtUserAuthentication>(),         PdFeatureIdOf<DtUserAuthenticationServer>(),
    PdFeatureIdOf<DtUserAuthenticationPublic>(),   PdFeatureIdOf<DtUserAuthenticationUserName>(),
    PdFeatureIdOf<DtUserAuthenticationPassword>(), PdFeatureIdOf<DtAccountTrack>(),
    PdFeatureIdOf<DtAccountTrackDepartmentName>(), PdFeatureIdOf<DtAccountTrackPassword>(),
};

struct PanelSettings {
    std::string_view key;
    std::span<unsigned long const> ids;
};

constexpr PanelSettings kPanels[] = {
    {"FOLD", kFoldIds},
    {"PAPER", kPaperIds},
    {"COVER", kCoverIds},
    {"PERFECTBINDING", kPerfectBindingIds},
    {"TRAYSPPS", kTraysPpsIds},
    {"COLORMANAGEMENT", kColorManagementIds},
    {"FORMS", kFormsIds},
    {"MARKS", kMarksIds},
    {"AUTHENTICATION", kAuthenticationIds},
};

}  // namespace

std::span<unsigned long const> PdGetPanelSettingIds(std::string_view panelKey) {
    for (PanelSettings const& panel : kPanels)
        if (panel.key == panelKey) return panel.ids;
    return {};
}

std::vector<std::string_view> PdGetPanelSettingKeys() {
    std::vector<std::string_view> keys;
    for (PanelSettings const& panel : kPanels) keys.push_back(panel.key);
    return keys;
}
