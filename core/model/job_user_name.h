#pragma once
// The user name that a print job carries.

#include <functional>
#include <string>

// The user name the print dialog reports while the settings application is connected to it;
// otherwise the login name. The application installs the dialog's answer when it connects
// (an empty function goes back to the login name).
std::string PdGetPdeUserName();
void PdSetPdeUserNameSource(std::function<std::string()> source);

// The login name when fromSystem is true, else the print dialog's user name.
std::string PdGetJobUserName(bool fromSystem);
