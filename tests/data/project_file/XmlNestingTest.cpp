// The nesting count that guards TinyXML against documents too deep to parse, checked against
// the trees TinyXML itself builds from the same text.

#include <gtest/gtest.h>
#include <string>
#include <tinyxml.h>

#include "data/XmlNesting.h"
#include "tests/fuzz/XmlTreeDepth.h"

namespace {

// One document text and the deepest element nesting DeepestXmlNesting must report for it; the
// label becomes the test's name.
struct NestingCase {
    const char* label;
    std::string text;
    int depth;
};

// Depths are counted by hand. In project_layout, Rivo, Constituents, Constituent, ConstituentFlux
// and Flux nest five deep. "<a><b><c" counts all three open tags even though none of them closes.
const NestingCase kCases[] = {
    {"project_layout", "<Rivo><Constituents><Constituent><ConstituentFlux><Flux>0,1</Flux>"
                       "</ConstituentFlux></Constituent></Constituents></Rivo>", 5},
    {"siblings_do_not_add", "<a><b></b><b/><b>t</b></a>", 2},
    {"empty_element_closes_itself", "<a><b/><c/></a>", 2},
    {"end_tags_in_a_comment", "<a><!-- </a></a> <b><c> --><d/></a>", 2},
    {"start_tags_in_cdata", "<a><![CDATA[<b><c><d>]]></a>", 1},
    {"greater_than_in_a_quoted_value", "<a x='>'><b y=\">\"/></a>", 2},
    {"empty_close_in_a_quoted_value", "<a x=\"/>\"><b><c/></b></a>", 3},
    {"declaration_with_quoted_version", "<a><?xml version='>' ?><b/></a>", 2},
    {"doctype_is_skipped_to_its_end", "<!DOCTYPE a><a><b/></a>", 2},
    {"stray_end_tags_at_the_top", "</a></a><a><b></b></a>", 2},
    {"blank_after_lt_is_not_a_tag", "<a>< b><c/></a>", 2},
    {"underscore_and_8_bit_names", "<a><_x><\xC3\xA9y/></_x></a>", 3},
    {"unclosed_tags_count", "<a><b><c", 3},
    {"nothing_after_a_zero_byte", std::string("<a>\0<b><c>", 10), 1},
    {"text_only", "no markup at all", 0},
};

class XmlNesting : public ::testing::TestWithParam<NestingCase> {};

TEST_P(XmlNesting, CountsWhatTinyXmlBuilds)
{
    const NestingCase& c = GetParam();
    // The count must match exactly, while the tree TinyXML builds from the same text need only be
    // no deeper. For the zero-byte case, c_str() ends TinyXML's input at that byte.
    EXPECT_EQ(DeepestXmlNesting(c.text), c.depth);
    TiXmlDocument document;
    document.Parse(c.text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    EXPECT_LE(XmlTreeDepth(document), DeepestXmlNesting(c.text));
}

// gtest needs each generated name to be unique and made only of letters, digits and underscores,
// which every label keeps.
INSTANTIATE_TEST_SUITE_P(Documents, XmlNesting, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
