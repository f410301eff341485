// Each shipped example, built from a new project through the controls a user has (page fields
// and units boxes, radio buttons, check boxes, the Add buttons with their name dialogs, the grids'
// cells, menu and buttons, the project's numerical settings dialog), saved with Save As and run
// with the real model program, gives the example's own results byte for byte and holds the same
// values.

#include <algorithm>
#include <filesystem>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "data/ModelData.h"
#include "data/TextForms.h"
#include "editor/Identifiers.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "editor/wxVelocityPanel.h"
#include "settings/wxSchemesDialog.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/PageTesting.h"
#include "tests/support/DialogDriving.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"

namespace {

namespace fs = std::filesystem;

// (control identifier, text typed or unit chosen), in the order a user fills them in.
using Entries = std::vector<std::pair<int, wxString>>;

// The values are used as notebook page indices, so their order must match the book's pages.
enum Page { kModel, kHydraulics, kConstituents, kSedimentation, kLoading };

// directory_iterator gives no fixed order, so the stems are sorted to keep the test names and
// their order stable.
std::vector<std::string> ExampleStems()
{
    std::vector<std::string> stems;
    for (const auto& entry : fs::directory_iterator(SourcePath("examples")))
        if (entry.path().extension() == ".st1")
            stems.push_back(entry.path().stem().string());
    std::sort(stems.begin(), stems.end());
    return stems;
}

class ExamplesThroughThePagesTest : public EditorFixture,
                                    public testing::WithParamInterface<std::string> {
protected:
    // The example is copied into files_ so that the reference run writes its results beside the
    // built project. It is read into example_ to give the values to type, and the model program is
    // copied into program_.
    void SetUp() override
    {
        EditorFixture::SetUp();
        examplePath_ = files_.file(GetParam() + ".st1");
        WriteTextFile(examplePath_, ReadTextFile(SourcePath("examples/" + GetParam() + ".st1")));
        ASSERT_TRUE(example_.ReadProjectFile(wxString::FromUTF8(examplePath_), false));
        OpenMainWindowWithModel(program_);
    }

    wxWindow* ShowPage(Page page)
    {
        // The page is selected first because Reachable checks IsShownOnScreen, which is false for
        // controls on a hidden page.
        frame_->Book()->SetSelection(static_cast<size_t>(page));
        return frame_->Book()->GetPage(static_cast<size_t>(page));
    }
    // Only what the user can reach: a control that is shown and enabled.
    static void Reachable(wxWindow* control, int id)
    {
        ASSERT_NE(control, nullptr) << "no control " << id;
        ASSERT_TRUE(control->IsShownOnScreen() && control->IsEnabled())
            << "control " << id << " cannot be reached";
    }
    void Enter(Page page, const Entries& entries)
    {
        for (const auto& [id, text] : entries) {
            // FindWindow searches only this page's children, so an id must belong to the page
            // passed in.
            wxWindow* control = ShowPage(page)->FindWindow(id);
            ASSERT_NO_FATAL_FAILURE(Reachable(control, id));
            ASSERT_NO_FATAL_FAILURE(Type(control, text)) << "control " << id;
        }
    }
    void Select(Page page, int radioId)
    {
        auto* radio = FindChild<wxRadioButton>(ShowPage(page), radioId);
        ASSERT_NO_FATAL_FAILURE(Reachable(radio, radioId));
        Choose(radio);
    }
    void Check(Page page, int boxId, bool ticked)
    {
        auto* box = FindChild<wxCheckBox>(ShowPage(page), boxId);
        ASSERT_NO_FATAL_FAILURE(Reachable(box, boxId));
        Tick(box, ticked);
    }
    void Add(Page page, int actionButtonId, const wxString& name)
    {
        auto* button = FindChild<wxButton>(ShowPage(page), actionButtonId);
        ASSERT_NO_FATAL_FAILURE(Reachable(button, actionButtonId));
        // The label check makes sure the button is in its adding state. wxTEST_DIALOG then expects
        // the click to open exactly one text dialog, which it answers with the name.
        ASSERT_EQ(button->GetLabel(), "Add");
        wxTEST_DIALOG(Click(button), EnterText(name));
    }
    // Types into a cell and sees the grid keep the text.
    static void Edit(wxUnitGrid* grid, int row, int column, const wxString& text)
    {
        EditCell(grid, row, column, text);
        EXPECT_EQ(grid->GetCellValue(row, column), text) << "row " << row << ", column " << column;
    }
    void InsertRows(wxUnitGrid* grid, int insertRowsId, size_t dataRows)
    {
        // Row 0 holds the units, so the grid has one row fewer of data than its row count. For
        // example, 3 rows and 5 data rows wanted give missing = 5 − 2 = 3, and 3 rows are asked
        // for. When there are enough rows, no dialog is opened.
        const int missing = static_cast<int>(dataRows) - (grid->GetNumberRows() - 1);
        if (missing > 0)
            wxTEST_DIALOG(ChooseMenuItem(grid, insertRowsId), EnterText(FormatInteger(missing)));
        ASSERT_GE(grid->GetNumberRows() - 1, static_cast<int>(dataRows));
    }

    void BuildNumericalSettings();
    void BuildModelParameters();
    void BuildHydraulics();
    void BuildConstituent(const Constituent& c);
    void BuildVelocities();
    void BuildLoadings();
    void BuildSeries(wxFluxPanel* page, const wxString& name, const wxString& timeUnits,
                     const wxString& valueUnits, const std::vector<FluxPoint>& points);

    TempDir program_;
    ModelData example_;
    std::string examplePath_;
};

// Options > Project Settings. The print interval is typed while its box is free, before the
// adaptive step or "Same as time step" hold it.
void ExamplesThroughThePagesTest::BuildNumericalSettings()
{
    const ModelData& p = example_;
    // A negative value fails the build. The scheme and balance values also index the two label
    // arrays below.
    ASSERT_TRUE(p.AdvectionParameter >= 0 && p.DispersionParameter >= 0 && p.AdvectionScheme >= 0 &&
                p.SolidsBalanceType >= 0 && p.AdaptiveSed >= 0 && p.SedimentRK4 >= 0)
        << "the example follows the installation's defaults somewhere";
    const wxString schemes[] = {"Central Difference", "Upwind Difference"};
    const wxString balances[] = {"Steady-state", "Unsteady-state with transport"};
    // Both ticks are cleared first to free the print interval box, then restored to the example's
    // values last. The lambda's result tells whether OK closed the dialog.
    wxTEST_DIALOG(Command(ID_PROJECT_SETTINGS), WorkDialog<wxSchemesDialog>([&](wxSchemesDialog* d) {
        Tick(d->AdaptiveBox(), false);
        Tick(d->SameAsTimeStepBox(), false);
        Type(d->PrintIntervalBox(), FormatReal(p.PrintInterval));
        Type(d->PrintUnitsBox(), p.PrintIntervalUnits);
        Type(d->AdvectionBox(), FormatReal(p.AdvectionParameter));
        Type(d->DispersionBox(), FormatReal(p.DispersionParameter));
        Type(d->SchemeBox(), schemes[p.AdvectionScheme]);
        Type(d->SolidsBalanceBox(), balances[p.SolidsBalanceType]);
        Tick(d->RungeKuttaBox(), p.SedimentRK4 == 1);
        Tick(d->SameAsTimeStepBox(), p.AutoPrint);
        Tick(d->AdaptiveBox(), p.AdaptiveSed == 1);
        return PressAndSeeIfClosed(d, wxID_OK);
    }));
}

// Both ways of giving the segments are filled, each while its radio button frees its box.
void ExamplesThroughThePagesTest::BuildModelParameters()
{
    // The example's own radio choice is made after both segment boxes are filled, so that neither
    // box is locked while it is typed into.
    const ModelData& p = example_;
    Select(kModel, 10020);
    Enter(kModel, {{10022, FormatInteger(p.NumberOfSegments)}});
    Select(kModel, 10021);
    Enter(kModel, {{10023, FormatReal(p.SegmentLength)}, {10024, p.SegmentLengthUnits}});
    Select(kModel, p.EnterNumberOfSegments ? 10020 : 10021);
    Enter(kModel, {
        {10025, FormatReal(p.TimeStep)}, {10026, p.TimeStepUnits},
        {10030, FormatReal(p.TotalTime)}, {10031, p.TotalTimeUnits},
        {10032, FormatReal(p.DispersionCoefficient)}, {10033, p.DispersionUnits},
        {10034, FormatReal(p.SuspendedSolidsConcentration)}, {10035, p.SuspendedSolidsUnits},
        {10039, FormatReal(p.SedimentBedDepth)}, {10040, p.SedimentBedDepthUnits},
        {10042, FormatReal(p.DrySedimentDensity)}, {10043, p.DrySedimentDensityUnits},
        {10045, FormatReal(p.SedimentPorosity)},
        {10047, FormatReal(p.FractionOrganicCarbonWater)},
        {10049, FormatReal(p.FractionOrganicCarbonSediment)},
        {10051, FormatReal(p.AirTemperature)},
        {10053, FormatReal(p.WindSpeed)}, {10054, p.WindSpeedUnits},
    });
}

// Every geometry is filled while its radio buttons free it; the example's choice comes last.
void ExamplesThroughThePagesTest::BuildHydraulics()
{
    const ModelData& p = example_;
    // Each location's distance is entered right after its Add.
    for (const auto& location : p.UsageLocations) {
        Add(kHydraulics, 10061, location->LocationName);
        Enter(kHydraulics, {{10063, FormatReal(location->DownstreamDistance)},
                            {10064, location->DistanceUnits}});
    }
    Select(kHydraulics, 10066);
    Enter(kHydraulics, {{10071, FormatReal(p.WaterColumnWidth)}, {10072, p.WaterColumnWidthUnits},
                        {10068, FormatReal(p.WaterColumnDepth)}, {10069, p.WaterColumnDepthUnits}});
    Select(kHydraulics, 10067);
    Select(kHydraulics, 10074);
    Enter(kHydraulics, {{10076, FormatReal(p.CrossSectionalArea)},
                        {10077, p.CrossSectionalAreaUnits}});
    Select(kHydraulics, 10075);
    Enter(kHydraulics, {{10079, FormatReal(p.CoefficientA)}, {10081, FormatReal(p.CoefficientB)},
                        {10089, FormatReal(p.CoefficientC)}, {10091, FormatReal(p.CoefficientD)}});
    // The last selections restore the example's geometry choices once every box has been filled.
    Select(kHydraulics, p.ConstantCrossSectionalArea ? 10074 : 10075);
    if (!p.EnterCrossSectionalArea)
        Select(kHydraulics, 10066);
    Enter(kHydraulics, {{10083, FormatReal(p.FlowRate)}, {10084, p.FlowRateUnits}});
}

// The rates are typed before "Calculate" takes their boxes over, Kow while its radio frees it.
void ExamplesThroughThePagesTest::BuildConstituent(const Constituent& c)
{
    Add(kConstituents, 10101, c.ConstituentName);
    // The Kow radio is selected before typing, and the example's choice is restored after, as with
    // the geometry radios.
    Select(kConstituents, 10410);
    Enter(kConstituents, {
        {10103, c.ConstituentID},
        {10105, FormatReal(c.InitialConcentrationInWater)},
        {10420, c.InitialConcentrationInWaterUnits},
        {10108, FormatReal(c.InitialConcentrationInSediment)},
        {10421, c.InitialConcentrationInSedimentUnits},
        {10111, FormatReal(c.DecayRateInWaterDissolved)},
        {10422, c.DecayRateInWaterDissolvedUnits},
        {10132, FormatReal(c.DecayRateInWaterParticulate)},
        {10423, c.DecayRateInWaterParticulateUnits},
        {10114, FormatReal(c.DecayRateInSedimentDissolved)},
        {10424, c.DecayRateInSedimentDissolvedUnits},
        {10135, FormatReal(c.DecayRateInSedimentParticulate)},
        {10425, c.DecayRateInSedimentParticulateUnits},
        {10127, FormatReal(c.OctanolWaterPartitionCoefficient)},
        {10117, FormatReal(c.PartitionCoefficientInWater)},
        {10119, FormatReal(c.PartitionCoefficientInSediment)},
        {10121, FormatReal(c.VolatilizationRate)}, {10429, c.VolatilizationRateUnits},
        {10129, FormatReal(c.MassTransferVelocity)}, {10430, c.MassTransferVelocityUnits},
        {10134, FormatReal(c.MolecularWeight)},
        {10138, FormatReal(c.MolecularDiffusivity)}, {10432, c.MolecularDiffusivityUnits},
        {10136, FormatReal(c.HenrysLawConstant)},
    });
    Select(kConstituents, c.EnterKow ? 10410 : 10411);
    Check(kConstituents, 10141, c.CalcKv);
    Check(kConstituents, 10142, c.CalcVd);
}

// The first distance is not edited: it comes as 0 with the first velocity.
void ExamplesThroughThePagesTest::BuildVelocities()
{
    const ModelData& p = example_;
    // The two arrays run in parallel by grid column, 0 to 3; row 0 takes the units. rows is the
    // longest column: with 3 distances and 2 settling velocities, 3 data rows are made.
    const std::vector<double>* columns[] = {&p.VelocityDistances, &p.SettlingVelocities,
                                            &p.BurialVelocities, &p.ResuspensionVelocities};
    const wxString units[] = {p.VelocityDistanceUnits, p.SettlingVelocityUnits,
                              p.BurialVelocityUnits, p.ResuspensionVelocityUnits};
    ASSERT_FALSE(p.VelocityDistances.empty());
    ASSERT_EQ(p.VelocityDistances[0], 0) << "the first distance is the point of entry";
    wxUnitGrid* grid = dynamic_cast<wxVelocityPanel*>(ShowPage(kSedimentation))->Grid();
    size_t rows = 0;
    for (int c = 0; c < 4; ++c) {
        Edit(grid, 0, c, units[c]);
        rows = std::max(rows, columns[c]->size());
    }
    InsertRows(grid, 10300, rows);
    for (int c = 0; c < 4; ++c)
        for (size_t entry = 0; entry < columns[c]->size(); ++entry)
            if (entry > 0 || c > 0)
                Edit(grid, static_cast<int>(entry) + 1, c, FormatReal((*columns[c])[entry]));
    EXPECT_EQ(grid->GetCellValue(1, 0), "0");
}

void ExamplesThroughThePagesTest::BuildSeries(wxFluxPanel* page, const wxString& name,
                                              const wxString& timeUnits,
                                              const wxString& valueUnits,
                                              const std::vector<FluxPoint>& points)
{
    // Checks that ">>" has moved on to the expected series before its cells are edited.
    ASSERT_EQ(FindChild<wxChoice>(page, 10152)->GetStringSelection(), name);
    wxUnitGrid* grid = page->Grid();
    Edit(grid, 0, 0, timeUnits);
    Edit(grid, 0, 1, valueUnits);
    InsertRows(grid, 10153, points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Edit(grid, static_cast<int>(i) + 1, 0, FormatReal(points[i].Time));
        Edit(grid, static_cast<int>(i) + 1, 1, FormatReal(points[i].Value));
    }
}

// Series after series with ">>", from "Water" round to "Water".
void ExamplesThroughThePagesTest::BuildLoadings()
{
    const ModelData& p = example_;
    Pump();  // the loading page is built again for each new constituent
    // The loading type is entered before any series, on the freshly rebuilt page.
    Enter(kLoading, {{10154, p.ConstituentLoadingType}});
    auto* page = dynamic_cast<wxFluxPanel*>(ShowPage(kLoading));
    auto* next = FindChild<wxButton>(page, 10151);
    BuildSeries(page, "Water", p.WaterFluxTimeUnits, p.WaterFluxUnits, p.WaterFlux);
    Click(next);
    BuildSeries(page, "Suspended Solids", p.SolidsFluxTimeUnits, p.SolidsFluxUnits, p.SolidsFlux);
    // With two constituents, ">>" is clicked four times in all; the last click wraps back to
    // Water.
    for (const auto& c : p.Constituents) {
        Click(next);
        BuildSeries(page, c->ConstituentName, c->ConstituentFluxTimeUnits, c->ConstituentFluxUnits,
                    c->ConstituentFlux);
    }
    Click(next);
    EXPECT_EQ(FindChild<wxChoice>(page, 10152)->GetStringSelection(), "Water");
}

// "line <n>: <built line> | <example line>" for the first line that differs, empty when none.
std::string FirstDifferentLine(const std::string& built, const std::string& example)
{
    const std::vector<std::string> a = SplitLines(built), b = SplitLines(example);
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string left = i < a.size() ? a[i] : "(end)";
        const std::string right = i < b.size() ? b[i] : "(end)";
        if (left != right)
            return "line " + std::to_string(i + 1) + ": built \"" + left + "\", example \"" +
                   right + "\"";
    }
    return {};
}

// The project written back by the data library, as element paths with their values, e.g.
// "Rivo/Constituents/Constituent/HenrysLawConstant = 4.6E-07". A rate that "Calculate" computes
// is left out: the page shows the computed value where the example keeps what was typed once.
std::vector<std::string> ProjectValues(const std::string& path)
{
    ModelData project;
    // Both projects pass through the same read and write, so their formatting matches and only
    // values can differ.
    EXPECT_TRUE(project.ReadProjectFile(wxString::FromUTF8(path), false)) << path;
    for (const auto& c : project.Constituents) {
        if (c->CalcKv)
            c->VolatilizationRate = 0;
        if (c->CalcVd)
            c->MassTransferVelocity = 0;
    }
    const std::string written = path + ".values";
    EXPECT_TRUE(project.WriteProjectFile(wxString::FromUTF8(written)));
    std::vector<std::string> values, open;
    // Leading spaces are trimmed. A line that only closes an element pops it, and a lone opening
    // tag pushes its name. A line holding a value gives the path of the open elements, its own
    // name and the text between '>' and "</".
    for (std::string line : SplitLines(ReadTextFile(written))) {
        line.erase(0, line.find_first_not_of(' '));
        const size_t close = line.find("</");
        if (line.rfind("</", 0) == 0)
            open.pop_back();
        else if (close == std::string::npos && line.rfind("<", 0) == 0 && line.back() == '>')
            open.push_back(line.substr(1, line.size() - 2));
        else if (close != std::string::npos) {
            std::string where;
            for (const std::string& element : open)
                where += element + "/";
            const size_t start = line.find('>');
            values.push_back(where + line.substr(1, start - 1) + " = " +
                             line.substr(start + 1, close - start - 1));
        }
    }
    return values;
}

TEST_P(ExamplesThroughThePagesTest, BuildsAndRunsLikeTheShippedFile)
{
    ASSERT_NO_FATAL_FAILURE(BuildNumericalSettings());
    ASSERT_NO_FATAL_FAILURE(BuildModelParameters());
    ASSERT_NO_FATAL_FAILURE(BuildHydraulics());
    for (const auto& c : example_.Constituents)
        ASSERT_NO_FATAL_FAILURE(BuildConstituent(*c));
    ASSERT_NO_FATAL_FAILURE(BuildVelocities());
    ASSERT_NO_FATAL_FAILURE(BuildLoadings());

    const std::string builtPath = files_.file("built.st1");
    // The scripted answer supplies the Save As path. AllAnswered shows the question was asked, and
    // an unmodified state shows the save took.
    chooser_->Answer(wxString::FromUTF8(builtPath));
    Command(ID_SAVE_AS);
    ASSERT_TRUE(chooser_->AllAnswered());
    ASSERT_FALSE(state_->IsModified());
    ASSERT_TRUE(frame_->ModelRun().RunModel()) << testing::PrintToString(Errors());

    // The reference results come from running the model program on the shipped copy, whose results
    // land next to it in files_.
    const ProcessResult run = RunProcess({program_.file("rivomdl"), examplePath_},
                                         {files_.path(), {}, {"DISPLAY", "WAYLAND_DISPLAY"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::vector<std::string> builtValues = ProjectValues(builtPath);
    const std::vector<std::string> exampleValues = ProjectValues(examplePath_);
    // std::mismatch over both ranges stops at the first differing index. Both iterators reach
    // their ends only when the lists are equal in length and content.
    const auto [built, example] = std::mismatch(builtValues.begin(), builtValues.end(),
                                                exampleValues.begin(), exampleValues.end());
    EXPECT_TRUE(built == builtValues.end() && example == exampleValues.end())
        << "first value that differs: built \""
        << (built == builtValues.end() ? "(none)" : *built) << "\", example \""
        << (example == exampleValues.end() ? "(none)" : *example) << "\"";

    const std::string builtResults = ReadTextFile(files_.file("built.ac2"));
    const std::string exampleResults = ReadTextFile(files_.file(GetParam() + ".ac2"));
    ASSERT_FALSE(exampleResults.empty());
    // EXPECT_TRUE is used instead of EXPECT_EQ, so a failure prints just the first differing line
    // rather than both whole files.
    EXPECT_TRUE(builtResults == exampleResults)
        << "the results differ at " << FirstDifferentLine(builtResults, exampleResults);
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(Examples, ExamplesThroughThePagesTest,
                         testing::ValuesIn(ExampleStems()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // Test names may hold only letters, digits and underscores, so
                             // hyphens in a stem become underscores.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
