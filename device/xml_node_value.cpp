/*
 * Turns the content of an XML element's first child into a number through one template that the
 * signed and unsigned entry points share.
 */
#include "device/xml_node_value.h"

#include "util/string_convert.h"

#include <wx/xml/xml.h>

#include <string>

namespace {

template <typename T>
T ValueOf(wxXmlNode const* element, T const& fallback) {
    if (element == nullptr || element->GetChildren() == nullptr) return fallback;
    std::string const text(element->GetChildren()->GetContent().utf8_str());
    T value = fallback;
    // The conversion's result decides, so a failed one yields the fallback whatever it left in
    // `value`.
    return TvConvertFromString(text, value) ? value : fallback;
}

}  // namespace

unsigned int XmlNodeValueAsUnsigned(wxXmlNode const* element, unsigned int const& fallback) {
    return ValueOf(element, fallback);
}

int XmlNodeValueAsInt(wxXmlNode const* element, int const& fallback) {
    return ValueOf(element, fallback);
}
