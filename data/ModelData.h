#pragma once

#include <functional>
#include <memory>
#include <vector>
#include <wx/string.h>

#include "data/Constituent.h"
#include "data/FluxPoint.h"
#include "data/ModelResults.h"
#include "data/UnitConverter.h"
#include "data/UsageLocation.h"

// Version of the project data as built into each program.
inline const char* const kModelProgramDataVersion = "1.0.1";
inline const char* const kEditorDataVersion = "1.0.2";

// Receives the progress of reading a results file; the editor shows it in a dialog.
class ResultsReadProgress {
public:
    virtual ~ResultsReadProgress() = default;
    virtual void Start(int lineCount) = 0;
    virtual void Update(int line) = 0;
    virtual void Finish() = 0;
};

// One problem validation found, and the constituent (its index in Constituents) it belongs to;
// -1 for a problem of the whole project.
struct ValidationProblem {
    wxString Message;
    int Constituent = -1;
};

// Shows the message of a failed interactive validation; the editor installs a message box.
using ValidationMessageHook = std::function<void(const wxString& message)>;
void SetValidationMessageHook(ValidationMessageHook hook);

// The whole project in memory: inputs as entered (each value in the unit its label names),
// the results of the last run, and the engine's working storage during a run.
class ReferenceList;
class ResultsSpool;

class ModelData {
public:
    explicit ModelData(const wxString& dataVersion = kModelProgramDataVersion);
    // With a conversion table already read, instead of the one the current folder offers.
    ModelData(const wxString& dataVersion, UnitConverter converter);
    ModelData(const ModelData&) = delete;
    ModelData& operator=(const ModelData&) = delete;

    // Project file. `importing` takes only the physical inputs into this open project.
    bool ReadProjectFile(const wxString& path, bool importing);
    // With `references`, their sections go into the same file in the same single write, so a
    // failure leaves the file it would replace as it was.
    bool WriteProjectFile(const wxString& path, const ReferenceList* references = nullptr) const;

    // Checks a project before a run and reports the first problem.
    bool ValidateInput(bool interactive, bool allowNegativeLoading);
    // Every problem the checks find, in the order they run (the first is the one reported).
    std::vector<wxString> ValidationProblems(bool interactive, bool allowNegativeLoading) const;
    // The same problems with the constituent each belongs to.
    std::vector<ValidationProblem> LocatedValidationProblems(bool interactive,
                                                             bool allowNegativeLoading) const;

    // Results file at ResultsPath, written after a run; with a `spool`, the rows are the ones it
    // holds instead of the series.
    bool WriteResults(ResultsSpool* spool = nullptr) const;
    // Reads the results of the project file `projectPath` (empty: the temporary run file
    // "temp.st1" in `programFolder`) into Results. `progress` may be null.
    bool ReadResults(const wxString& projectPath, const wxString& programFolder,
                     ResultsReadProgress* progress);
    // Reads the results file `resultsPath` itself, whatever its name, into Results.
    bool ReadResultsFile(const wxString& resultsPath, ResultsReadProgress* progress);

    wxString DataVersion;
    wxString ResultsPath;
    ModelResults Results;
    wxString ErrorMessage;
    wxString Version;
    double SegmentLength = 0.0;
    wxString SegmentLengthUnits = "m";
    double TimeStep = 1.0;
    wxString TimeStepUnits = "yr";
    std::vector<double> BurialVelocities;
    std::vector<double> SettlingVelocities;
    std::vector<double> ResuspensionVelocities;
    std::vector<double> VelocityDistances;
    wxString VelocityDistanceUnits = "m";
    wxString BurialVelocityUnits = "m/day";
    wxString SettlingVelocityUnits = "m/day";
    wxString ResuspensionVelocityUnits = "m/day";
    double MeanVelocity = 0.0;
    double CrossSectionalArea = 0.0;
    double ReachLength = 0.0;
    double WaterColumnWidth = 0.0;
    double WaterColumnDepth = 0.0;
    double SedimentBedDepth = 0.0;
    wxString CrossSectionalAreaUnits = "m^2";
    wxString WaterColumnWidthUnits = "m";
    wxString WaterColumnDepthUnits = "m";
    wxString SedimentBedDepthUnits = "m";
    double CurrentFlow = 0.0;
    double FlowRate = 0.0;
    wxString FlowRateUnits = "m^3/yr";
    double SuspendedSolidsConcentration = 0.0;
    wxString SuspendedSolidsUnits = "mg/L";
    double DrySedimentDensity = 0.0;
    wxString DrySedimentDensityUnits = "g/L";
    double SedimentPorosity = 0.0;
    double TotalTime = 10.0;
    wxString TotalTimeUnits = "yr";
    int NumberOfSegments = 30;
    bool EnterNumberOfSegments = true;
    bool EnterCrossSectionalArea = false;
    bool ConstantCrossSectionalArea = true;
    double CoefficientA = 0.0;
    double CoefficientB = 0.0;
    double CoefficientC = 0.0;
    double CoefficientD = 0.0;
    double DispersionCoefficient = 0.0;
    wxString DispersionUnits = "m^2/day";
    UnitConverter Converter;
    std::vector<std::unique_ptr<Constituent>> Constituents;
    std::vector<std::unique_ptr<UsageLocation>> UsageLocations;
    std::vector<FluxPoint> WaterFlux;
    wxString WaterFluxUnits = "m^3/yr";
    wxString WaterFluxTimeUnits = "yr";
    std::vector<FluxPoint> SolidsFlux;
    wxString SolidsFluxUnits = "mg/L";
    wxString SolidsFluxTimeUnits = "yr";
    double FractionOrganicCarbonWater = 0.0;
    double FractionOrganicCarbonSediment = 0.0;
    double AdvectionParameter = -1.0;
    double DispersionParameter = -1.0;
    double OtherParameter = -1.0;
    int AdvectionScheme = -1;
    int SolidsBalanceType = -1;
    bool AutoPrint = true;
    float PrintInterval = 1.0f;
    wxString PrintIntervalUnits = "day";

    // Engine working state, one entry per segment.
    std::vector<double> WaterSolids;           // suspended solids, mg/L
    std::vector<double> NewWaterSolids;        // suspended solids at the end of the step, mg/L
    std::vector<double> BedSolids;             // bed solids, mg/L of bulk bed
    std::vector<double> SettlingVelocity;      // m/day
    std::vector<double> ResuspensionVelocity;  // m/day
    std::vector<double> BurialVelocity;        // m/day

    NodeSeries SuspendedSolidsSeries;
    NodeSeries BedSolidsSeries;
    double AirTemperature = 0.0;  // degrees Celsius
    double WindSpeed = 0.0;
    wxString WindSpeedUnits = "m/s";
    wxString ConstituentLoadingType = "Constituent Fluxes";
    int AdaptiveSed = -1;
    int SedimentRK4 = -1;
    double BaseTimeStep = 1.0;

    // Suspended solids entering the reach at time 0 (mg/L), set by the engine at the start of a run;
    // the results file's initial solids row begins with it.
    double UpstreamSolidsAtTimeZero = 0.0;
};
