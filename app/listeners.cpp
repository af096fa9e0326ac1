/*
 * Holds the non-template part of the listeners: the target lookup, the helpers that build setting
 * lists, and the factories for the application's own listeners.
 */
#include "app/listeners.h"

#include <algorithm>

#include "app/printer_driver_app.h"

// Asks the listener for its targets anew on each call, so the answer follows its current data.
bool PrinterDriverFunctor::HasTargetObject(void const* object) const {
    if (object == nullptr) return false;
    std::list<void const*> targets;
    GetTargetObjects(targets);
    return std::find(targets.begin(), targets.end(), object) != targets.end();
}

std::list<PdDataTraitReference>& AppendTrait(std::list<PdDataTraitReference>& list,
                                             PdDataTraitReference const& setting) {
    list.push_back(setting);
    return list;
}

std::list<PdDataTraitReference> CopyAndAppendTrait(std::list<PdDataTraitReference> const& list,
                                                   PdDataTraitReference const& setting) {
    std::list<PdDataTraitReference> copy = list;
    // AppendTrait returns a reference to the local list; the return by value copies it before the
    // local ends.
    return AppendTrait(copy, setting);
}

// The listener keeps its own copy of the pointer, so the variable behind `app` may change or end
// afterwards. The application itself is not owned.
TvSharedPointer<SecondaryCoreDataListener> MakeSecondaryCoreDataStaticListener(
    PdAppSecondaryFunction function, PrinterDriverApp* const& app) {
    using Listener =
        SecondaryCoreDataStaticListenerWithData<PdAppSecondaryFunction, PrinterDriverApp*>;
    return TvSharedPointer<SecondaryCoreDataListener>(new Listener(function, app));
}

// The listener does nothing when called if either the application or the member is null.
TvSharedPointer<LocalizationListener> MakeLocalizationMemberListener(
    PrinterDriverApp* app, PdAppLocalizationMember member) {
    using Listener = LocalizationMemberListener<PrinterDriverApp, PdAppLocalizationMember>;
    return TvSharedPointer<LocalizationListener>(new Listener(app, member));
}
