/*
 * Checks how execution options and the default solids balance type are read from and written to a
 * wxFileConfig kept in a temporary settings file. Each test opens its stores through Store(), so
 * every store in a test shares one file. A value written by one store object is read back through
 * a second object opened on the same file, so the values must reach the file by the time the first
 * object is destroyed.
 */
#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include "editor/Settings.h"
#include "tests/editor/WxPrinting.h"
#include "tests/support/TempDir.h"

namespace {

class ExecutionOptionsStoreTest : public testing::Test {
protected:
    // Uses a local file inside the fixture's TempDir and no global file, so the tests do not read
    // each other's settings.
    wxFileConfig Store()
    {
        return wxFileConfig("Rivo", "", dir_.file("settings"), "", wxCONFIG_USE_LOCAL_FILE);
    }

    TempDir dir_;
};

TEST_F(ExecutionOptionsStoreTest, DefaultsAskBeforeARun)
{
    wxFileConfig store = Store();
    const ExecutionOptions options = ReadExecutionOptions(store);
    EXPECT_FALSE(options.SaveOnRun);
    EXPECT_FALSE(options.TempOnRun);
    EXPECT_TRUE(options.PromptOnRun);
    EXPECT_EQ(ReadDefaultSolidsBalanceType(store), 0);
}

TEST_F(ExecutionOptionsStoreTest, NoOptionSetMeansAsking)
{
    wxFileConfig store = Store();
    // With all three flags false, reading still reports PromptOnRun: when no option is set, the
    // editor falls back to asking.
    WriteExecutionOptions(store, ExecutionOptions{false, false, false});
    EXPECT_TRUE(ReadExecutionOptions(store).PromptOnRun);
}

TEST_F(ExecutionOptionsStoreTest, OptionsSurviveTheStore)
{
    {
        // The inner scope destroys this store before the second one opens, so the values read back
        // come from the file and not from memory.
        wxFileConfig store = Store();
        WriteExecutionOptions(store, ExecutionOptions{false, true, false});
        // Written directly under its key, which ReadDefaultSolidsBalanceType then reads back as 1.
        store.Write("SolidsBalanceType", 1L);
    }
    wxFileConfig store = Store();
    const ExecutionOptions options = ReadExecutionOptions(store);
    EXPECT_FALSE(options.SaveOnRun);
    EXPECT_TRUE(options.TempOnRun);
    EXPECT_FALSE(options.PromptOnRun);
    EXPECT_EQ(ReadDefaultSolidsBalanceType(store), 1);
}

}  // namespace
