#pragma once
// A listener that runs a function whenever its setting's value is announced: lets a test act
// from inside a dispatch, as a control's listener would.

#include <functional>
#include <list>
#include <utility>

#include "app/listeners.h"

class PdOnValueListener final : public CoreDataListener {
public:
    explicit PdOnValueListener(std::function<void()> action) : m_action(std::move(action)) {}
    void GetTargetObjects(std::list<void const*>&) const override {}
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const&) override {
        if (flags.IsSet(kCoreDataValueChanged)) m_action();
    }

private:
    std::function<void()> m_action;
};
