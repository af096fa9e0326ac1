#pragma once
// Reading the replies of the printer's SOAP web service with wxWidgets' XML classes. Names
// compare exactly as written in the reply, prefix included.

#include <string>
#include <string_view>

class wxXmlDocument;
class wxXmlNode;

// The deepest element nesting a reply may have; a deeper one is refused before parsing.
inline constexpr std::size_t kVorApiMaxXmlDepth = 64;

// Loads UTF-8 text into the document; false when it is not well-formed XML, nests deeper than
// kVorApiMaxXmlDepth, or declares an encoding other than UTF-8, US-ASCII and ISO-8859-1 (or is
// UTF-16 or UTF-32 text). Says nothing on failure.
[[nodiscard]] bool VorApiLoadDocument(std::string_view text, wxXmlDocument& document);
// The first element of that name in document order from start on, start included.
wxXmlNode* FindXmlElement(wxXmlNode const* start, std::string const& name);
// The "e:Body" child of the "e:Envelope" root, or null.
wxXmlNode* VorApiFindBody(std::string_view text, wxXmlDocument& document);
// The first child whose name contains the text, or null.
wxXmlNode* VorApiChildContaining(wxXmlNode const* parent, std::string_view part);
// The last child with exactly that name, or null.
wxXmlNode* VorApiLastChild(wxXmlNode const* parent, std::string const& name);
// The first child with exactly that name, or null.
wxXmlNode* VorApiFirstChild(wxXmlNode const* parent, std::string const& name);
// Whether the element has a first child (its text); the text is that child's content.
bool VorApiHasText(wxXmlNode const* element);
std::string VorApiText(wxXmlNode const* element);
// The reply's last "Result" holds an element whose text is "Ack" (any case).
bool VorApiResultIsAck(wxXmlNode const* reply);

// The text id of a result or fault text.
unsigned long VorApiResultToTextId(std::string const& text);
// 0 unrecognised, 1 None, 2 Device, 3 Server, 4 MiddleServer (any case).
int VorApiAuthTypeFromText(std::string const& text);
// 0 unrecognised, 1 None, 2 AccountPassword, 3 Password, 4 OnWithUserAuthentication.
int VorApiTrackTypeFromText(std::string const& text);

inline constexpr unsigned long kVorApiTextSuccess = 1479;
inline constexpr unsigned long kVorApiTextFailure = 1480;
