#pragma once
// The settings kept per printer (the login to the printer), whose policy in
// core_data_members.def says PerPrinter: a settings file written outside a plug-in host carries
// their defaults instead.

class PdCoreData;

// Copies every per-printer setting of `from` into `to`.
void PdCopyPerPrinterSettings(PdCoreData const& from, PdCoreData& to);
