// Entry point of the GUI test programs: wxWidgets runs under Xvfb without a main loop; tests
// pump events themselves. Listing tests needs no display, so discovery works anywhere.
#include <clocale>
#include <cstring>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion in " << func.utf8_str() << ": "
                                          << cond.utf8_str() << " " << msg.utf8_str();
}

bool ListingOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool listingOnly = ListingOnly(argc, argv);  // InitGoogleTest removes the flag
    testing::InitGoogleTest(&argc, argv);
    if (listingOnly)
        return RUN_ALL_TESTS();

    std::setlocale(LC_CTYPE, "C.UTF-8");
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot initialise wxWidgets (no display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
