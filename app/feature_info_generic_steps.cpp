#include "app/feature_info_steps.h"
#include "app/feature_info_texts.h"

namespace {

// The value text is made only once the label has proved not empty.
void ConvertLabelled(PdCoreDataMember const& member, PdFeatureInfoContext const& c,
                     bool emptyValueListed) {
    wxString const label = c.ChangedLabel(member);
    if (label.empty()) return;
    wxString const value = c.ValueText(member);
    if (value.empty() && !emptyValueListed) return;
    c.Append(label, value);
}

}  // namespace

void ConvertToFeatureInfoSingle(PdCoreDataMember const& member, PdFeatureInfoContext const& c) {
    ConvertLabelled(member, c, false);
}

void ConvertToFeatureInfoRange(PdCoreDataMember const& member, PdFeatureInfoContext const& c) {
    ConvertLabelled(member, c, false);
}

// A changed text is listed also when it was cleared.
void ConvertToFeatureInfoArray(PdCoreDataMember const& member, PdFeatureInfoContext const& c) {
    ConvertLabelled(member, c, true);
}

void ConvertToFeatureInfoPair(PdCoreDataMember const& first, PdCoreDataMember const& second,
                              PdFeatureInfoContext const& c) {
    if (!c.Changed(first) && !c.Changed(second)) return;
    wxString const label = GetFeatureInfoLabel(first, c.language);
    if (label.empty()) return;
    wxString const value = c.ValueText(first);
    if (value.empty()) return;
    c.Append(label, value);
    wxString const continued = c.ValueText(second);
    if (!continued.empty()) c.Append(wxString(), continued);
}
