#pragma once
// The bits of an update notification, of a setting's last-change state and of the launch.

#include "util/flag_set.h"

enum CoreDataUpdateFlags_e : unsigned int {
    kCoreDataNoUpdate = 0,
    kCoreDataValueChanged = 1,
    kCoreDataOptionsDisabled = 16,
    kCoreDataDisabled = 32,
    kCoreDataOptionsEnabled = 64,
    kCoreDataEnabled = 128,
    kCoreDataOptionsShown = 256,
    kCoreDataShown = 512,
    kCoreDataOptionsHidden = 1024,
    kCoreDataHidden = 2048,
    kCoreDataFullRefresh = 4096,  // the record changed as a whole
    kCoreDataRefreshOnly = 8192,  // lists behind settings were rebuilt, or a control was bound
};
using PdUpdateFlags = TvFlagSet<CoreDataUpdateFlags_e, 0>;

// How a setting took part in the user's last action.
enum FeatureStateFlags_e : unsigned int {
    kFeatureStateNone = 0,
    kFeatureStateDirect = 1,
    kFeatureStateConsequence = 2,
    kFeatureStateMerged = 4,
    kFeatureStateExtra = 8,
};
using PdFeatureState = TvFlagSet<FeatureStateFlags_e, 0>;

enum PdLaunchFlags_e : unsigned int {
    kLaunchNone = 0,
    kLaunchReadOnly = 1,
    kLaunchVask = 2,      // a plug-in host's call is being served
    kLaunchNoDevice = 4,  // start-up asks the printer nothing
};
using PdLaunchFlags = TvFlagSet<PdLaunchFlags_e, 0>;

// 0 a new user action (a new undo step), 1 part of the current action, 2 applied to the record
// and to every undo snapshot without an undo step.
enum class PdSetMode_e : int { NewAction = 0, SameAction = 1, Everywhere = 2 };

// How a whole record is taken over: with kMergeCoreDataAll every setting is copied, otherwise
// the settings that belong to the starter (print dialog or plug-in host) keep their values.
enum MergeCoreDataFlags_e : unsigned int {
    kMergeCoreDataKeepLocked = 0,
    kMergeCoreDataAll = 1,
};
using PdMergeCoreDataFlags = TvFlagSet<MergeCoreDataFlags_e, 0>;
