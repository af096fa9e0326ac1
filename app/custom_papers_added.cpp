/*
 * Writes a custom paper to the user's papers and remembers, for the life of the process, which
 * ones were added through it. A paper joins the list only after its write succeeded, and one lock
 * guards both appending and searching. The file is written before the lock is taken, so the lock
 * covers the list alone.
 */
#include "app/custom_papers_added.h"

#include <cstring>
#include <list>

#include "core/model/custom_papers.h"
#include "util/critical_section.h"

namespace {

// The lock is built on the address of this word, and both last as long as the process.
long volatile s_nAddedLockWord = 0;
TvCriticalSection s_addedLock(&s_nAddedLockWord);
std::list<PdPageSizeData> s_addedCustomPapers;

}  // namespace

bool AddCustomPaper(PrinterDriverApp* app, PdPageSizeData const& paper) {
    if (app == nullptr) return false;
    if (!WriteCustomPaperSize(paper)) return false;
    TvCriticalSectionLocker const lock(s_addedLock);
    // A name added twice stands in the list twice, which does not change the answer of the search.
    s_addedCustomPapers.push_back(paper);
    return true;
}

bool IsCustomPaperAddedInSession(char const* name) {
    if (name == nullptr || *name == '\0') return false;
    std::size_t const length = std::strlen(name);
    TvCriticalSectionLocker const lock(s_addedLock);
    // A stored name may fill its field without a terminator, so its length is bounded by the
    // field. Lengths must agree before the bytes are compared, or "Exact" would match a stored
    // "Exact Name".
    for (PdPageSizeData const& paper : s_addedCustomPapers)
        if (strnlen(paper.name, sizeof paper.name) == length &&
            std::memcmp(paper.name, name, length) == 0)
            return true;
    return false;
}
