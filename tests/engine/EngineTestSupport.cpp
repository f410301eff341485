/*
 * Shared fixtures for the engine tests. A global environment starts the wxWidgets base library
 * once for the whole program. Each EngineTest runs inside its own temporary folder, which holds a
 * small unit-conversion table. Helpers build a project, build a settings store from key=value
 * lines, filter the progress texts of a run and capture error-level log lines. SetUp must run
 * before anything reads halvconv.csv from the current folder.
 */
#include "tests/engine/EngineTestSupport.h"

#include <filesystem>
#include <unistd.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/sstream.h>

#include "tests/support/Files.h"
#include "verify/TracerReach.h"

namespace {

// wxWidgets' base library, initialised once for the whole test program.
class WxBaseEnvironment : public ::testing::Environment {
public:
    void SetUp() override { wxInitialize(); }
    void TearDown() override { wxUninitialize(); }
};
::testing::Environment* const wxBaseEnvironment = ::testing::AddGlobalTestEnvironment(new WxBaseEnvironment);

// SetUp writes these rows to halvconv.csv. Each row reads FromUnit, Factor, ToUnit; for example,
// one yr is 365.25 day.
const char* const kConversionTable =
    "FromUnit,Factor,ToUnit\n"
    "# rows the engine tests reach\n"
    "yr,365.25,day\n"
    "day,24,hr\n"
    "day,86400,s\n"
    "yr,31557600,s\n"
    "km,1000,m\n"
    "cm,0.01,m\n"
    "kg,1000000,mg\n"
    "g,1000,mg\n"
    "m^3,1000,L\n";

}  // namespace

std::vector<std::string> RecordingObserver::StepTexts() const
{
    std::vector<std::string> texts;
    // The filter drops empty texts and the "Running Model..." banner and keeps the order of the
    // reports, so front() is the first step's text.
    for (const Progress& p : progress)
        if (!p.text.empty() && p.text != "Running Model...")
            texts.push_back(p.text);
    return texts;
}

// Becomes the active log target as soon as it is built. The destructor puts back the earlier
// target, so nested captures must end in reverse order.
ErrorLogCapture::ErrorLogCapture() : previous_(wxLog::SetActiveTarget(this)) {}

ErrorLogCapture::~ErrorLogCapture() { wxLog::SetActiveTarget(previous_); }

void ErrorLogCapture::DoLogTextAtLevel(wxLogLevel level, const wxString& text)
{
    // wxLOG_FatalError and wxLOG_Error are the only levels at or below wxLOG_Error, so warnings
    // and info messages are dropped.
    if (level <= wxLOG_Error)
        errors.push_back(text.utf8_string());
}

void EngineTest::SetUp()
{
    // Saved before the change of folder so that TearDown can leave the temporary folder before it
    // is removed.
    previousFolder_ = std::filesystem::current_path().string();
    std::filesystem::current_path(folder_.path());
    WriteTextFile(folder_.file("halvconv.csv"), kConversionTable);
}

void EngineTest::TearDown()
{
    std::filesystem::current_path(previousFolder_);
}

double FlowForVelocity(double velocityMPerDay)
{
    // Through 1 m^2, m/day times 365.25 days per year gives m^3/yr; for example, 25 m/day becomes
    // 9131.25 m^3/yr.
    return velocityMPerDay * 365.25;
}

std::unique_ptr<ModelData> MakeProject()
{
    auto p = TracerReach(4, 1.0, 10.0);
    // A relative path, so the results file lands in the test's own working folder.
    p->ResultsPath = "results.ac2";
    return p;
}

std::unique_ptr<wxConfigBase> MakeStore(const std::vector<std::pair<std::string, std::string>>& entries)
{
    wxString text;
    for (const auto& [key, value] : entries)
        text += wxString::FromUTF8(key + "=" + value + "\n");
    wxStringInputStream in(text);
    return std::make_unique<wxFileConfig>(in);
}
