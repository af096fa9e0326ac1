#pragma once
// A panel's keychain buttons as rows: each button keeps one password under the text of the field
// beside it, is shown only while the keychain preference is on and enabled only while the record
// uses its password.

#include <list>
#include <span>

#include "wxUI/binding/bound_setting.h"

class Base4Panels;
class PdCoreData;
class PrinterDriverApp;

struct PdKeyChainButtonRow {
    char const* button;
    char const* account;   // the text field whose text names the keychain item's account
    char const* password;  // the password control whose value the item keeps
    char const* service;
    char const* image;
    PdBoundSetting (*setting)();
    bool (*passwordUsed)(PdCoreData const& record);
    // The settings whose change can change whether the password is used.
    std::list<PdDataTraitReference> (*watched)(PrinterDriverApp& app);
};

// Sets up each row's button of the panel's layout with its fields, connects it to its setting
// and has it follow the keychain preference and the row's settings; a button the layout lacks
// is skipped.
void PdSetUpKeyChainButtons(Base4Panels& panel, std::span<PdKeyChainButtonRow const> rows);
