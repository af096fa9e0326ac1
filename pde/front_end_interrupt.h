#pragma once
// While it lives, an interrupt, a hang-up or a termination request does not end the front-end at
// once: it makes a descriptor readable, so that a wait can end and clean up first.

class PdeInterruptWatch {
public:
    PdeInterruptWatch();
    ~PdeInterruptWatch();
    PdeInterruptWatch(PdeInterruptWatch const&) = delete;
    PdeInterruptWatch& operator=(PdeInterruptWatch const&) = delete;

    // Readable after a signal; -1 when no watch could be set up.
    int Fd() const;
    bool Interrupted() const;
};
