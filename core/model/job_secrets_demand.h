#pragma once
// Which of a job's settings the printer cannot serve without the job's secrets: those whose
// printer-job lines carry a password or a login.

class PdCoreData;

// Whether the record asks for secure print, user authentication by password, a relay-server
// login or account tracking; a public user sends no password and asks for none.
bool PdJobAsksForSecrets(PdCoreData const& record);

// Whether the record asks for secure print and holds no password for it: the printer would keep
// the job under an empty PIN, which no user can type.
bool PdSecurePrintLacksPassword(PdCoreData const& record);

// Whether the record asks for user authentication by the printer or a server (a named user, not
// the public one) and holds no password for it, which the printer would refuse.
bool PdUserAuthenticationLacksPassword(PdCoreData const& record);

// What the record asks for without the password the printer needs for it, in words ("Secure
// Print, but they carry no Secure Print password (PIN)"); null when it carries what it asks for.
char const* PdJobLackedSecret(PdCoreData const& record);
