#pragma once
// The binding of a control to one setting. A binding makes two listeners: one that the
// application calls with the setting's updates (value, enabled, shown, option values) and one
// that the control's user events reach through its ordered handlers, in front of every handler
// bound before. Both name the control as their target, so the application drops them when it
// goes; the event listener goes with the control's handlers.
//
// A bound control derives from its in-house control first and from PdCcBindableEx of itself
// second, and reports its destruction from its own destructor, before any of its parts goes.

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <list>
#include <type_traits>

#include "app/listeners.h"
#include "util/shared_pointer.h"
#include "wxUI/binding/bound_setting.h"
#include "wxUI/controls/ordered_handlers.h"

class PrinterDriverApp;

// Windows are the targets of listeners, by their wxWindow address.
template <typename T>
struct PdListenerTargets<T*, std::enable_if_t<std::is_base_of_v<wxWindow, T>>> {
    static void Collect(T* window, std::list<void const*>& targets) {
        if (window != nullptr) targets.push_back(static_cast<wxWindow const*>(window));
    }
};

// The data that listeners carry, and the windows it names.
class PrinterDriverFunctorData {
public:
    virtual ~PrinterDriverFunctorData() = default;
    virtual void GetTargetObjects(std::list<void const*>& targets) const = 0;
};

class BindablePrivateData : public PrinterDriverFunctorData {
public:
    explicit BindablePrivateData(PrinterDriverApp* app) : m_pApp(app) {}
    PrinterDriverApp* GetApp() const { return m_pApp; }

private:
    PrinterDriverApp* m_pApp;
};

// One binding: the application (null: inert), the bound control and its setting.
class BindablePrivateDataEx : public BindablePrivateData {
public:
    BindablePrivateDataEx(PrinterDriverApp* app, wxWindow* control, PdBoundSetting const& setting)
        : BindablePrivateData(app), m_pControl(control), m_setting(setting) {}
    wxWindow* GetControl() const { return m_pControl; }
    PdBoundSetting const& GetSetting() const { return m_setting; }
    void GetTargetObjects(std::list<void const*>& targets) const override {
        if (m_pControl != nullptr) targets.push_back(m_pControl);
    }

private:
    wxWindow* m_pControl;
    PdBoundSetting m_setting;
};

template <typename D>
struct PdListenerTargets<D, std::enable_if_t<std::is_base_of_v<PrinterDriverFunctorData, D>>> {
    static void Collect(D const& data, std::list<void const*>& targets) {
        data.GetTargetObjects(targets);
    }
};

class PdCcBindable {
public:
    // Where a control's user events go.
    class EventListener {
    public:
        virtual ~EventListener() = default;
        virtual void OnEvent(wxEvent& event) = 0;
    };

    // A member of the control with the binding's data.
    template <typename C>
    class ConnectAllEventsFunctorWithData final : public EventListener {
    public:
        using Member_t = void (C::*)(wxEvent&, BindablePrivateDataEx*);
        ConnectAllEventsFunctorWithData(C* control, Member_t member,
                                        TvSharedPointer<BindablePrivateDataEx> const& data)
            : m_pControl(control), m_pMember(member), m_data(data) {}
        void OnEvent(wxEvent& event) override {
            if (m_pControl != nullptr && m_pMember != nullptr)
                (m_pControl->*m_pMember)(event, m_data.Get());
        }

    private:
        C* m_pControl;
        Member_t m_pMember;
        TvSharedPointer<BindablePrivateDataEx> m_data;
    };

    // A member of another object (a panel) that hears the control's events itself.
    template <typename T>
    class ConnectAllEventsFunctorWithoutData final : public EventListener {
    public:
        using Member_t = void (T::*)(wxEvent&);
        ConnectAllEventsFunctorWithoutData(T* target, Member_t member)
            : m_pTarget(target), m_pMember(member) {}
        void OnEvent(wxEvent& event) override {
            if (m_pTarget != nullptr && m_pMember != nullptr) (m_pTarget->*m_pMember)(event);
        }

    private:
        T* m_pTarget;
        Member_t m_pMember;
    };

    // The ordered handler that hands an event to a listener.
    class EventListenerToWxEventHandlerWrapper {
    public:
        explicit EventListenerToWxEventHandlerWrapper(
            TvSharedPointer<EventListener> const& listener)
            : m_listener(listener) {}
        void operator()(wxEvent& event) const {
            if (m_listener.Get() != nullptr) m_listener->OnEvent(event);
        }

    private:
        TvSharedPointer<EventListener> m_listener;
    };

    PdCcBindable() = default;
    PdCcBindable(PdCcBindable const&) = delete;
    PdCcBindable& operator=(PdCcBindable const&) = delete;
    virtual ~PdCcBindable() = default;

    // Connects the listener to each kind of user event of the control.
    virtual void BindAllEvents(TvSharedPointer<EventListener> const& listener) = 0;
    // The same behind every handler the control has, so that the listener sees the change the
    // control's own binding applied.
    void BindAllEventsBehind(TvSharedPointer<EventListener> const& listener) {
        m_bBehind = true;
        BindAllEvents(listener);
        m_bBehind = false;
    }
    // The one reading of a setting's update word (one word per call, combined words change
    // nothing): the record's value, the whole control's enabled and shown state and its option
    // values, each handed to the step below that a control class may replace. Nothing without
    // application or on a control on its way.
    void OnBoundCoreDataUpdate(PdUpdateFlags flags, std::list<unsigned long> const& values,
                               BindablePrivateDataEx const& data);
    // Registers the core-data listener for the setting when there is an application, then
    // connects the event listener; either may be empty.
    void Bind(PrinterDriverApp* app, PdDataTrait const& setting,
              TvSharedPointer<CoreDataListener> const& coreDataListener,
              TvSharedPointer<EventListener> const& eventListener);

protected:
    // What the option-value words act on: nothing (a count, a password), the whole control's
    // enabled state only (a check box, whose value 1 is the box), the whole control (a text) or
    // the single values listed (a choice, a radio button).
    enum class OptionWords : unsigned char { kIgnored, kEnableWhole, kWhole, kPerValue };
    virtual OptionWords GetOptionWords() const { return OptionWords::kIgnored; }
    // Draws the record's value; nothing by default.
    virtual void ShowBoundValue(PrinterDriverApp& app, PdBoundSetting const& setting);
    // The whole control; by default the window alone.
    virtual void EnableBound(wxWindow& control, PrinterDriverApp& app,
                             PdBoundSetting const& setting, bool enable);
    // The whole control; by default the window and its label, laid out again when that changed.
    virtual void ShowBound(wxWindow& control, bool show);
    // The label that shows and hides with the control; none by default.
    virtual wxWindow* GetBoundLabel() const { return nullptr; }
    // The listed option values, for OptionWords::kPerValue.
    virtual void EnableBoundValues(std::list<unsigned long> const& values, bool enable);
    virtual void ShowBoundValues(std::list<unsigned long> const& values, bool show);

    // Set while BindAllEventsBehind connects.
    bool m_bBehind = false;
};

// The mix-in of control class C, which implements BindAllEvents.
template <typename C>
class PdCcBindableEx : public PdCcBindable {
public:
    // Hands the control's events of the type to the listener, at the given end of the control's
    // ordered handlers; nothing for an empty listener or a mix-in of another control.
    void ConnectEvent(wxEventType type, TvSharedPointer<EventListener> const& listener,
                      TvCcOrderedHandlers::Placement placement) {
        if (listener.Get() == nullptr) return;
        C* const control = dynamic_cast<C*>(this);
        if (control == nullptr) return;
        TvCcOrderedHandlers::Add(*control, type, EventListenerToWxEventHandlerWrapper(listener),
                                 m_bBehind ? TvCcOrderedHandlers::kBack : placement);
    }
};

template <typename C>
TvSharedPointer<PdCcBindable::EventListener> MakeConnectAllEventsFunctorWithData(
    C* control, void (C::*member)(wxEvent&, BindablePrivateDataEx*),
    TvSharedPointer<BindablePrivateDataEx> const& data) {
    return TvSharedPointer<PdCcBindable::EventListener>(
        new PdCcBindable::ConnectAllEventsFunctorWithData<C>(control, member, data));
}

template <typename C>
using PdBoundUpdateMember_t = void (C::*)(PdUpdateFlags, std::list<unsigned long> const&,
                                          BindablePrivateDataEx const&);

template <typename C>
TvSharedPointer<CoreDataListener> MakeCoreDataMemberListenerWithData(
    C* control, PdBoundUpdateMember_t<C> member, BindablePrivateDataEx const& data) {
    return TvSharedPointer<CoreDataListener>(
        new CoreDataMemberListenerWithData<C, PdBoundUpdateMember_t<C>, BindablePrivateDataEx>(
            control, member, data));
}

// The shared steps of BindToSetting after the control showed the setting: the two listeners
// with their data, made and bound. Updates go to `onUpdate`, or to the bindable base's reading.
template <typename C>
void PdBindControl(C* control, PrinterDriverApp* app, PdBoundSetting const& setting,
                   void (C::*onEvent)(wxEvent&, BindablePrivateDataEx*),
                   PdBoundUpdateMember_t<C> onUpdate = nullptr) {
    TvSharedPointer<BindablePrivateDataEx> const eventData(
        new BindablePrivateDataEx(app, control, setting));
    BindablePrivateDataEx const updateData(app, control, setting);
    PdCcBindable& bindable = *control;
    bindable.Bind(app, app != nullptr ? setting.Trait(*app) : gc_invalidDataTrait,
                  onUpdate != nullptr
                      ? MakeCoreDataMemberListenerWithData(control, onUpdate, updateData)
                      : MakeCoreDataMemberListenerWithData(
                            &bindable, &PdCcBindable::OnBoundCoreDataUpdate, updateData),
                  MakeConnectAllEventsFunctorWithData(control, onEvent, eventData));
}

// The application a binding may act through: none for an inert binding or a window on its way.
PrinterDriverApp* PdBoundApp(BindablePrivateDataEx const* data);

// After a control's own event set its setting: `show` draws the record's value again, since the
// rules may have kept, moved or refused the value, and a refusal for the installed options is
// announced to no listener. False when the control went during the set.
template <typename Show>
bool PdShowRecordAfterSet(wxWeakRef<wxWindow> const& control, BindablePrivateDataEx const* data,
                          Show show) {
    if (control.get() == nullptr) return false;
    if (PrinterDriverApp* const app = PdBoundApp(data)) show(*app);
    return true;
}

// The setting's enumerated definition; one without options for another kind of setting.
PdEnumFeature const& PdBoundEnumFeature(PdBoundSetting const& setting);

// Shows or hides a bound control and its label, laying both out again when that changed; true
// when it did.
bool PdShowBoundControl(wxWindow* control, wxWindow* label, bool show);

// A member of a control called with each language change and a datum of its own (an option
// value).
template <typename T, typename F, typename D>
class LocalizationMemberListenerWithData final
    : public PrinterDriverFunctorMemberData<LocalizationListener, T, F, D> {
public:
    using PrinterDriverFunctorMemberData<LocalizationListener, T, F,
                                         D>::PrinterDriverFunctorMemberData;
    void OnLocalizationChange(PrinterDriverApp* app, unsigned long textId) override {
        this->Call(app, textId, this->m_data);
    }
};
