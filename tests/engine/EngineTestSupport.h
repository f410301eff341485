#pragma once

#include <memory>
#include <string>
#include <vector>
#include <wx/config.h>
#include <wx/log.h>
#include <wx/string.h>

#include "data/ModelData.h"
#include "engine/RunObserver.h"
#include "tests/support/TempDir.h"
#include <gtest/gtest.h>

// Records what a run reports; asks to stop at the given stop check (1 = after the first step).
class RecordingObserver : public RunObserver {
public:
    struct Progress {
        int position;
        std::string text;
        int range;
    };

    void NotifyProgress(int position, const wxString& text, int range) override
    {
        progress.push_back({position, text.utf8_string(), range});
    }
    void NotifyMessage(const wxString& text) override { messages.push_back(text.utf8_string()); }
    bool StopRequested() override { return ++stopChecks == stopAtCheck; }

    std::vector<std::string> StepTexts() const;  // the non-empty texts after "Running Model..."

    std::vector<Progress> progress;
    std::vector<std::string> messages;
    int stopChecks = 0;
    int stopAtCheck = 0;
};

// Collects error-level log messages while it lives.
class ErrorLogCapture : public wxLog {
public:
    ErrorLogCapture();
    ~ErrorLogCapture() override;
    std::vector<std::string> errors;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override;

private:
    wxLog* previous_;
};

// Every engine test runs in its own empty working folder (matrix.txt and the conversion table
// live in the current folder), with a small conversion table of its own.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return folder_.file(name); }

private:
    TempDir folder_;
    std::string previousFolder_;
};

// A small valid project in model units: one usage location at 100 m, 4 segments entered
// (25 m segments, N = 5 after preparation), 1 m^2 section, a background flow giving 25 m/day,
// velocity tables of zeros at 0 m, one conservative constituent "Tracer", 10 days of 1-day steps
// printed every step, explicit settings (central scheme, weightings 0.55, no adaptive step,
// Euler bed, steady solids).
std::unique_ptr<ModelData> MakeProject();

// Background flow (m^3/yr) that gives `velocityMPerDay` through 1 m^2.
double FlowForVelocity(double velocityMPerDay);

// A settings store with nothing in it, or with the given key=value lines.
std::unique_ptr<wxConfigBase> MakeStore(const std::vector<std::pair<std::string, std::string>>& entries = {});
