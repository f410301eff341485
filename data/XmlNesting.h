#pragma once

#include <string_view>

// TinyXML parses and frees elements recursively, so a document nested tens of thousands of
// levels deep overflows the stack. Rivo's own files nest five levels; anything deeper than this
// is refused before TinyXML sees it.
inline constexpr int kMaxXmlNesting = 256;

// The most elements TinyXML would have open at once while parsing `text` (up to its first zero
// byte), found without recursion. It follows TinyXML's own reading of markup: end tags, empty
// elements, comments, CDATA, declarations, other "<!" and "<?" markup, and quoted attribute values
// that may hold "<", ">" or "/>". Where TinyXML would stop at an error, the count may run higher,
// never lower.
int DeepestXmlNesting(std::string_view text);
