#pragma once
// Numbers from the text of an XML element of a printer web-service reply.

class wxXmlNode;

// The element's first child's content read as an unsigned decimal number (4294967295 beyond
// the range); `fallback` when the element is null, has no child or holds no number.
unsigned int XmlNodeValueAsUnsigned(wxXmlNode const* element, unsigned int const& fallback);
// The same, signed (2147483647 or -2147483648 beyond the range).
int XmlNodeValueAsInt(wxXmlNode const* element, int const& fallback);
