#pragma once
// Blanking the secrets of a record that leaves for storage: the job's embedded record, the text
// form, settings files and favourites all call it. The secrets are the settings whose policy in
// core_data_members.def says Secret: the passwords, and the relay server's login values.

class PdCoreData;

// Empties every secret text and the value of every relay-server login control (its type and id
// stay, so the login screen still matches); a login block that cannot be read is zeroed whole.
void PdBlankSecrets(PdCoreData& record);

// Copies every secret of `from` into `to`: a record read back from storage carries them blank,
// and the values in use stay.
void PdCopySecrets(PdCoreData const& from, PdCoreData& to);
