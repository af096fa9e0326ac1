#include "wxUI/resources/generator/layout_merge.h"

#include <expat.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Element {
    std::string startTag;
    std::string name;
    std::string text;
    bool hasChildren = false;
};

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Serialises the children of a fragment's root; the root itself is only checked.
class FragmentReader {
public:
    explicit FragmentReader(const PdLayoutFragment& fragment) : m_fragment(fragment) {}

    std::string Read() {
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
            XML_ParserCreate("UTF-8"), &XML_ParserFree);
        if (!parser) Fail("out of memory");
        XML_SetUserData(parser.get(), this);
        XML_SetElementHandler(parser.get(), &FragmentReader::OnStart, &FragmentReader::OnEnd);
        XML_SetCharacterDataHandler(parser.get(), &FragmentReader::OnText);
        const auto status = XML_Parse(parser.get(), m_fragment.text.data(),
                                      static_cast<int>(m_fragment.text.size()), XML_TRUE);
        if (status != XML_STATUS_OK) {
            Fail(std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
                 std::to_string(XML_GetCurrentLineNumber(parser.get())));
        }
        if (!m_error.empty()) Fail(m_error);
        if (m_objects != 1) Fail("must hold exactly one object");
        return m_out;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const {
        throw std::runtime_error(std::string(m_fragment.name) + ".xrc: " + message);
    }

    void Error(const std::string& message) {
        if (m_error.empty()) m_error = message;
    }

    static std::string Attribute(const XML_Char** attributes, std::string_view name) {
        for (int i = 0; attributes[i]; i += 2) {
            if (name == attributes[i]) return attributes[i + 1];
        }
        return {};
    }

    void CheckRoot(std::string_view name, const XML_Char** attributes) {
        if (name != "resource") return Error("the root must be `resource`");
        if (Attribute(attributes, "xmlns") != kPdXrcNamespace) {
            return Error("the root must be in the XRC namespace");
        }
        if (Attribute(attributes, "version") != kPdXrcVersion) {
            Error("the root must declare version " + std::string(kPdXrcVersion));
        }
    }

    void CheckObject(std::string_view name, const XML_Char** attributes) {
        ++m_objects;
        if (name != "object" || Attribute(attributes, "name") != m_fragment.name ||
            Attribute(attributes, "class") != m_fragment.className) {
            Error("the object must be " + std::string(m_fragment.name) + " of class " +
                  std::string(m_fragment.className));
        }
    }

    void Start(const XML_Char* name, const XML_Char** attributes) {
        if (m_stack.empty() && !m_rootSeen) {
            m_rootSeen = true;
            CheckRoot(name, attributes);
            m_stack.push_back({});
            return;
        }
        if (m_stack.size() == 1) CheckObject(name, attributes);
        Element& parent = m_stack.back();
        if (!IsBlank(parent.text)) Error("text beside elements in <" + parent.name + ">");
        parent.text.clear();
        if (!parent.hasChildren) {
            parent.hasChildren = true;
            m_out += parent.startTag;
        }
        Element element;
        element.name = name;
        element.startTag = "<" + element.name;
        for (int i = 0; attributes[i]; i += 2) {
            element.startTag +=
                std::string(" ") + attributes[i] + "=\"" + PdEscapeXml(attributes[i + 1]) + "\"";
        }
        element.startTag += ">";
        m_stack.push_back(std::move(element));
    }

    void End() {
        Element element = std::move(m_stack.back());
        m_stack.pop_back();
        if (m_stack.empty()) {
            if (!IsBlank(element.text)) Error("text beside elements in <resource>");
            return;
        }
        if (element.hasChildren) {
            if (!IsBlank(element.text)) Error("text beside elements in <" + element.name + ">");
        } else {
            m_out += element.startTag + PdEscapeXml(element.text);
        }
        m_out += "</" + element.name + ">";
    }

    static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<FragmentReader*>(self)->Start(name, attributes);
    }
    static void XMLCALL OnEnd(void* self, const XML_Char*) {
        static_cast<FragmentReader*>(self)->End();
    }
    static void XMLCALL OnText(void* self, const XML_Char* text, int length) {
        auto* reader = static_cast<FragmentReader*>(self);
        if (!reader->m_stack.empty()) {
            reader->m_stack.back().text.append(text, static_cast<std::size_t>(length));
        }
    }

    const PdLayoutFragment& m_fragment;
    std::vector<Element> m_stack;
    std::string m_out;
    std::string m_error;
    bool m_rootSeen = false;
    int m_objects = 0;
};

}  // namespace

std::string PdEscapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            case '\t':
                out += "&#9;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string PdMergeLayoutFragments(std::span<const PdLayoutFragment> fragments) {
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource xmlns=\"";
    document += kPdXrcNamespace;
    document += "\" version=\"";
    document += kPdXrcVersion;
    document += "\">";
    for (const PdLayoutFragment& fragment : fragments) document += FragmentReader(fragment).Read();
    document += "</resource>\n";
    return document;
}
