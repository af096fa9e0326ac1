#pragma once
// The open flag of a dialog that may run only once at a time in the process. A request to open
// it can come from a request the first dialog's modal loop serves; the flag refuses it. The flag
// is tested and set under its lock, and a claim clears it again on every way out.

#include "util/critical_section.h"

class PdDialogOpenFlag {
public:
    PdDialogOpenFlag() = default;
    PdDialogOpenFlag(PdDialogOpenFlag const&) = delete;
    PdDialogOpenFlag& operator=(PdDialogOpenFlag const&) = delete;

    // Sets the flag for its lifetime unless the flag was set already (not taken).
    class Claim {
    public:
        explicit Claim(PdDialogOpenFlag& flag);
        ~Claim();
        Claim(Claim const&) = delete;
        Claim& operator=(Claim const&) = delete;

        bool IsTaken() const { return m_pFlag != nullptr; }

    private:
        PdDialogOpenFlag* m_pFlag = nullptr;
    };

private:
    long volatile m_nLockWord = 0;
    TvCriticalSection m_section{&m_nLockWord};
    bool m_bOpen = false;
};
