#pragma once
// The undo stack's entries and the undo values that the undo-step builder hands back: one
// class for every setting, driven by the member table.

#include <cstddef>
#include <list>
#include <memory>

#include "core/model/core_data_members.h"
#include "core/model/data_trait.h"

// Whether a member holds the same value in two records: numbers by value, byte blocks byte for
// byte, texts up to a common terminator. A text that fills its whole field without a terminator
// equals an identical copy.
bool PdIsMemberValueEqual(PdCoreDataMember const& member, PdCoreData const& left,
                          PdCoreData const& right);
// The same for the member's bytes as they lie anywhere.
bool PdIsMemberBytesEqual(PdCoreDataMember const& member, unsigned char const* left,
                          unsigned char const* right);

// The value one setting held just before the undo-step builder put it back.
class PdUndoDataFunctor {
public:
    // Keeps the reference to `setting`, a record's member described by `member`, and a copy
    // of its bytes.
    PdUndoDataFunctor(PdCoreDataMember const& member, PdDataTrait const& setting);
    virtual ~PdUndoDataFunctor() = default;
    PdUndoDataFunctor(PdUndoDataFunctor const&) = delete;
    PdUndoDataFunctor& operator=(PdUndoDataFunctor const&) = delete;

    // Whether `record` holds the kept value again.
    virtual bool IsValueEqual(PdCoreData const& record) const;

    PdDataTraitReference const& Trait() const { return m_trait; }
    PdCoreDataMember const& Member() const { return m_member; }

private:
    PdDataTraitReference m_trait;
    PdCoreDataMember const& m_member;
    std::unique_ptr<unsigned char[]> m_pSaved;
};

// The undo value of setting Dt, made from its member in the record being edited.
template <typename Dt>
class UndoDataFunctorEx final : public PdUndoDataFunctor {
public:
    explicit UndoDataFunctorEx(Dt const& setting)
        : PdUndoDataFunctor(PdGetCoreDataMember<Dt>(), setting) {}
};

struct PdUndoStep {
    PdDataTraitReference setting;  // the setting whose change opened the step
    PdCoreData snapshot;           // the record before the change
    unsigned long long nChangeCount = 0;
    int nMode = 0;
    std::list<PdDataTraitReference> changed;  // merged in by mode-1 changes at depth 1
};
