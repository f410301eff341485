/*
 * Checks how ContextHelpTopic picks a help topic from a field label and a page number. A known
 * field label wins over the page, and labels are matched case-sensitively. With neither a page nor
 * a field, the result is the contents; an unknown field with no page gives nothing.
 */
#include <gtest/gtest.h>

#include "editor/ContextHelp.h"
#include "tests/editor/WxPrinting.h"

namespace {

// The name becomes the test's name suffix, so it must be unique and a valid identifier.
struct HelpCase {
    const char* name;
    wxString field;
    int page;
    HelpTopic::Kind show;
    wxString anchor;
};

class ContextHelpTest : public testing::TestWithParam<HelpCase> {};

TEST_P(ContextHelpTest, ChoosesTopic)
{
    const HelpCase& c = GetParam();
    const HelpTopic topic = ContextHelpTopic(c.field, c.page);
    EXPECT_EQ(topic.Show, c.show);
    EXPECT_EQ(topic.Anchor, c.anchor);
}

using K = HelpTopic::Kind;

INSTANTIATE_TEST_SUITE_P(
    HelpTopics, ContextHelpTest,
    testing::Values(HelpCase{"FieldWins", "Wind Speed", 2, K::Anchor, "doc7.htm#Wind"},
                    HelpCase{"ConstituentField", "Henry's Law Constant", 0, K::Anchor,
                             "doc9.htm#hlc"},
                    HelpCase{"LabelComparedExactly", "wind speed", 0, K::Anchor, "doc7.htm#model"},
                    HelpCase{"SedimentationPage", "", 3, K::Anchor, "doc10.htm#velocity"},
                    HelpCase{"LoadingPage", "", 4, K::Anchor, "doc11.htm#flux"},
                    HelpCase{"NoPageNoField", "", -1, K::Contents, ""},
                    HelpCase{"NoPageUnknownField", "Colour", -1, K::Nothing, ""}),
    [](const testing::TestParamInfo<HelpCase>& info) { return info.param.name; });

}  // namespace
