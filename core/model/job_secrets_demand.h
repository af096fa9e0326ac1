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
