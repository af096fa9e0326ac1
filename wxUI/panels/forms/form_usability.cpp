/*
 * Compares the numbers stored with a form to the job's enum values cast to int, so the check holds
 * only while both sides number their values alike.
 */
#include "wxUI/panels/forms/form_usability.h"

bool PdIsFormUsable(ArchiveJobInfo const* form, PdCoreData const& record) {
    if (form == nullptr) return true;
    auto const colour = static_cast<int>(record.Member<DtColorMode>().Val());
    return form->resolution == static_cast<int>(record.Member<DtResolution>().Val()) &&
           form->customScreen == static_cast<int>(record.Member<DtScreeningMode>().Val()) &&
           (form->colorMode == colour || (form->colorMode == 1 && colour == 0));
}
