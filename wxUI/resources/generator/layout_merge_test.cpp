#include "wxUI/resources/generator/layout_merge.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr char kHead[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.3.0.1\">";

std::string Fragment(const std::string& objects) {
    return std::string(kHead) + "\n  <!-- a comment -->\n" + objects + "\n</resource>\n";
}

TEST(LayoutMerge, ObjectsGoOnOneLineInTheGivenOrder) {
    const std::string first = Fragment(
        "  <object class=\"wxPanel\" name=\"First\">\n"
        "    <object class=\"wxBoxSizer\">\n      <orient>wxVERTICAL</orient>\n"
        "      <object class=\"sizeritem\">\n        <object class=\"wxStaticText\""
        " name=\"wxID_STATIC\">\n          <label>A &amp; B &lt;C&gt; \"q\"</label>\n"
        "        </object>\n      </object>\n    </object>\n  </object>");
    const std::string second = Fragment(
        "<object class=\"wxDialog\" name=\"Second\" subclass='Q&amp;\"'>"
        "<title>two\nlines\tand a tab</title><label> </label><size></size></object>");
    const PdLayoutFragment fragments[] = {{"Second", "wxDialog", second},
                                          {"First", "wxPanel", first}};
    EXPECT_EQ(PdMergeLayoutFragments(fragments),
              std::string(kHead) +
                  "<object class=\"wxDialog\" name=\"Second\" subclass=\"Q&amp;&quot;\">"
                  "<title>two&#10;lines&#9;and a tab</title><label> </label><size></size>"
                  "</object>"
                  "<object class=\"wxPanel\" name=\"First\"><object class=\"wxBoxSizer\">"
                  "<orient>wxVERTICAL</orient><object class=\"sizeritem\">"
                  "<object class=\"wxStaticText\" name=\"wxID_STATIC\">"
                  "<label>A &amp; B &lt;C&gt; &quot;q&quot;</label></object></object></object>"
                  "</object></resource>\n");
}

TEST(LayoutMerge, RefusesWhatIsNotOneObjectOfTheLayout) {
    const std::string object = "<object class=\"wxPanel\" name=\"P\"/>";
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"not XML", Fragment(object + "<unclosed>"), "P.xrc: mismatched tag"},
        {"empty", "", "P.xrc: no element found"},
        {"other root",
         "<?xml version=\"1.0\"?><resources xmlns=\"http://www.wxwidgets.org/wxxrc\""
         " version=\"2.3.0.1\">" +
             object + "</resources>",
         "P.xrc: the root must be `resource`"},
        {"no namespace", "<resource version=\"2.3.0.1\">" + object + "</resource>",
         "P.xrc: the root must be in the XRC namespace"},
        {"other version",
         "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">" + object +
             "</resource>",
         "P.xrc: the root must declare version 2.3.0.1"},
        {"no object", Fragment(""), "P.xrc: must hold exactly one object"},
        {"two objects", Fragment(object + object), "P.xrc: must hold exactly one object"},
        {"other name", Fragment("<object class=\"wxPanel\" name=\"Q\"/>"),
         "P.xrc: the object must be P of class wxPanel"},
        {"other class", Fragment("<object class=\"wxDialog\" name=\"P\"/>"),
         "P.xrc: the object must be P of class wxPanel"},
        {"text beside elements",
         Fragment("<object class=\"wxPanel\" name=\"P\">x<size>1,1</size></object>"),
         "P.xrc: text beside elements in <object>"},
        {"text in the root", Fragment(object + "stray"),
         "P.xrc: text beside elements in <resource>"},
    };
    for (const Case& c : cases) {
        const PdLayoutFragment fragment[] = {{"P", "wxPanel", c.text}};
        try {
            PdMergeLayoutFragments(fragment);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

}  // namespace
