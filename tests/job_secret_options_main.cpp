// Prints the job options of a record that holds a password, a secure-print PIN and relay-server
// login values: "clear" as a job carried them before they were sealed (the record whole in its
// "T_PCD" parts), "sealed" as corvalith-print sends them (the record blank, the secrets in
// "T_PCS" parts sealed for the user libcups names, CUPS_USER or the caller, to the public key of
// CORVALITH_SECRETS_PUBLIC_KEY_FILE). With "secrets"
// it prints the secret texts, one a line, for the tests to look for; "other" is "clear" with other
// secret texts, so that the PJL lines that differ are those that carry them. "login" is "sealed"
// for a Secure Print job whose user the printer authenticates by name and password, with the
// PIN and the password read from standard input, one a line, so that no command line shows
// them; an empty line leaves the job without that secret. "one KIND" is "sealed" for a job that
// carries one secret, read from standard input: KIND box (a user box's folder password),
// account (account tracking's password), pin (Secure Print), login (the printer checks a named
// user's password), relay (a relay server's login field) or unsent (a PIN typed for a job that
// is no Secure Print: a secret that the job holds and does not carry); "text KIND" is the same
// record as the settings text a plug-in host is given.
//   job_secret_options clear|other|sealed|secrets|login|one KIND|text KIND

#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/model/core_data_members.h"
#include "core/model/defaults.h"
#include "core/model/relay_server_settings.h"
#include "core/model/system_lookups.h"
#include "core/model/verify.h"
#include "core/text/core_data_text.h"
#include "pde/core_data_parts.h"

namespace {

using Secrets = char const* const[4];
Secrets kSecrets = {"Pw-Hx7Lq2Vm", "739154", "relay-user-Zq8", "relay-note-Kp3"};
Secrets kOtherSecrets = {"Qr-Wd4Nm8Ts", "402816", "relay-user-Hs6", "relay-note-Bv9"};

PdAuthServerControl Control(uint32_t type, char const* id, char const* value) {
    PdAuthServerControl control;
    std::memset(&control, 0, sizeof control);
    control.type = type;
    std::strncpy(control.id, id, sizeof control.id - 1);
    control.SetTextValue(value);
    return control;
}

PdCoreData LoginRecord() {
    std::string pin;
    std::string password;
    std::getline(std::cin, pin);
    std::getline(std::cin, password);
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtWaitModeSecurePrintId>().SetVal("job7");
    record.Member<DtWaitModePassword>().SetVal(pin.c_str());
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
    record.Member<DtUserAuthenticationPassword>().SetVal(password.c_str());
    return record;
}

// The record of a job that carries the one secret of `kind`; none for an unknown kind.
std::optional<PdCoreData> OneSecretRecord(std::string const& kind) {
    std::string value;
    std::getline(std::cin, value);
    PdCoreData record = PdGetCoreDefaults();
    if (kind == "box") {
        record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSaveInUB);
        record.Member<DtOutputMethodFolderName>().SetVal("Box7");
        record.Member<DtOutputMethodFolderNamePassword>().SetVal(value.c_str());
    } else if (kind == "account") {
        record.Member<DtAccountTrack>().Set(PdAccountTrack_e::kTrue);
        record.Member<DtAccountTrackPassword>().SetVal(value.c_str());
    } else if (kind == "pin") {
        record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
        record.Member<DtWaitModeSecurePrintId>().SetVal("job7");
        record.Member<DtWaitModePassword>().SetVal(value.c_str());
    } else if (kind == "login") {
        record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kMainBody);
        record.Member<DtUserAuthenticationPassword>().SetVal(value.c_str());
    } else if (kind == "unsent") {
        record.Member<DtWaitModePassword>().SetVal(value.c_str());
    } else if (kind == "relay") {
        record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
        PdCoreDataMember const& relay = PdGetCoreDataMember<DtRelayServerSettings>();
        std::vector<PdAuthServerControl> const login = {
            Control(PdAuthControlType_Text, "user", value.c_str())};
        if (!PdEncodeRelayServerSettings(login, PdGetMemberBytes(record, relay), relay.size))
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    return record;
}

std::optional<PdCoreData> RelayRecord(Secrets const& secrets) {
    PdCoreData record = PdGetCoreDefaults();
    // Relay-server authentication and secure printing put all of them into the PJL.
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_e::kRelayServer);
    record.Member<DtUserAuthenticationPassword>().SetVal(secrets[0]);
    record.Member<DtOutputMethod>().Set(PdOutputMethod_e::kSecure);
    record.Member<DtWaitModeSecurePrintId>().SetVal("job7");
    record.Member<DtWaitModePassword>().SetVal(secrets[1]);
    PdCoreDataMember const& relay = PdGetCoreDataMember<DtRelayServerSettings>();
    std::vector<PdAuthServerControl> const login = {
        Control(PdAuthControlType_Text, "user", secrets[2]),
        Control(PdAuthControlType_OtherText, "note", secrets[3])};
    if (!PdEncodeRelayServerSettings(login, PdGetMemberBytes(record, relay), relay.size))
        return std::nullopt;
    return record;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::string const mode = argc >= 2 ? argv[1] : "";
    std::string const kind = argc == 3 ? argv[2] : "";
    if (mode == "secrets" && argc == 2) {
        for (char const* secret : kSecrets) std::printf("%s\n", secret);
        return 0;
    }
    bool const one = (mode == "one" || mode == "text") && argc == 3;
    if (!one && (argc != 2 ||
                 (mode != "clear" && mode != "other" && mode != "sealed" && mode != "login"))) {
        std::fprintf(stderr,
                     "usage: job_secret_options clear|other|sealed|secrets|login|one KIND|text "
                     "KIND\n");
        return 2;
    }
    PdUseFilterLocale();
    std::optional<PdCoreData> made = one ? OneSecretRecord(kind)
                                     : mode == "login"
                                         ? LoginRecord()
                                         : RelayRecord(mode == "other" ? kOtherSecrets : kSecrets);
    if (!made) return 1;
    PdCoreData& record = *made;
    (void)PdVerifyCoreData(record);  // the options carry the record as repaired
    if (mode == "text") {
        std::fputs(ExportCoreDataAsText(record).c_str(), stdout);
        return 0;
    }
    PdePrintSettings settings;
    bool const sealed = mode == "sealed" || mode == "login" || mode == "one";
    if (!sealed) PdeWriteCoreDataParts(record, settings);
    if (sealed && !PdeWriteSealedCoreDataParts(record, settings)) {
        std::fprintf(stderr, "job_secret_options: the public key cannot be read\n");
        return 1;
    }
    char const* separator = "";
    for (auto const& [key, value] : settings.Entries()) {
        std::printf("%s-o %s=%s", separator, key.c_str(), value.text.c_str());
        separator = " ";
    }
    std::printf("\n");
    return 0;
}
