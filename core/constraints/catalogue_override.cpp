/*
 * Keeps one slot per constraint kind for the list that replaces the built-in one. A constructor
 * saves what the slot held and puts its own list there, and the destructor puts the saved value
 * back, so objects of one kind must be destroyed in the reverse order of their creation.
 */
#include "core/constraints/catalogue_override.h"

#include <array>

namespace {

// Null means that no override is in force for the kind.
std::array<PdPaperSizeConstraint const*, kPaperSizeConstraintKinds> s_paperSizeOverrides{};
std::array<PdMediaCatalogueOverride const*, kMediaDataConstraintKinds> s_mediaOverrides{};

}  // namespace

PdPaperSizeCatalogueOverride::PdPaperSizeCatalogueOverride(
    PdPaperSizeConstraint_e kind, std::vector<PdPaperSizeConstraint> forbidden)
    : m_nKind(kind), m_list(std::move(forbidden)), m_pPrevious(nullptr) {
    // Adds the end row at which readers stop. This has to come before data() is taken, because
    // growing the vector may move its rows.
    m_list.push_back(PdPaperSizeConstraint{});
    // A kind outside the table is not registered, and the destructor makes the same test.
    if (m_nKind >= s_paperSizeOverrides.size()) return;
    m_pPrevious = s_paperSizeOverrides[m_nKind];
    s_paperSizeOverrides[m_nKind] = m_list.data();
}

PdPaperSizeCatalogueOverride::~PdPaperSizeCatalogueOverride() {
    if (m_nKind < s_paperSizeOverrides.size()) s_paperSizeOverrides[m_nKind] = m_pPrevious;
}

PdMediaCatalogueOverride::PdMediaCatalogueOverride(PdMediaDataConstraint_e kind,
                                                   std::vector<MediaDataConstraint> forbidden)
    : m_nKind(kind), m_list(std::move(forbidden)), m_pPrevious(nullptr) {
    m_list.push_back(MediaDataConstraint{});
    if (m_nKind >= s_mediaOverrides.size()) return;
    m_pPrevious = s_mediaOverrides[m_nKind];
    // Stores the object and not its rows, so that reads go through List() and are counted.
    s_mediaOverrides[m_nKind] = this;
}

PdMediaCatalogueOverride::~PdMediaCatalogueOverride() {
    if (m_nKind < s_mediaOverrides.size()) s_mediaOverrides[m_nKind] = m_pPrevious;
}

PdPaperSizeConstraint const* PdGetPaperSizeCatalogueOverride(unsigned int kind) {
    return kind < s_paperSizeOverrides.size() ? s_paperSizeOverrides[kind] : nullptr;
}

PdMediaCatalogueOverride const* PdGetMediaCatalogueOverride(unsigned int kind) {
    return kind < s_mediaOverrides.size() ? s_mediaOverrides[kind] : nullptr;
}
