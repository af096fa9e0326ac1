/*
 * Writes the PJL lines for a job's login: user name and password first, then the authentication
 * server, then the relay server's fields. The authentication kind and the public-user switch
 * decide which groups appear. A secret that can't be encrypted ends the output at once, and the
 * false travels up through RelayServerFields to the caller, who is left with the lines written so
 * far.
 */
#include "core/pdl/pjl_authentication.h"

#include <algorithm>
#include <vector>

#include "core/model/relay_server_settings.h"
#include "core/model/setting_values.h"
#include "core/pdl/pjl_special.h"
#include "core/pdl/pjl_value_words.h"

namespace {

// The record's user name, or the export's while the record holds the "not set" default. A
// name never set and no user name given is sent empty, never as the marker byte.
std::string UserName(PdCoreData const& record, char const* userName) {
    const std::string stored = PjlText<DtUserAuthenticationUserName>(record);
    // The default text is the marker for "not set", so a stored name equal to it counts as
    // missing.
    char const* marker = gc_dfUserAuthenticationUserName.defaultText;
    if (marker == nullptr || stored != marker) return stored;
    return userName != nullptr ? userName : "";
}

// The key without its field number. Text fields, and types not listed here, share the string key.
char const* ValueKey(unsigned type) {
    switch (type) {
        case PdAuthControlType_Number:
            return "QRCERTFLEXNUMERIC";
        case PdAuthControlType_Toggle:
            return "QRCERTFLEXTOGGLE";
        case PdAuthControlType_DateTime:
            return "QRCERTFLEXDAY";
        case PdAuthControlType_Selection:
            return "QRCERTFLEXSELECT";
        default:
            return "QRCERTFLEXSTRING";
    }
}

bool RelayServerFields(PdCoreData const& record, std::string& out) {
    std::vector<PdAuthServerControl> fields;
    auto const& member = PdGetCoreDataMember<DtRelayServerSettings>();
    // A value that runs past the block's end goes out as its fallback; only a block that names
    // no fields, or more than six, writes nothing.
    static_cast<void>(
        PdDecodeRelayServerSettings(PdGetMemberBytes(record, member), member.size, fields));
    // Nothing to send is a success, not a failure.
    if (fields.empty()) return true;
    const std::size_t count = std::min<std::size_t>(fields.size(), kPdAuthMaxControls);
    PjlAddLine(out, "QRCERTFLEXCONTNUM", TvConvertToString(static_cast<unsigned>(fields.size())));
    for (std::size_t i = 0; i < count; ++i) {
        auto const& field = fields[i];
        // Lines are numbered from 1: the first field gets QRCERTFLEXCONTTYPE1.
        const std::string n = TvConvertToString(static_cast<unsigned>(i + 1));
        PjlAddLine(out, "QRCERTFLEXCONTTYPE" + n,
                   PjlCustomFieldTypeWord(static_cast<int>(field.type)));
        // On failure the count and this field's type line are already in the output; its id and
        // the closing lines are not.
        if (!PjlAddSecretLine(out, ValueKey(field.type) + n, PdAuthControlToString(field)))
            return false;
        PjlAddLine(out, "QRCERTFLEXCONTID" + n, field.Id(), PjlQuoteAlways);
    }
    PjlAddLine(out, "QRCERTSELECTTYPE", "FLEX");
    PjlAddLine(out, "QRCERTFLEXSCREENID", PjlText<DtRelayServerScreenId>(record), PjlQuoteAlways);
    return true;
}

}  // namespace

bool ConvertPjlUserAuthentication(std::string* out, PdCoreData const& record,
                                  char const* userName) {
    if (out == nullptr) return true;
    PdCoreData const& r = record;
    // Any stored value other than kFalse counts as public.
    const bool isPublic =
        PjlValue<DtUserAuthenticationPublic>(r) != PdUserAuthenticationPublic_e::kFalse;
    auto const authentication = PjlValue<DtUserAuthentication>(r);
    // A named relay user gets no QRUSERNAME or password line, because that login goes out as relay
    // fields; a public user is named for every kind except off.
    if (authentication != PdUserAuthentication_e::kOff &&
        (authentication != PdUserAuthentication_e::kRelayServer || isPublic)) {
        PjlAddLine(*out, "QRUSERNAME", isPublic ? "Public" : UserName(r, userName), PjlQuoteAlways);
        if (!isPublic &&
            !PjlAddSecretLine(*out, "QRUSERKEY2", PjlText<DtUserAuthenticationPassword>(r)))
            return false;
    }
    const bool server = authentication == PdUserAuthentication_e::kExternalServer && !isPublic;
    // This line is written for each kind of login, also when authentication is off, unless the
    // password above has failed.
    PjlAddLine(*out, "QRCERTSERVTYPE", server ? "NUMBER" : "NONE");
    if (server)
        PjlAddLine(*out, "QRCERTSERVNUM",
                   TvConvertToString(PdNumberOf(PjlValue<DtUserAuthenticationServer>(r))));
    // The relay fields are tried only for a named relay user; in the other cases the result is
    // true.
    return authentication != PdUserAuthentication_e::kRelayServer || isPublic ||
           RelayServerFields(r, *out);
}
