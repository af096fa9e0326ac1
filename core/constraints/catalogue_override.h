#pragma once
// A seam for tests: while an override object lives, the catalogue gives its list for one kind
// instead of the built-in one, whatever is installed. Rule tests say with it exactly which sizes
// or media a use forbids and watch the repair:
//
//   PdPaperSizeCatalogueOverride const noA3(PdPaperSizeConstraintDuplex, {PdForbiddenSize(2)});
//   PdMediaCatalogueOverride const noThick9(PdMediaDataConstraintDuplex, {{9, 10, 14, 2}});
//
// Rows are given without the end row. Overrides of one kind nest; the newest wins and each
// restores what it found. Not for concurrent use.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/constraints/media_catalogue.h"
#include "core/constraints/size_catalogue.h"
#include "core/model/setting_values.h"

// A number of the catalogue's rows, given as an enumerator or as the number itself.
template <typename V>
constexpr std::uint32_t PdCatalogueNumber(V value) {
    if constexpr (std::is_enum_v<V>) {
        return PdNumberOf(value);
    } else {
        return static_cast<std::uint32_t>(value);
    }
}

// A row forbidding target paper size `size`, or only its long-edge (1) or short-edge (2) feed.
template <typename Size, typename Feed = std::uint32_t>
constexpr PdPaperSizeConstraint PdForbiddenSize(Size size, Feed feed = 0) {
    return {PdCatalogueNumber(size), PdCatalogueNumber(feed), 0, 0, 0, 0};
}

// A row forbidding medium type `type` of any weight, colour and punching, or only of those given.
template <typename Type, typename Weight = PdMediaWeightAuto_e, typename Color = PdMediaColorAuto_e,
          typename Prepunched = PdMediaPrepunchedAuto_e>
constexpr MediaDataConstraint PdForbiddenMedium(Type type, Weight weight = kNoMediaWeight,
                                                Color color = kNoMediaColor,
                                                Prepunched prepunched = kNoMediaPrepunched) {
    return {PdCatalogueNumber(type), PdCatalogueNumber(weight), PdCatalogueNumber(color),
            PdCatalogueNumber(prepunched)};
}

class PdPaperSizeCatalogueOverride {
public:
    PdPaperSizeCatalogueOverride(PdPaperSizeConstraint_e kind,
                                 std::vector<PdPaperSizeConstraint> forbidden);
    ~PdPaperSizeCatalogueOverride();
    PdPaperSizeCatalogueOverride(PdPaperSizeCatalogueOverride const&) = delete;
    PdPaperSizeCatalogueOverride& operator=(PdPaperSizeCatalogueOverride const&) = delete;

private:
    unsigned int m_nKind;
    std::vector<PdPaperSizeConstraint> m_list;
    PdPaperSizeConstraint const* m_pPrevious;
};

class PdMediaCatalogueOverride {
public:
    // An empty `forbidden` allows every medium.
    PdMediaCatalogueOverride(PdMediaDataConstraint_e kind,
                             std::vector<MediaDataConstraint> forbidden);
    ~PdMediaCatalogueOverride();
    PdMediaCatalogueOverride(PdMediaCatalogueOverride const&) = delete;
    PdMediaCatalogueOverride& operator=(PdMediaCatalogueOverride const&) = delete;

    MediaDataConstraint const* List() const {
        ++m_nReads;
        return m_list.data();
    }
    // How often a check has read the list.
    int Reads() const { return m_nReads; }

private:
    unsigned int m_nKind;
    std::vector<MediaDataConstraint> m_list;
    mutable int m_nReads = 0;
    PdMediaCatalogueOverride const* m_pPrevious;
};

// The list in force for `kind` by an override; null when there is none.
PdPaperSizeConstraint const* PdGetPaperSizeCatalogueOverride(unsigned int kind);
PdMediaCatalogueOverride const* PdGetMediaCatalogueOverride(unsigned int kind);
