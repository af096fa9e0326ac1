/*
 * Runs one table of element texts through both the signed and the unsigned reader, then gives each
 * a null element.
 */
#include "device/xml_node_value.h"

#include <gtest/gtest.h>
#include <wx/xml/xml.h>

#include <climits>
#include <memory>

namespace {

// An element holding one text node, or no child for a null text.
std::unique_ptr<wxXmlNode> Element(char const* text) {
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Value");
    // The parent passed to the constructor adopts the new node and deletes it along with itself,
    // so the bare `new` needs no owner here.
    if (text != nullptr) new wxXmlNode(element.get(), wxXML_TEXT_NODE, wxEmptyString, text);
    return element;
}

TEST(XmlNodeValue, NumbersOrTheFallback) {
    struct Case {
        char const* text;
        int signedValue;
        unsigned int unsignedValue;
    };
    // Empty text still creates a child and so tests the conversion, while null text tests the
    // check for a missing child.
    for (Case const c : {
             // Read as unsigned, -5 must give the maximum and not 4294967291, which wrapping would
             // produce.
             Case{"-5", -5, 4294967295u},
             Case{"42", 42, 42},
             Case{" 17 apples", 17, 17},
             Case{"99999999999", INT_MAX, 4294967295u},
             Case{"-99999999999", INT_MIN, 4294967295u},
             Case{"not a number", 11, 11},
             Case{"", 11, 11},
             Case{nullptr, 11, 11},
         }) {
        std::unique_ptr<wxXmlNode> const element = Element(c.text);
        EXPECT_EQ(XmlNodeValueAsInt(element.get(), 11), c.signedValue)
            << (c.text ? c.text : "none");
        EXPECT_EQ(XmlNodeValueAsUnsigned(element.get(), 11u), c.unsignedValue)
            << (c.text ? c.text : "none");
    }
    EXPECT_EQ(XmlNodeValueAsInt(nullptr, 3), 3);
    EXPECT_EQ(XmlNodeValueAsUnsigned(nullptr, 3u), 3u);
}

}  // namespace
