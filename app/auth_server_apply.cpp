/*
 * Turns an authentication description into one bundle of setting values and hands it to the
 * application in a single call, so the login controls, screen id, authentication kind and account
 * track change together. Parts of the result depend on the current settings, which are read before
 * that call. Public use takes part only when the description says false.
 */
#include "app/auth_server_apply.h"

#include <array>
#include <vector>

#include "app/printer_driver_app.h"
#include "core/model/auth_codes.h"
#include "core/model/relay_server_settings.h"
#include "util/utf8_text.h"

void PdApplyAuthServerInfo(PdAuthServerInfo const& info, PrinterDriverApp* app) {
    if (app == nullptr) return;
    std::vector<PdAuthServerControl> controls;
    info.GetControls(controls);
    // A description that does not fit is used in its cut form.
    std::array<unsigned char, DtRelayServerSettings::kSize> block{};
    static_cast<void>(PdEncodeRelayServerSettings(controls, block.data(), block.size()));
    char screenId[DtRelayServerScreenId::kSize] = {};
    TvUtf8Copy(screenId, info.ScreenId().c_str(), sizeof screenId);

    PdCoreData const& core = app->GetCoreData();
    // Stays true unless the type is none, which gives false, or unknown, which keeps the current
    // setting.
    PdAccountTrack_e accountTrack = PdAccountTrack_e::kTrue;
    if (info.AccountTrackType() == PdAuthTrackType_e::kNone)
        accountTrack = PdAccountTrack_e::kFalse;
    else if (info.AccountTrackType() == PdAuthTrackType_e::kUnknown)
        accountTrack = core.Member<DtAccountTrack>().Enum();
    // The result depends on both the current setting and the described type.
    PdUserAuthentication_e const authentication = PdAuthTypeToUserAuthentication(
        core.Member<DtUserAuthentication>().Enum(), info.AuthenticationType());

    PdAuthenticationServerGroup_t values(
        block.data(), screenId, authentication, PdUserAuthenticationPublic_e::kFalse, accountTrack,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The constructor takes a value for public use in any case, so the slot is marked invalid here
    // when that false was only a filler.
    if (info.PublicUse() != PdAuthPublicUse_e::kFalse)
        values.SlotFor<DtUserAuthenticationPublic>().bInvalid = 1;
    app->SetValuesWithUndo(PdSetMode_e::Everywhere, values);
}
