// The title comment of a saved PostScript document.

#include <gtest/gtest.h>

#include "results/core/PostScriptTitle.h"

namespace {

struct Case {
    const char* name;
    const char* document;
    const char* title;
    const char* expected;
};

class PostScriptTitleTest : public testing::TestWithParam<Case> {};

TEST_P(PostScriptTitleTest, TitleCommentNamesTheGraph)
{
    // The title goes through wxString::FromUTF8 so that a case such as "Grüne Aue" reaches
    // WithPostScriptTitle as wide characters, and its result must come back with the same UTF-8
    // bytes as `expected`.
    EXPECT_EQ(WithPostScriptTitle(GetParam().document, wxString::FromUTF8(GetParam().title)), GetParam().expected);
}

// The cases pin the rules: only a title comment before %%EndComments is replaced, and a title in
// the body is left alone. When the header has none, a new title line goes directly after the first
// line. Line breaks in the title become blanks, and "\r\n" endings survive. The name lambda turns
// each `name` into the test's suffix, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, PostScriptTitleTest,
    testing::Values(
        Case{"ReplacesTheTemporaryName",
             "%!PS-Adobe-2.0 EPSF-2.0\n%%Title: /tmp/rivo-image-x1/image.eps\n%%Creator: gnuplot\n%%EndComments\n",
             "Creek", "%!PS-Adobe-2.0 EPSF-2.0\n%%Title: Creek\n%%Creator: gnuplot\n%%EndComments\n"},
        Case{"KeepsCarriageReturns", "%!PS-Adobe-2.0\r\n%%Title: old\r\n%%EndComments\r\n", "New",
             "%!PS-Adobe-2.0\r\n%%Title: New\r\n%%EndComments\r\n"},
        Case{"OnlyTheHeaderCounts", "%!PS\n%%EndComments\n%%Title: in the body\n", "Creek",
             "%!PS\n%%Title: Creek\n%%EndComments\n%%Title: in the body\n"},
        Case{"AddsAMissingComment", "%!PS-Adobe-2.0\n%%Creator: gnuplot\n", "Creek",
             "%!PS-Adobe-2.0\n%%Title: Creek\n%%Creator: gnuplot\n"},
        Case{"LineBreaksInTheTitleBecomeBlanks", "%!PS\n%%Title: x\n", "Two\nlines",
             "%!PS\n%%Title: Two lines\n"},
        Case{"WideCharactersStayUtf8", "%!PS\n%%Title: x\n", "Grüne Aue",
             "%!PS\n%%Title: Grüne Aue\n"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
