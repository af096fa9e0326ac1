#pragma once
// One row of a list of paper sizes that a use of the paper forbids.

#include <cstdint>

struct PdPaperSizeConstraint {
    std::uint32_t m_nTargetPaperSize;  // PdTargetPaperSize_e; 0 ends a list
    std::uint32_t m_nForbiddenFeed;    // PdFeedDir_e: the feed, or kAuto for the size itself
    std::uint32_t m_nMinWidth;         // bounds of a custom size, micrometres
    std::uint32_t m_nMinHeight;
    std::uint32_t m_nMaxWidth;
    std::uint32_t m_nMaxHeight;
};

// m_nForbiddenFeed of a row that forbids the size whichever way it is fed.
inline constexpr std::uint32_t kAnyFeedForbidden = 0;
