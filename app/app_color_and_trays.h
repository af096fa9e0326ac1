#pragma once
// Edits of what the printer reported, each one change with undo: the colour management settings
// from the device's colour record, the tray list's attributes and the per-page trays.

#include <list>
#include <string>

#include "app/app_gathering.h"
#include "app/set_instances.h"
#include "app/update_flags.h"
#include "core/model/color_management_record.h"
#include "core/model/tray_data.h"

class PrinterDriverApp;

class PdAppColorAndTrays : public PdAppGathering {
public:
    using ColorProfileSettingsValues = PdColorProfileSettingsGroup_t;
    PdColorManagementRecord& GetColorManagementRecord() { return m_colorManagementRecord; }
    // The thirteen per-preset colour settings as one change; only the valid places are set.
    void SetColorProfileSettingsWithUndo(PdSetMode_e mode,
                                         ColorProfileSettingsValues const& values);
    // After the user changed lead setting Dt (DtColorManagement, DtColorConfigurationPresets,
    // DtRGBConversion, DtCMYKConversion or DtUseColorConfigurationSettings): sets every setting
    // that the device record's fields for the current mode give, the user's values of
    // `panelCopy` kept, into the current undo step. A field whose value would move the lead is
    // left alone. `panelCopy` gains an entry for a selected preset it lacks.
    template <typename Dt>
    void ApplyColorManagementRecordWithUndo(PdColorManagementRecord& panelCopy);
    // Carries every field the device's record holds over into the settings (start-up), the
    // user's value where `userRecord` has one; each set joins the current undo step.
    void ApplyColorManagementRecord(PdColorManagementRecord& userRecord);

    // The tray list's attributes edited in place, besides the colour name.
    enum class TrayListField_e : unsigned char {
        MediaType,
        MediaWeight,
        WeightUnit,
        MediaColor,
        MediaPrepunched
    };
    // The end of an edit in row `row` of the tray list (0 Auto, 1 to 5 Tray1 to Tray5, 6 MBT,
    // 7 PITray1, 8 PITray2): a user's change of the row's attribute. Where the printer reported
    // another value for it, the tray's paper-profile index goes to 0 in the same step. Any other
    // row does nothing.
    void EndTrayListEdit(unsigned int row, TrayListField_e field, unsigned int value);
    // The same for the custom colour name, cut to its field on a character boundary.
    void EndTrayListEdit(unsigned int row, std::string const& colorName);
    // DtPageSpecificTrays from its list. A list that does not encode whole sets nothing (no undo
    // step, no dispatch) and gives false.
    [[nodiscard]] bool SetPageSpecificTraysWithUndo(std::list<PdRangeOf<PdTrayData>> const& list,
                                                    PdSetMode_e mode);

protected:
    explicit PdAppColorAndTrays(PdAppUi& ui) : PdAppGathering(ui) {}
    ~PdAppColorAndTrays() = default;

private:
    PrinterDriverApp& App();

    // What the device reported.
    PdColorManagementRecord m_colorManagementRecord;
};
