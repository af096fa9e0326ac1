/*
 * Words the application's last fit as text for the window, taking the old values from the record
 * before the fit and the new ones from the record after it.
 */
#include "app/installed_options_notice.h"

#include "app/feature_info_texts.h"
#include "core/features/l10n_ids.h"

wxString PdInstalledOptionsNotice(PrinterDriverApp const& app) {
    PdInstalledOptionsFit const& fit = app.GetInstalledOptionsFit();
    // Without this return the heading would stand alone.
    if (fit.changed.empty()) return {};
    PdLanguage_e const language = app.GetLanguage();
    PdMeasureUnit_e const unit = app.GetMeasureUnitSetting();
    wxString notice = app.LocalizeFeature(L10N_MAIN_LBL_INSTALLEDOPTIONSNOTICE);
    // Each line brings its own leading break, so the text ends without one.
    for (PdCoreDataMember const* member : fit.changed)
        notice +=
            '\n' + wxString::Format(app.LocalizeFeature(L10N_MAIN_LBL_INSTALLEDOPTIONSCHANGED),
                                    GetFeatureInfoLabel(*member, language),
                                    GetFeatureInfoValueText(*member, language, unit, fit.before),
                                    GetFeatureInfoValueText(*member, language, unit, fit.after));
    return notice;
}
