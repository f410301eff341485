/*
 * Checks that RunGuardedAgainstUnitsErrors turns a units exception into exactly one logged error
 * and lets any other exception pass through.
 */
#include <gtest/gtest.h>
#include <stdexcept>
#include <wx/log.h>

#include "data/UnitsException.h"
#include "editor/ErrorReports.h"
#include "tests/editor/WxPrinting.h"

namespace {

// Keeps records at error level or more severe.
class Errors : public wxLog {
public:
    std::vector<wxString> messages;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Error)
            messages.push_back(message);
    }
};

TEST(UnitsGuard, ReportsAFailedConversionAndGoesOn)
{
    Errors errors;
    wxLog* previous = wxLog::SetActiveTarget(&errors);
    RunGuardedAgainstUnitsErrors([] { throw wxUnitsException("ft^3", "furlong"); });
    // Restored before asserting, since a failed ASSERT returns at once and would leave the
    // destroyed collector as the active log target.
    wxLog::SetActiveTarget(previous);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0],
              "A unit conversion error occurred while converting ft^3 to furlong.");
}

TEST(UnitsGuard, LetsOtherExceptionsThrough)
{
    EXPECT_THROW(RunGuardedAgainstUnitsErrors([] { throw std::runtime_error("other"); }),
                 std::runtime_error);
}

}  // namespace
