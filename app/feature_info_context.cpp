#include "app/feature_info_steps.h"
#include "app/feature_info_texts.h"

bool PdFeatureInfoContext::Changed(PdCoreDataMember const& member) const {
    return IsFeatureInfoChanged(member, member.trait(current), baseline, app.GetUiState());
}

wxString PdFeatureInfoContext::ChangedLabel(PdCoreDataMember const& member) const {
    if (!Changed(member)) return wxString();
    return GetFeatureInfoLabel(member, language);
}

wxString PdFeatureInfoContext::ValueText(PdCoreDataMember const& member) const {
    return GetFeatureInfoValueText(member, language, app.GetMeasureUnitSetting(), current);
}

void PdFeatureInfoContext::Append(wxString const& label, wxString const& value) const {
    entries.emplace_back(label.utf8_string(), value.utf8_string());
}
