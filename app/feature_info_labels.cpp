#include "app/feature_info_texts.h"
#include "core/model/feature_of.h"

namespace {

// Settings shown inside the panel of another feature, whose label names them fully only
// together with that feature's.
struct GroupLabel {
    unsigned index;
    PdEnumFeature const& group;
};

GroupLabel const kGroupLabels[] = {
    {PdCoreDataMemberOf<DtFrontCoverPrinted>::sc_nIndex, gc_dfFrontCoverTray},
    {PdCoreDataMemberOf<DtFrontCoverGlossy>::sc_nIndex, gc_dfFrontCoverTray},
    {PdCoreDataMemberOf<DtBackCoverPrinted>::sc_nIndex, gc_dfBackCoverTray},
    {PdCoreDataMemberOf<DtBackCoverGlossy>::sc_nIndex, gc_dfBackCoverTray},
    {PdCoreDataMemberOf<DtPerfectBindGlossy>::sc_nIndex, gc_dfPerfectBindMode},
};

PdEnumFeature const* GroupOf(PdCoreDataMember const& member) {
    for (GroupLabel const& entry : kGroupLabels)
        if (entry.index == member.index) return &entry.group;
    return nullptr;
}

}  // namespace

unsigned long GetCustomizedTextId(unsigned long id) {
    unsigned long const customized = GetCustomizedLocalizationId(id);
    return customized != kPdNoLocalizationId ? customized : id;
}

wxString GetFeatureInfoLabel(PdCoreDataMember const& member, PdLanguage_e language) {
    unsigned long const id = PdGetFeatureOf(member).LabelId();
    unsigned long const shown = GetCustomizedTextId(id);
    wxString label = LocalizeFeature(language, shown);
    PdEnumFeature const* group = GroupOf(member);
    if (group == nullptr || shown != id || label.empty()) return label;
    wxString const groupLabel = LocalizeFeature(language, group->labelId);
    if (groupLabel.empty()) return label;
    return "(" + groupLabel + ") " + label;
}
