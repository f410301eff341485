#include "tests/engine/EngineTestSupport.h"

#include <filesystem>
#include <unistd.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/sstream.h>

#include "tests/support/Files.h"

namespace {

// wxWidgets' base library, initialised once for the whole test program.
class WxBaseEnvironment : public ::testing::Environment {
public:
    void SetUp() override { wxInitialize(); }
    void TearDown() override { wxUninitialize(); }
};
::testing::Environment* const wxBaseEnvironment = ::testing::AddGlobalTestEnvironment(new WxBaseEnvironment);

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
    for (const Progress& p : progress)
        if (!p.text.empty() && p.text != "Running Model...")
            texts.push_back(p.text);
    return texts;
}

ErrorLogCapture::ErrorLogCapture() : previous_(wxLog::SetActiveTarget(this)) {}

ErrorLogCapture::~ErrorLogCapture() { wxLog::SetActiveTarget(previous_); }

void ErrorLogCapture::DoLogTextAtLevel(wxLogLevel level, const wxString& text)
{
    if (level <= wxLOG_Error)
        errors.push_back(text.utf8_string());
}

void EngineTest::SetUp()
{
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
    return velocityMPerDay * 365.25;
}

std::unique_ptr<ModelData> MakeProject()
{
    auto p = std::make_unique<ModelData>();
    p->ResultsPath = "results.ac2";
    auto outlet = std::make_unique<UsageLocation>();
    outlet->LocationName = "Outlet";
    outlet->DownstreamDistance = 100.0;
    p->UsageLocations.push_back(std::move(outlet));
    p->NumberOfSegments = 4;
    p->TimeStep = 1.0;
    p->TimeStepUnits = "day";
    p->TotalTime = 10.0;
    p->TotalTimeUnits = "day";
    p->WaterColumnWidth = 1.0;
    p->WaterColumnDepth = 1.0;
    p->SedimentBedDepth = 0.1;
    p->SedimentPorosity = 0.5;
    p->DrySedimentDensity = 0.0;
    p->FlowRate = FlowForVelocity(25.0);
    p->VelocityDistances = {0.0};
    p->SettlingVelocities = {0.0};
    p->ResuspensionVelocities = {0.0};
    p->BurialVelocities = {0.0};
    p->AdvectionParameter = 0.55;
    p->DispersionParameter = 0.55;
    p->OtherParameter = 0.55;
    p->AdvectionScheme = 0;
    p->SolidsBalanceType = 0;
    p->AdaptiveSed = 0;
    p->SedimentRK4 = 0;

    auto tracer = std::make_unique<Constituent>();
    tracer->ConstituentName = "Tracer";
    tracer->EnterKow = false;
    tracer->InitialConcentrationInWater = 2.0;
    tracer->ConstituentFlux = {FluxPoint{0.0, 0.0}};
    tracer->ConstituentFluxTimeUnits = "day";
    p->Constituents.push_back(std::move(tracer));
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
