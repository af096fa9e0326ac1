// The six profile groups' apply operations.

#include "app/paper_profile_sync.h"

// Each expansion defines one group's setter by pasting the group name into the method and the
// index setting: Main gives SetMainPaperProfile and DtMainPaperProfileIndex. The work is left to
// PdApplyPaperProfileGroup, so the six setters cannot drift apart.
#define PD_PAPER_PROFILE_APPLY(Group)                                                        \
    void PdAppGathering::Set##Group##PaperProfile(                                           \
        unsigned short index, PdPaperProfileData const* profile, PdSetMode_e mode) {         \
        PdApplyPaperProfileGroup(App(), PdGetCoreDataMember<Dt##Group##PaperProfileIndex>(), \
                                 index, profile, mode);                                      \
    }

PD_PAPER_PROFILE_APPLY(Main)
PD_PAPER_PROFILE_APPLY(FrontCover)
PD_PAPER_PROFILE_APPLY(BackCover)
PD_PAPER_PROFILE_APPLY(PIFrontCover)
PD_PAPER_PROFILE_APPLY(PIBackCover)
PD_PAPER_PROFILE_APPLY(PerfectBind)

#undef PD_PAPER_PROFILE_APPLY
