// The Workflow panel's two keychain buttons: each keeps one password under the text of the field
// beside it (the folder name, the secure-print id), and is shown only while the keychain
// preference is on and enabled only for the output methods that use its password.

#include "app/printer_driver_app.h"
#include "wxUI/binding/keychain_button_rows.h"
#include "wxUI/panels/workflow/workflow_panel.h"

namespace {

bool IsWaitModeMethod(PdCoreData const& record) {
    return record.Member<DtOutputMethod>().Enum() == PdOutputMethod_e::kSecure;
}

bool IsFolderNameMethod(PdCoreData const& record) {
    PdOutputMethod_e const method = record.Member<DtOutputMethod>().Enum();
    return method == PdOutputMethod_e::kSaveInUBAndP || method == PdOutputMethod_e::kSaveInUB;
}

std::list<PdDataTraitReference> OutputMethod(PrinterDriverApp& app) {
    return {app.GetCoreData().Member<DtOutputMethod>()};
}

constexpr char kButtonImage[] = "KEYCHAIN_IMG_AUTOPRINT";

constexpr PdKeyChainButtonRow kButtons[] = {
    {"WORKFLOW_KCBTN_WAITMODE", "WORKFLOW_TXT_WAITMODESECUREPRINTID",
     "WORKFLOW_PW_WAITMODEPASSWORD", "CorvalithV4080_WaitMode", kButtonImage,
     &PdBoundSetting::Of<DtWaitModePassword>, IsWaitModeMethod, OutputMethod},
    {"WORKFLOW_KCBTN_OUTPUTMETHOD", "WORKFLOW_TXT_OUTPUTMETHODFOLDERNAME",
     "WORKFLOW_PW_OUTPUTMETHODFOLDERNAMEPASSWORD", "CorvalithV4080_FolderName", kButtonImage,
     &PdBoundSetting::Of<DtOutputMethodFolderNamePassword>, IsFolderNameMethod, OutputMethod},
};

}  // namespace

void WorkflowPanel::SetUpKeyChainButtons() { PdSetUpKeyChainButtons(*this, kButtons); }
