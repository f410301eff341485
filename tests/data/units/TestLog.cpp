// Starts wxWidgets once for the whole test program (the program folder lookup needs it) and
// turns wx asserts into test failures.

#include "tests/data/units/TestLog.h"

#include <gtest/gtest.h>
#include <wx/init.h>

namespace {

// Turns each failed wx assertion into a non-fatal failure of the running test, giving the
// condition, function, file and line. The test goes on instead of aborting.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE() << "wx assert " << cond.utf8_string() << " in " << func.utf8_string() << " ("
                  << file.utf8_string() << ":" << line << "): " << msg.utf8_string();
}

// Registered as a global environment, so SetUp runs once before the first test and TearDown once
// after the last.
class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(wxInitialize());
        wxSetAssertHandler(FailOnAssert);
    }
    void TearDown() override { wxUninitialize(); }
};

// Runs during static initialisation, before main starts the tests. Google Test takes ownership of
// the environment object.
[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

}  // namespace

// Becomes the active log target while it lives, keeping the previous target so the destructor can
// restore it.
ErrorLogCapture::ErrorLogCapture() : previous_(wxLog::SetActiveTarget(this)) {}

ErrorLogCapture::~ErrorLogCapture()
{
    wxLog::SetActiveTarget(previous_);
}

void ErrorLogCapture::DoLogRecord(wxLogLevel level, const wxString& message,
                                  const wxLogRecordInfo&)
{
    // Only error-level records are kept. Records of every other level are dropped and are not
    // passed on to the previous target.
    if (level == wxLOG_Error)
        Errors.push_back(message);
}
