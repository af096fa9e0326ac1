#pragma once
// Blanking the secrets of a record that leaves for storage: the job's embedded record, the text
// form, settings files and favourites all call it. The secrets are the settings whose policy in
// core_data_members.def says Secret: the passwords, and the relay server's login values.

class PdCoreData;
struct PdCoreDataMember;

// Empties every secret text and the value of every relay-server login control (its type and id
// stay, so the login screen still matches); a login block that cannot be read is zeroed whole.
void PdBlankSecrets(PdCoreData& record);

// Copies every secret of `from` into `to`: a record read back from storage carries them blank,
// and the values in use stay.
void PdCopySecrets(PdCoreData const& from, PdCoreData& to);

// Fills each secret that `readBack` carries blank, as PdBlankSecrets leaves it, with the value
// in use; a secret that came back filled is the newer one and stays. For records that return
// through a channel that may or may not have blanked them: a job's embedded record, a kept job
// ticket, a plug-in host's copy.
void PdRestoreSecrets(PdCoreData const& inUse, PdCoreData& readBack);

// Whether the Secret member holds nothing typed: an empty text, or a login block as
// PdBlankSecrets leaves it.
bool PdSecretIsBlank(PdCoreData const& record, PdCoreDataMember const& member);
