#pragma once
// The top-level objects of the layout document (layout_objects.def), in document order. Plain
// C++: the build's resource generator and the layout lint share it.

#include <span>

struct PdLayoutObject {
    const char* name;
    const char* className;
    const char* panelKeys;  // separated by one space
};

std::span<const PdLayoutObject> PdLayoutObjects();
