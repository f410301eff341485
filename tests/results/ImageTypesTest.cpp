// The save dialog's image types: the filter the user reads and the extension each entry saves.

#include <gtest/gtest.h>
#include <wx/arrstr.h>

#include "results/ImageExport.h"

namespace {

TEST(ImageTypesTest, EachFilterEntrySavesTheExtensionItShows)
{
    EXPECT_EQ(ImageFilter(false), "Windows Bitmap (*.bmp)|*.bmp"
                                  "|Adobe Encapsulated PostScript (*.eps)|*.eps"
                                  "|CompuServe Graphics Interchange Format (*.gif)|*.gif"
                                  "|Joint Photographic Experts Group (*.jpg)|*.jpg"
                                  "|Portable Network Graphics (*.png)|*.png"
                                  "|Tagged Image File Format (*.tif)|*.tif");
    EXPECT_EQ(ImageFilter(true), ImageFilter(false) + "|Moving Pictures Experts Group (*.mpg)|*.mpg");

    // Entry i of the filter is a label and a pattern: its pattern names the extension saved for i.
    const wxArrayString parts = wxSplit(ImageFilter(true), '|', '\0');
    ASSERT_EQ(parts.size(), 14u);
    for (size_t entry = 0; entry < parts.size() / 2; ++entry)
        EXPECT_EQ("*" + FilterExtension(static_cast<int>(entry)), parts[2 * entry + 1]) << entry;
    EXPECT_EQ(FilterExtension(7), "");
    EXPECT_EQ(FilterExtension(-1), "");
}

}  // namespace
