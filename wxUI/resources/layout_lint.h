#pragma once
// The layout lint: the rules every layout document of the program keeps, checked by the tests of
// the layouts as they replace their stand-ins.

#include <string>
#include <vector>

// The sizers by what the toolkit checks of their items' flags.
enum class PdSizerKind_e { kVerticalBox, kHorizontalBox, kGrid, kGridBag };

// Whether wxWidgets 3.2 asserts on an item with these wxSizerFlags bits in such a sizer: two
// alignments along one axis, an alignment along a box sizer's own direction (but the centre of
// both axes), an alignment across it together with wxEXPAND unless wxSHAPED, and wxEXPAND with
// an alignment on both axes in a grid. The toolkit ignores such flags anyway: leave them out.
bool PdSizerFlagsAssert(PdSizerKind_e kind, int flags);

// One message per fault of the document's text, none for a sound one: it parses; its root is
// `resource` in the XRC namespace, version "2.3.0.1"; it holds the top-level objects of
// layout_objects.def in that order and class; every name within an object is a standard id or
// one of the object's panel keys, a type code and a name joined by "_", and no such name comes
// twice in the object; every `subclass` is a class registered by that name; every picture a
// layout names is a picture of the "DD" bundle; no sizer item has flags the toolkit asserts on or
// does not know.
std::vector<std::string> PdLintLayoutDocument(const std::string& document);
