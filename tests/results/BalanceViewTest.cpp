// The mass balance view: the balance file read back row for row as the engine wrote it, clear
// messages for files that are not balance files, and the dialog under Xvfb with its table and
// the stacked bars drawn by the real gnuplot.
#include <cmath>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/statbmp.h>

#include "data/ModelData.h"
#include "engine/BalanceFile.h"
#include "engine/MassBalance.h"
#include "results/core/BalanceTable.h"
#include "results/wxBalanceDialog.h"
#include "results/wxResults.h"
#include "tests/results/ResultsFixture.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// A budget with two constituents (one name with a comma and a quote) and the solids.
MassBalance TwoConstituents()
{
    // Checks the mass balance file written by the engine and the views that read it.
    // TwoConstituents fills a MassBalance whose second name holds a comma and quotes; BalanceCsv
    // writes it and ReadBalanceFile reads it back from the path BalanceFileOf derives, entry for
    // entry against Lines(). BalanceChartData turns entries into per-constituent chart rows. Files
    // that are missing or not balance files must fail with a message containing a given phrase.
    // The dialog test needs a display and gnuplot; the results form's button depends on the file
    // existing.
    MassBalance b;
    b.Reset({"Cadmium", "Zinc, \"total\""});
    // Water is balanced for both: inflow 10 = outflow 6 + decay 1.5 + settling 0.5 + storage
    // growth 2 (1 to 3, and 2 to 4); the settled 0.5 ends as bed storage.
    for (size_t s = 0; s < 2; ++s) {
        BalanceLedger& w = b.Water(s);
        w[BalanceTerm::InitialStorage] = 1.0 + s;
        w[BalanceTerm::Inflow] = 10.0;
        w[BalanceTerm::Outflow] = 6.0;
        w[BalanceTerm::DecayDissolved] = 1.5;
        w[BalanceTerm::Settling] = 0.5;
        w[BalanceTerm::FinalStorage] = 3.0 + s;
        b.Bed(s)[BalanceTerm::Settling] = 0.5;
        b.Bed(s)[BalanceTerm::FinalStorage] = 0.5;
    }
    return b;
}

TEST(BalanceFileReading, GivesBackEveryLineTheEngineWrote)
{
    TempDir folder;
    const MassBalance balance = TwoConstituents();
    WriteTextFile(folder.file("run.balance.csv"), BalanceCsv(balance, "run"));
    std::vector<BalanceEntry> entries;
    wxString error;
    // BalanceFileOf maps "run.ac2" to the "run.balance.csv" written above; the error text is
    // printed on failure.
    ASSERT_TRUE(ReadBalanceFile(BalanceFileOf(wxString::FromUTF8(folder.file("run.ac2"))), entries, error)) << error;
    const std::vector<BalanceLine> lines = balance.Lines();
    ASSERT_EQ(entries.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(entries[i].substance, lines[i].substance);
        EXPECT_EQ(entries[i].medium, MediumName(lines[i].medium));
        EXPECT_EQ(entries[i].term, lines[i].term);
        // Compared exactly, so each value must survive the text round trip without rounding.
        EXPECT_EQ(entries[i].kg, lines[i].value) << lines[i].term;
    }
    // Where the load went: outflow 6, decay 1.5, storage growth 2 (+1 for the second) in water
    // and 0.5 in the bed; the solids are not charted.
    EXPECT_EQ(BalanceChartData(entries),
              "\"Cadmium\"\t6\t1.5\t0\t0\t0\t2\t0.5\t0\n\"Zinc, total\"\t6\t1.5\t0\t0\t0\t2\t0.5\t0\n");
}

struct BadFile {
    const char* name;
    const char* text;  // null: no file at all
    const char* message;
};

TEST(BalanceFileReading, SaysWhatIsWrongWithAFileThatIsNotABalance)
{
    // Each message is only a phrase that must occur somewhere in the reported error.
    const BadFile cases[] = {
        {"missing", nullptr, "could not be read"},
        {"results instead", "Rivo results\n1,2,3\n", "line 1 should be \"constituent,medium,term,kg\""},
        {"no header", "# only comments\n", "it has no header line"},
        {"bad number", "constituent,medium,term,kg\nCd,water,closure,abc\n", "Line 2 of the mass balance file"},
        {"short row", "constituent,medium,term,kg\nCd,water\n", "Line 2 of the mass balance file"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const std::string path = folder.file("x.balance.csv");
        // The missing case writes nothing, so the read fails on opening.
        if (c.text)
            WriteTextFile(path, c.text);
        std::vector<BalanceEntry> entries;
        wxString error;
        EXPECT_FALSE(ReadBalanceFile(wxString::FromUTF8(path), entries, error));
        EXPECT_NE(error.utf8_string().find(c.message), std::string::npos) << error;
    }
}

TEST(BalanceDialog, ShowsEveryRowAndTheStackedBarsOfTheRealGnuplot)
{
    std::vector<BalanceEntry> entries;
    // The table is filled from Lines() directly, without a file.
    for (const BalanceLine& line : TwoConstituents().Lines())
        entries.push_back({line.substance, MediumName(line.medium), line.term, line.value});
    wxBalanceDialog dialog(nullptr, entries);
    dialog.Show();
    // Lets the events of Show run before the table and chart are checked.
    wxYield();
    EXPECT_EQ(dialog.GetTitle(), "Rivo - Mass Balance");
    ASSERT_EQ(dialog.Table()->GetItemCount(), static_cast<int>(entries.size()));
    EXPECT_EQ(dialog.Table()->GetItemText(0, 0), "Cadmium");
    EXPECT_EQ(dialog.Table()->GetItemText(0, 2), "initial_storage");
    EXPECT_EQ(dialog.Table()->GetItemText(0, 3), "1");
    // On failure the dialog's own reason is printed.
    EXPECT_TRUE(dialog.ChartDrawn()) << dialog.ChartProblem();
    dialog.Hide();
}

TEST(ResultsFormBalance, MassBalanceButtonIsThereWhileTheRunsBalanceFileIs)
{
    TempDir folder;
    const auto project = MakeViewedProject();
    // A top-level window created with new and ended by Destroy; the yield at the end lets the
    // deferred deletion happen.
    auto* form = new wxResults(nullptr, *project, {});
    form->Prepare();
    wxButton* button = nullptr;
    for (wxWindow* child : form->GetChildren())
        if (auto* b = dynamic_cast<wxButton*>(child); b && b->GetLabel() == "Mass Balance...")
            button = b;
    ASSERT_NE(button, nullptr);
    const wxString path = BalanceFileOf(wxString::FromUTF8(folder.file("creek.st1")));
    EXPECT_EQ(path, wxString::FromUTF8(folder.file("creek.balance.csv")));
    // The file does not exist yet, so the button stays disabled.
    form->SetBalanceFile(path);
    EXPECT_FALSE(button->IsEnabled());
    WriteTextFile(path.utf8_string(), BalanceCsv(TwoConstituents(), "creek"));
    // The button follows the file only when SetBalanceFile is called again after writing it.
    form->SetBalanceFile(path);
    EXPECT_TRUE(button->IsEnabled());
    form->Destroy();
    wxYield();
}

}  // namespace
