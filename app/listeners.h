#pragma once
// The listeners that the update dispatch and the language switch call. A listener names the
// objects (windows) it calls into or serves through GetTargetObjects; the application drops
// its registration when one of them is destroyed. Targets are opaque pointers: the GUI decides
// which types are windows by specialising PdIsListenerWindow, e.g.
//
//   template <typename T>
//   struct PdIsListenerWindow<T, std::enable_if_t<std::is_base_of_v<wxWindow, T>>>
//       : std::true_type {};
//
// Listeners are made on the heap and handed at once to a TvSharedPointer of their interface.

#include <list>
#include <type_traits>
#include <utility>

#include "app/update_flags.h"
#include "core/model/data_trait.h"
#include "util/shared_pointer.h"

class PrinterDriverApp;

class PrinterDriverFunctor {
public:
    virtual ~PrinterDriverFunctor() = default;
    // Appends the objects the listener calls into or serves.
    virtual void GetTargetObjects(std::list<void const*>& targets) const = 0;
    // False for null; else whether GetTargetObjects names the pointer.
    bool HasTargetObject(void const* object) const;
};

class CoreDataListener : public PrinterDriverFunctor {
public:
    // One bit of 1 to 2048; the option values with 16, 64, 256 and 1024, else empty.
    virtual void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values) = 0;
};

class SecondaryCoreDataListener : public PrinterDriverFunctor {
public:
    virtual void OnCoreDataUpdate(PdUpdateFlags flags) = 0;
};

class LocalizationListener : public PrinterDriverFunctor {
public:
    virtual void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId) = 0;
};

// Whether objects of type T are windows, which a listener reports as its targets.
template <typename T, typename = void>
struct PdIsListenerWindow : std::false_type {};

// The windows among a listener's target or bound data: a non-null pointer to a window type, or
// the windows of a pair. Types with windows inside may specialise this.
template <typename D, typename = void>
struct PdListenerTargets {
    static void Collect(D const& data, std::list<void const*>& targets) {
        if constexpr (std::is_pointer_v<D>) {
            using T = std::remove_cv_t<std::remove_pointer_t<D>>;
            if constexpr (PdIsListenerWindow<T>::value)
                if (data != nullptr) targets.push_back(data);
        }
    }
};

template <typename A, typename B>
struct PdListenerTargets<std::pair<A, B>> {
    static void Collect(std::pair<A, B> const& data, std::list<void const*>& targets) {
        PdListenerTargets<A>::Collect(data.first, targets);
        PdListenerTargets<B>::Collect(data.second, targets);
    }
};

// A free function, which may be null (the listener then does nothing).
template <typename L, typename F>
class PrinterDriverFunctorStatic : public L {
public:
    explicit PrinterDriverFunctorStatic(F function) : m_pFunction(function) {}
    void GetTargetObjects(std::list<void const*>&) const override {}

protected:
    F m_pFunction;
};

// A free function with one bound datum, kept as a copy.
template <typename L, typename F, typename D>
class PrinterDriverFunctorStaticData : public PrinterDriverFunctorStatic<L, F> {
public:
    PrinterDriverFunctorStaticData(F function, D const& data)
        : PrinterDriverFunctorStatic<L, F>(function), m_data(data) {}
    void GetTargetObjects(std::list<void const*>& targets) const override {
        PdListenerTargets<D>::Collect(m_data, targets);
    }

protected:
    D m_data;
};

template <typename F, typename D>
class CoreDataStaticListenerWithData final
    : public PrinterDriverFunctorStaticData<CoreDataListener, F, D> {
public:
    using PrinterDriverFunctorStaticData<CoreDataListener, F, D>::PrinterDriverFunctorStaticData;
    // The datum goes by reference to the listener's own copy.
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values) override {
        if (this->m_pFunction != nullptr) this->m_pFunction(flags, values, this->m_data);
    }
};

template <typename F, typename D>
class SecondaryCoreDataStaticListenerWithData final
    : public PrinterDriverFunctorStaticData<SecondaryCoreDataListener, F, D> {
public:
    using PrinterDriverFunctorStaticData<SecondaryCoreDataListener, F,
                                         D>::PrinterDriverFunctorStaticData;
    void OnCoreDataUpdate(PdUpdateFlags flags) override {
        if (this->m_pFunction != nullptr) this->m_pFunction(flags, this->m_data);
    }
};

template <typename F, typename D>
class LocalizationStaticListenerWithData final
    : public PrinterDriverFunctorStaticData<LocalizationListener, F, D> {
public:
    using PrinterDriverFunctorStaticData<LocalizationListener, F,
                                         D>::PrinterDriverFunctorStaticData;
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId) override {
        if (this->m_pFunction != nullptr) this->m_pFunction(app, textId, this->m_data);
    }
};

// A member function of a target object, which may be null (the listener then does nothing).
template <typename L, typename T, typename F>
class PrinterDriverFunctorMember : public L {
public:
    PrinterDriverFunctorMember(T* target, F function) : m_pTarget(target), m_pFunction(function) {}
    void GetTargetObjects(std::list<void const*>& targets) const override {
        PdListenerTargets<T*>::Collect(m_pTarget, targets);
    }

protected:
    template <typename... A>
    void Call(A&&... arguments) const {
        if (m_pTarget == nullptr || m_pFunction == nullptr) return;
        T* const target = m_pTarget;
        F const function = m_pFunction;
        (target->*function)(std::forward<A>(arguments)...);
    }
    T* m_pTarget;
    F m_pFunction;
};

// A member function with one bound datum, kept as a copy.
template <typename L, typename T, typename F, typename D>
class PrinterDriverFunctorMemberData : public PrinterDriverFunctorMember<L, T, F> {
public:
    PrinterDriverFunctorMemberData(T* target, F function, D const& data)
        : PrinterDriverFunctorMember<L, T, F>(target, function), m_data(data) {}
    void GetTargetObjects(std::list<void const*>& targets) const override {
        PrinterDriverFunctorMember<L, T, F>::GetTargetObjects(targets);
        PdListenerTargets<D>::Collect(m_data, targets);
    }

protected:
    D m_data;
};

template <typename T, typename F>
class CoreDataMemberListener final : public PrinterDriverFunctorMember<CoreDataListener, T, F> {
public:
    using PrinterDriverFunctorMember<CoreDataListener, T, F>::PrinterDriverFunctorMember;
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values) override {
        this->Call(flags, values);
    }
};

template <typename T, typename F, typename D>
class CoreDataMemberListenerWithData final
    : public PrinterDriverFunctorMemberData<CoreDataListener, T, F, D> {
public:
    using PrinterDriverFunctorMemberData<CoreDataListener, T, F, D>::PrinterDriverFunctorMemberData;
    void OnCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values) override {
        this->Call(flags, values, this->m_data);
    }
};

template <typename T, typename F>
class SecondaryCoreDataMemberListener final
    : public PrinterDriverFunctorMember<SecondaryCoreDataListener, T, F> {
public:
    using PrinterDriverFunctorMember<SecondaryCoreDataListener, T, F>::PrinterDriverFunctorMember;
    void OnCoreDataUpdate(PdUpdateFlags flags) override { this->Call(flags); }
};

template <typename T, typename F, typename D>
class SecondaryCoreDataMemberListenerWithData final
    : public PrinterDriverFunctorMemberData<SecondaryCoreDataListener, T, F, D> {
public:
    using PrinterDriverFunctorMemberData<SecondaryCoreDataListener, T, F,
                                         D>::PrinterDriverFunctorMemberData;
    void OnCoreDataUpdate(PdUpdateFlags flags) override { this->Call(flags, this->m_data); }
};

template <typename T, typename F>
class LocalizationMemberListener final
    : public PrinterDriverFunctorMember<LocalizationListener, T, F> {
public:
    using PrinterDriverFunctorMember<LocalizationListener, T, F>::PrinterDriverFunctorMember;
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId) override {
        this->Call(app, textId);
    }
};

// Lists of settings for a registration.
// Appends `setting` to `list` and returns the list.
std::list<PdDataTraitReference>& AppendTrait(std::list<PdDataTraitReference>& list,
                                             PdDataTraitReference const& setting);
// A copy of `list` with `setting` appended; `list` stays as it is.
std::list<PdDataTraitReference> CopyAndAppendTrait(std::list<PdDataTraitReference> const& list,
                                                   PdDataTraitReference const& setting);

// The application's own listeners: a function of the application's secondary listeners, and a
// member function for language changes.
using PdAppSecondaryFunction = void (*)(PdUpdateFlags, PrinterDriverApp*);
using PdAppLocalizationMember = void (PrinterDriverApp::*)(PrinterDriverApp*, unsigned long);
TvSharedPointer<SecondaryCoreDataListener> MakeSecondaryCoreDataStaticListener(
    PdAppSecondaryFunction function, PrinterDriverApp* const& app);
TvSharedPointer<LocalizationListener> MakeLocalizationMemberListener(
    PrinterDriverApp* app, PdAppLocalizationMember member);
