#include "wxUI/panels/color_management/color_management_marks.h"

#include <cstring>
#include <string>

#include "app/printer_driver_app.h"
#include "core/model/feature_id.h"

namespace {

using Kept = ColorManagementPanel::Kept;

template <typename Dt>
void StoreValue(PdColorField<Dt>& field, Dt const& value) {
    if constexpr (requires { Dt::kSize; })
        PdSetColorTextField(field, std::string(value.Val(), strnlen(value.Val(), Dt::kSize)));
    else
        PdSetColorEnumField(field, static_cast<unsigned char>(value.Val()));
}

// The rule of one owner of fields (the record or one configuration's entry).
template <typename Dt, typename Owner>
void Keep(Owner& printer, Owner& own, PdCoreData const& settings, bool needsPrinterValue) {
    PdColorField<Dt>& printed = printer.template Field<Dt>();
    if (needsPrinterValue && !printed.HasValue()) return;
    printed.state.Set(PdColorFieldChangedByUser);
    PdColorField<Dt>& kept = own.template Field<Dt>();
    StoreValue(kept, settings.Member<Dt>());
    kept.state.Set(PdColorFieldChangedByUser);
}

template <typename Dt>
void KeepOwnField(PrinterDriverApp& app, PdColorManagementRecord& own) {
    Keep<Dt>(app.GetColorManagementRecord(), own, app.GetCoreData(), true);
}

// The selected configuration's number, -1 outside Color Configuration mode or without one.
int SelectedEntry(PrinterDriverApp& app) {
    PdCoreData const& settings = app.GetCoreData();
    if (settings.Member<DtColorManagement>().Enum() != PdColorManagement_e::kByProfile) return -1;
    return PdGetColorPresetIndex(settings, app.GetColorProfiles());
}

template <typename Dt>
void KeepInEntry(PrinterDriverApp& app, PdColorManagementRecord& own, bool needsPrinterValue) {
    int const number = SelectedEntry(app);
    if (number < 0) return;
    auto const key = static_cast<unsigned int>(number);
    Keep<Dt>(app.GetColorManagementRecord().ProfileSettings[key], own.ProfileSettings[key],
             app.GetCoreData(), needsPrinterValue);
}

template <typename Dt>
void KeepByMode(PrinterDriverApp& app, PdColorManagementRecord& own) {
    PdColorManagement_e const mode = app.GetCoreData().Member<DtColorManagement>().Enum();
    if (mode == PdColorManagement_e::kManual) KeepOwnField<Dt>(app, own);
    if (mode == PdColorManagement_e::kByProfile) KeepInEntry<Dt>(app, own, true);
}

void KeepUseOfConfiguration(PrinterDriverApp& app, PdColorManagementRecord& own) {
    KeepInEntry<DtUseColorConfigurationSettings>(app, own, false);
}

template <typename Dt>
void Reapply(PrinterDriverApp& app, PdColorManagementRecord& own) {
    app.ApplyColorManagementRecordWithUndo<Dt>(own);
}

struct Handling {
    unsigned long featureId;
    Kept kept;
    void (*keep)(PrinterDriverApp&, PdColorManagementRecord&);
    void (*reapply)(PrinterDriverApp&, PdColorManagementRecord&);
};

template <typename Dt>
constexpr Handling Own() {
    return {PdFeatureIdOf<Dt>(), Kept::kOwnField, KeepOwnField<Dt>, nullptr};
}
template <typename Dt>
constexpr Handling ByMode() {
    return {PdFeatureIdOf<Dt>(), Kept::kByMode, KeepByMode<Dt>, nullptr};
}
template <typename Dt>
constexpr Handling Lead(Handling handling) {
    handling.reapply = Reapply<Dt>;
    return handling;
}

constexpr Handling kHandling[] = {
    Lead<DtColorManagement>({PdFeatureIdOf<DtColorManagement>(), Kept::kNone, nullptr, nullptr}),
    Lead<DtColorConfigurationPresets>(Own<DtColorConfigurationPresets>()),
    Lead<DtRGBConversion>(Own<DtRGBConversion>()),
    Own<DtRGBDeviceLinkProfileImage>(),
    Own<DtRGBDeviceLinkProfileGraphics>(),
    Own<DtRGBDeviceLinkProfileText>(),
    Own<DtRGBSourceProfile>(),
    Own<DtRGBRenderingIntentImage>(),
    Own<DtRGBRenderingIntentGraphics>(),
    Own<DtRGBRenderingIntentText>(),
    Lead<DtCMYKConversion>(Own<DtCMYKConversion>()),
    Own<DtCMYKDeviceLinkProfileImage>(),
    Own<DtCMYKDeviceLinkProfileGraphics>(),
    Own<DtCMYKDeviceLinkProfileText>(),
    Own<DtCMYKSimulationProfile>(),
    Own<DtPaperSimulation>(),
    Own<DtDestinationProfile>(),
    Own<DtPaperTypeLink>(),
    Lead<DtUseColorConfigurationSettings>({PdFeatureIdOf<DtUseColorConfigurationSettings>(),
                                           Kept::kEntry, KeepUseOfConfiguration, nullptr}),
    ByMode<DtToneCurveImage>(),
    ByMode<DtToneCurveTextGraphics>(),
    ByMode<DtPureBlack>(),
    ByMode<DtBlackOverprint>(),
    ByMode<DtGrayReplacementRgb>(),
    ByMode<DtGrayReplacementCmyk>(),
    ByMode<DtCompositeOverprint>(),
    ByMode<DtSpotColor>(),
    ByMode<DtAlternativeColor>(),
    ByMode<DtUseEmbeddedProfileRgb>(),
    ByMode<DtUseEmbeddedProfileCmyk>(),
    ByMode<DtRGBSimulation>(),
    ByMode<DtPdfxOutputIntent>(),
};

Handling const* Find(unsigned long featureId) {
    for (Handling const& handling : kHandling)
        if (handling.featureId == featureId) return &handling;
    return nullptr;
}

}  // namespace

ColorManagementPanel::Kept PdColorChangeKept(unsigned long featureId) {
    Handling const* const handling = Find(featureId);
    return handling != nullptr ? handling->kept : Kept::kNone;
}

void PdKeepColorChange(unsigned long featureId, PrinterDriverApp& app,
                       PdColorManagementRecord& own) {
    Handling const* const handling = Find(featureId);
    if (handling != nullptr && handling->keep != nullptr) handling->keep(app, own);
}

bool PdReappliesColorRecord(unsigned long featureId) {
    Handling const* const handling = Find(featureId);
    return handling != nullptr && handling->reapply != nullptr;
}

bool PdReapplyColorRecord(unsigned long featureId, PrinterDriverApp& app,
                          PdColorManagementRecord& own) {
    Handling const* const handling = Find(featureId);
    if (handling == nullptr || handling->reapply == nullptr) return false;
    handling->reapply(app, own);
    return true;
}
