// Re-applies the device's colour-management record to the settings after the user changed one
// of the five lead settings. Every set joins the undo step of the user's change, so one undo
// takes back the lead and all that followed it.

#include <memory>
#include <string>
#include <type_traits>

#include "app/printer_driver_app.h"
#include "core/constraints/constrained_set.h"
#include "core/constraints/text_option_codes.h"
#include "core/model/setting_text_option_values.h"
#include "util/string_convert.h"

namespace {

// The value of a field in the form a set takes it.
template <typename Dt>
typename Dt::ConstMember_t ValueOf(Dt const& value) {
    // Text settings are set through a character pointer and the others through their enum, so the
    // set type decides which accessor fits. The pointer comes from the value itself, which must
    // outlive its use.
    if constexpr (std::is_pointer_v<typename Dt::ConstMember_t>) {
        return value.Val();
    } else {
        return value.Enum();
    }
}

template <typename Dt>
std::string OptionCode(PdTextOptions_t<Dt> option) {
    // Building a std::string from a null pointer is undefined, so an option without a code becomes
    // an empty text.
    char const* code = PdGetTextOptionCode<Dt>(PdNumberOf(option));
    return code != nullptr ? code : "";
}

// One pass over the device's record for a given lead setting, with void as the lead at start-up.
// The settings are held by reference and read live, so a value set early in a walk steers the
// branches after it. The order of the steps therefore matters.
template <typename Lead>
class ColorRecordApplication {
public:
    ColorRecordApplication(PrinterDriverApp& app, PdColorManagementRecord& panel)
        : m_app(app),
          m_core(app.GetCoreData()),
          m_device(app.GetColorManagementRecord()),
          m_panel(panel),
          m_bUseConfiguration(m_core.Member<DtUseColorConfigurationSettings>() ==
                              PdUseColorConfigurationSettings_e::kTrue) {}

    // A colour-management value other than these two leaves all settings as they are.
    void Run() {
        auto const& management = m_core.Member<DtColorManagement>();
        if (management == PdColorManagement_e::kByProfile) {
            ProfileWalk();
        } else if (management == PdColorManagement_e::kManual) {
            RecordWalk();
        }
    }

private:
    static constexpr bool kPresetLead = std::is_same_v<Lead, DtColorConfigurationPresets>;
    static constexpr bool kManagementLead = std::is_same_v<Lead, DtColorManagement>;
    // Without a lead (start-up) every field the record holds is carried over, the preset too.
    static constexpr bool kNoLead = std::is_void_v<Lead>;

    template <typename Dt>
    void Set(typename Dt::ConstMember_t value) {
        m_app.SetValueWithUndo<Dt>(value, PdSetMode_e::SameAction);
    }

    // Uses the entry of the preset in force: first the use flag from the panel's entry, then the
    // fields of the device's entry.
    void ProfileWalk() {
        // Must come first, because the index below is looked up from the settings. With "1" in the
        // settings and "5" in the device's record, the walk goes on with entry 5.
        if constexpr (kNoLead) Apply<DtColorConfigurationPresets>(m_device, m_panel);
        if constexpr (kPresetLead) {
            if (m_core.Member<DtColorConfigurationPresets>() ==
                OptionCode<DtColorConfigurationPresets>(PdColorConfigurationPresets_e::kNoSet)
                    .c_str()) {
                // The preset that stands for no configuration has no entry to read from, so fixed
                // values are set instead.
                ResetProfileSettings(PdGrayReplacementCmyk_e::kOff);
                return;
            }
        }
        if constexpr (kManagementLead) {
            // An empty record has no entry to follow, so a preset is chosen and the walk ends.
            if (!m_device.HasAnyValue()) {
                ChoosePreset();
                return;
            }
        }
        int const preset = PdGetColorPresetIndex(m_core, m_app.GetColorProfiles());
        // Leaving before the subscript below also keeps the panel's record free of an entry for a
        // preset that does not exist.
        if (preset == -1) return;
        auto const key = static_cast<unsigned int>(preset);
        auto const device = m_device.ProfileSettings.find(key);
        // The subscript adds a default entry to the caller's record when the key is missing, so
        // this lookup can change the panel copy.
        PdColorProfileSettings const& panel = m_panel.ProfileSettings[key];
        // The lead is what the user just chose, so the walk does not write it back.
        if constexpr (!std::is_same_v<Lead, DtUseColorConfigurationSettings>) {
            auto const& use = panel.UseColorConfigurationSettings.value;
            if (m_core.Member<DtUseColorConfigurationSettings>() != use)
                Set<DtUseColorConfigurationSettings>(use.Enum());
        }
        // Checked only now, so the use flag is carried over even when the device holds nothing for
        // this preset.
        if (device == m_device.ProfileSettings.end()) return;
        Apply<DtToneCurveTextGraphics, DtToneCurveImage, DtPureBlack, DtBlackOverprint,
              DtGrayReplacementRgb, DtGrayReplacementCmyk, DtCompositeOverprint, DtSpotColor,
              DtAlternativeColor, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk,
              DtRGBSimulation>(device->second, panel);
        if (m_app.IsVaskMode()) Apply<DtPdfxOutputIntent>(device->second, panel);
    }

    // Applies the record's own fields: each conversion first, then just the profiles that the
    // resulting conversion uses.
    void RecordWalk() {
        // Only a change of colour management itself treats an empty record specially; with other
        // leads its fields are simply skipped for want of a value.
        bool const deviceEmpty = kManagementLead && !m_device.HasAnyValue();
        // These are references, not copies: if RGB stood on device links and the step below sets
        // it to source, the test after it sees source.
        auto const& rgb = m_core.Member<DtRGBConversion>();
        auto const& cmyk = m_core.Member<DtCMYKConversion>();
        if constexpr (!std::is_same_v<Lead, DtRGBConversion>) {
            if (deviceEmpty) {
                Set<DtRGBConversion>(PdRGBConversion_e::kSource);
            } else {
                Apply<DtRGBConversion>(m_device, m_panel);
            }
        }
        if (rgb == PdRGBConversion_e::kSource) {
            Apply<DtRGBSourceProfile, DtRGBRenderingIntentImage, DtRGBRenderingIntentText,
                  DtRGBRenderingIntentGraphics, DtRGBSimulation>(m_device, m_panel);
        } else if (rgb == PdRGBConversion_e::kDeviceLink) {
            Apply<DtRGBDeviceLinkProfileImage, DtRGBDeviceLinkProfileText,
                  DtRGBDeviceLinkProfileGraphics>(m_device, m_panel);
        }
        if constexpr (!std::is_same_v<Lead, DtCMYKConversion>) {
            if (deviceEmpty) {
                Set<DtCMYKConversion>(PdCMYKConversion_e::kSimulation);
            } else {
                Apply<DtCMYKConversion>(m_device, m_panel);
            }
        }
        if (cmyk == PdCMYKConversion_e::kSimulation) {
            Apply<DtCMYKSimulationProfile, DtPaperSimulation>(m_device, m_panel);
        } else if (cmyk == PdCMYKConversion_e::kDeviceLink) {
            Apply<DtCMYKDeviceLinkProfileImage, DtCMYKDeviceLinkProfileText,
                  DtCMYKDeviceLinkProfileGraphics>(m_device, m_panel);
        }
        // Read before the paper type link itself is applied.
        if ((cmyk == PdCMYKConversion_e::kSimulation || rgb == PdRGBConversion_e::kSource) &&
            m_core.Member<DtPaperTypeLink>() != PdPaperTypeLink_e::kTrue) {
            Apply<DtDestinationProfile>(m_device, m_panel);
        }
        Apply<DtPaperTypeLink>(m_device, m_panel);
        // The conversions now have their fixed starting values; the remaining settings get theirs
        // from the reset, here with grey replacement for all CMYK.
        if (deviceEmpty) {
            ResetProfileSettings(PdGrayReplacementCmyk_e::kAll);
            return;
        }
        Apply<DtToneCurveImage, DtToneCurveTextGraphics, DtPureBlack, DtGrayReplacementRgb,
              DtGrayReplacementCmyk, DtBlackOverprint, DtCompositeOverprint, DtSpotColor,
              DtAlternativeColor, DtUseEmbeddedProfileRgb, DtUseEmbeddedProfileCmyk>(m_device,
                                                                                     m_panel);
        if (m_app.IsVaskMode()) Apply<DtPdfxOutputIntent>(m_device, m_panel);
    }

    // With an empty device record: the first preset of the printer's list, else its default.
    void ChoosePreset() {
        // An index of 5 becomes the preset text "5"; -1 means that the list holds no preset.
        int const first = PdGetFirstColorPresetIndex(m_app.GetColorProfiles());
        std::string const preset = first != -1
                                       ? TvConvertToString(static_cast<unsigned int>(first))
                                       : OptionCode<DtColorConfigurationPresets>(
                                             PdColorConfigurationPresets_e::kPrinterDefault);
        Set<DtColorConfigurationPresets>(preset.c_str());
        Set<DtUseColorConfigurationSettings>(PdUseColorConfigurationSettings_e::kTrue);
    }

    void ResetProfileSettings(PdGrayReplacementCmyk_e grayReplacementCmyk) {
        // Named strings keep the character pointers handed to the values below valid until the set
        // has returned.
        std::string const toneCurveImage = OptionCode<DtToneCurveImage>(PdToneCurveImage_e::kNoSet);
        std::string const toneCurveTextGraphics =
            OptionCode<DtToneCurveTextGraphics>(PdToneCurveTextGraphics_e::kSameAsImage);
        PrinterDriverApp::ColorProfileSettingsValues const values(
            toneCurveImage.c_str(), toneCurveTextGraphics.c_str(), PdPureBlack_e::kTextGraphics,
            PdBlackOverprint_e::kFalse, PdGrayReplacementRgb_e::kTextGraphics, grayReplacementCmyk,
            PdCompositeOverprint_e::kOff, PdSpotColor_e::kTrue, PdAlternativeColor_e::kFalse,
            PdUseEmbeddedProfileRgb_e::kTrue, PdUseEmbeddedProfileCmyk_e::kFalse,
            PdRGBSimulation_e::kFalse, PdPdfxOutputIntent_e::kFalse);
        m_app.SetColorProfileSettingsWithUndo(PdSetMode_e::SameAction, values);
    }

    // The comma fold runs from left to right, so fields are applied in the order they are listed
    // and each one meets the settings as the previous one left them.
    template <typename... Dt, typename Owner>
    void Apply(Owner const& device, Owner const& panel) {
        (FieldStep<Dt>(device.template Field<Dt>(), panel.template Field<Dt>()), ...);
    }

    // Decides between the device's value and the user's. While the configuration's settings are in
    // use, or when the device does not flag the field as changed by the user, the device's value
    // wins. Otherwise the panel's value is taken if the panel flags it too, and the setting is
    // left alone if it does not.
    template <typename Dt>
    void FieldStep(PdColorField<Dt> const& device, PdColorField<Dt> const& panel) {
        if (!device.HasValue()) return;
        bool const userValue = !m_bUseConfiguration && device.IsChangedByUser();
        if (userValue && !panel.IsChangedByUser()) return;
        Dt const& source = userValue ? panel.value : device.value;
        // The trial sets exactly what the set below would, with the same printer data.
        if (MovesLead<Dt>(ValueOf(source))) return;
        // Skipping an equal value avoids a needless notification and a further change in the undo
        // step.
        if (m_core.Member<Dt>() == source) return;
        Set<Dt>(ValueOf(source));
    }

    // Sets the value on a copy of the settings under the same rules and looks for the lead among
    // the settings that changed. The live settings, the undo steps and the listeners are not
    // involved.
    template <typename Dt>
    bool MovesLead(typename Dt::ConstMember_t value) {
        // At start-up there is no user choice to protect, so no trial is made.
        if constexpr (kNoLead) {
            return false;
        } else {
            auto const trial = std::make_unique<PdCoreData>(m_core);
            std::list<PdDataTraitReference> changed;
            TvSharedPointer<BruFoPrinterData> const printer = m_app.MakePrinterData();
            PdConstrainedSet<Dt>(*trial, value, &changed, &m_app.GetInstallableOptions(),
                                 PdConstrainedSetFlagsNone, printer.Get());
            return PdIsTraitInTraits(changed, trial->Member<Lead>());
        }
    }

    PrinterDriverApp& m_app;
    PdCoreData& m_core;
    PdColorManagementRecord const& m_device;
    PdColorManagementRecord& m_panel;
    bool const m_bUseConfiguration;  // read once, before anything changes
};

}  // namespace

void PdAppColorAndTrays::SetColorProfileSettingsWithUndo(PdSetMode_e mode,
                                                         ColorProfileSettingsValues const& values) {
    SetValuesWithUndo(mode, values);
}

template <typename Dt>
void PdAppColorAndTrays::ApplyColorManagementRecordWithUndo(PdColorManagementRecord& panelCopy) {
    ColorRecordApplication<Dt>(App(), panelCopy).Run();
}

// The start-up form: with no lead, the preset and both conversions are carried over as well.
void PdAppColorAndTrays::ApplyColorManagementRecord(PdColorManagementRecord& userRecord) {
    ColorRecordApplication<void>(App(), userRecord).Run();
}

// The template's body is visible only here, so callers elsewhere link against these instances. A
// new lead setting needs its own line, or its callers fail to link.
template void PdAppColorAndTrays::ApplyColorManagementRecordWithUndo<DtColorManagement>(
    PdColorManagementRecord&);
template void PdAppColorAndTrays::ApplyColorManagementRecordWithUndo<DtColorConfigurationPresets>(
    PdColorManagementRecord&);
template void PdAppColorAndTrays::ApplyColorManagementRecordWithUndo<DtRGBConversion>(
    PdColorManagementRecord&);
template void PdAppColorAndTrays::ApplyColorManagementRecordWithUndo<DtCMYKConversion>(
    PdColorManagementRecord&);
template void PdAppColorAndTrays::ApplyColorManagementRecordWithUndo<
    DtUseColorConfigurationSettings>(PdColorManagementRecord&);
