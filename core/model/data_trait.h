#pragma once
// Identity of one setting: the address of its member inside one record object.

#include <list>

// The empty base of every setting type. Two traits are equal when they are the same object.
class PdDataTrait {
public:
    bool operator==(PdDataTrait const& other) const { return this == &other; }
    bool operator!=(PdDataTrait const& other) const { return this != &other; }
};

// The trait whose address means "no setting".
extern PdDataTrait const gc_invalidDataTrait;

// One setting of one record object, held by address and copied by value.
class PdDataTraitReference {
public:
    PdDataTraitReference(PdDataTrait const& trait) : m_pTrait(&trait) {}

    bool Valid() const { return m_pTrait != &gc_invalidDataTrait; }
    PdDataTrait const& Trait() const { return *m_pTrait; }
    bool operator==(PdDataTraitReference const& other) const {
        return *m_pTrait == *other.m_pTrait;
    }

private:
    PdDataTrait const* m_pTrait;
};

// True when the list names the very member `trait`; never for gc_invalidDataTrait.
bool PdIsTraitInTraits(std::list<PdDataTraitReference> const& list, PdDataTrait const& trait);
