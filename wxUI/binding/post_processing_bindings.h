#pragma once
// The bindings of the post-processing panel's 22 settings (date and time stamp, page numbering,
// set numbering): 16 choices, 3 check boxes and 3 spin controls, found in the panel's layout by
// name or made on another parent. The panel binds each feature id it is asked for with it.

#include <span>

#include "wxUI/binding/panel_base.h"

// The panel's feature ids in record order.
std::span<unsigned long const> PdPostProcessingFeatureIds();

// Binds the feature's control of the panel (or a new one on the other parent) to its setting;
// a default PanelControlData for an id the panel does not bind, without panel or without its
// control.
PanelControlData PdBindPostProcessingFeature(Base4Panels* panel, unsigned long featureId,
                                             wxWindow* otherParent);
