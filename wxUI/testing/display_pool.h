#pragma once
// Shared displays of the GUI tests' launcher (corvalith-xvfb-run --shared): a pool of Xvfb
// servers in one folder, one per slot, each slot used by one program at a time. A server resets
// to its first state when its program's last connection closes, so the next program on it meets
// a fresh server without waiting for one to start. A server stops when its slot has been idle a
// few seconds.

#include <filesystem>
#include <string>

struct PoolDisplay {
    int lock = -1;  // held while the slot is in use; a child that inherits it holds it too
    int display = -1;
    std::string authority;
    std::filesystem::path slot;
};

// Takes a free slot of the pool in the folder, starting its server when it has none; false with
// a message on standard error when no server could be had.
[[nodiscard]] bool AcquirePoolDisplay(const std::filesystem::path& pool, PoolDisplay* result);

// Gives the slot back for the next program.
void ReleasePoolDisplay(PoolDisplay* display);
