#pragma once
// Merging the layout fragments (wxUI/resources/layouts) into the one-line layout document.

#include <span>
#include <string>
#include <string_view>

#include "wxUI/resources/xrc_format.h"

struct PdLayoutFragment {
    std::string_view name;       // the object it must hold
    std::string_view className;  // and that object's class
    std::string_view text;       // the fragment file
};

// The document: the XML declaration, a line break, the root `resource` in the XRC namespace with
// the fragments' objects in the given order on one line, a final line break. Each fragment is
// an XRC file whose root is `resource` in that namespace and version holding exactly the one
// named object. Whitespace between elements and comments are dropped; texts and attributes are
// kept (line breaks and tabs as character references). Throws std::runtime_error naming the
// fragment on malformed XML or any other content.
std::string PdMergeLayoutFragments(std::span<const PdLayoutFragment> fragments);

// Text escaped for XML content or an attribute value, on one line.
std::string PdEscapeXml(std::string_view text);
