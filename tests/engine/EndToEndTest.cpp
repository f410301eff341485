// A project file run to its results file, compared whole with a hand-checked one.
//
// fixtures/two-tracers.st1: N = 3 segments of 50 m (one usage location at 100 m, 2 segments
// entered), 1 m^2, a water loading of 18262.5 m^3/yr (50 m/day), 24 hr steps over 3 days,
// upwind and explicit in advection (Cr = 1), no dispersion.
// - "Tracer" enters at 10 mg/L and moves one segment per step without loss. Its bed, 5 mg/kg
//   of 2 g/L dry sediment at porosity 0.5 (0.005 mg/L bulk), decays in the particulate phase
//   at 0.1/day with fpb = 1 - 0.5 / (1000 mg/L * 1000 L/kg * 1e-6 + 0.5) = 2/3: Euler gives a
//   factor 1 - 0.1 * 2/3 = 14/15 per day: 0.00466667, 0.00435556, 0.00406519.
// - "Decaying" starts at 4 mg/L, enters at 0 and decays at 0.5/day, fully implicit in the
//   losses (ThetaWeightingOther 1 from the store): u[i] = x[i-1] / 1.5, so 2.66667 reaches
//   segments 1 and 2 after one day, 1.77778 segment 2 after two, nothing after three.
// - No suspended solids; the bed solids are (1 - 0.5) * 2000 = 1000 mg/L.

#include <filesystem>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/Files.h"

namespace {

class EndToEndTest : public EngineTest {};

TEST_F(EndToEndTest, TwoTracersGiveTheHandCheckedResultsFile)
{
    const std::string project = Path("two-tracers.st1");
    std::filesystem::copy_file(SourcePath("tests/engine/fixtures/two-tracers.st1"), project);
    ModelData p;
    ASSERT_TRUE(p.ReadProjectFile(wxString::FromUTF8(project), false));
    ASSERT_TRUE(p.ValidateInput(false, false)) << p.ErrorMessage;
    PrepareModelData(p);
    RecordingObserver observer;
    const auto store = MakeStore({{"ThetaWeightingOther", "1"}});
    ASSERT_EQ(RunTimeLoop(p, observer, store.get()), RunOutcome::Completed);
    EXPECT_TRUE(observer.messages.empty());
    EXPECT_EQ(ReadTextFile(Path("two-tracers.ac2")), ReadTextFile(SourcePath("tests/engine/fixtures/two-tracers.ac2")));
}

}  // namespace
