#include "wxUI/panels/shared/dialog_open_flag.h"

PdDialogOpenFlag::Claim::Claim(PdDialogOpenFlag& flag) {
    TvCriticalSectionLocker const lock(flag.m_section);
    if (flag.m_bOpen) return;
    flag.m_bOpen = true;
    m_pFlag = &flag;
}

PdDialogOpenFlag::Claim::~Claim() {
    if (m_pFlag == nullptr) return;
    TvCriticalSectionLocker const lock(m_pFlag->m_section);
    m_pFlag->m_bOpen = false;
}
