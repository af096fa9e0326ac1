#pragma once
// The context of one evaluation of the UI state, made by the settings application for one
// update or one set operation.

#include <list>

class PdAuthServerInfo;
class PdColorProfiles_t;
class PdPaperProfiles_t;
struct PdPageSizeData;

struct PdUiStateParams {
    // What the printer last reported about user authentication; the rules read its public-use
    // flag and account-track type.
    PdAuthServerInfo const* pAuthenticationCapability = nullptr;
    // 1 while the capability was fetched from the printer and accepted for the settings.
    unsigned char nCapabilityKnown = 0;
    std::list<PdPageSizeData> const* pPageSizes = nullptr;
    PdPaperProfiles_t const* pPaperProfiles = nullptr;
    PdColorProfiles_t const* pColorProfiles = nullptr;
    int nAllowChangeUserName = 0;
    int nAllowChangePassword = 0;
    int nSecurePrintPasswordDialog = 0;
    // The application serves a plug-in host.
    bool bPlugInMode = false;
};
