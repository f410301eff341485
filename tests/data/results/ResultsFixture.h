#pragma once

#include <memory>
#include <string>
#include <vector>
#include <wx/log.h>

#include "data/ModelData.h"

inline constexpr int kSegments = 10;
inline const char* const kReadError = "An error occurred while reading the results file.";

// A finished run as the engine leaves it: 10 segments, the constituents "Benzene" and
// "Lead (Pb)", one recorded row per entry of `times`; its results file is `resultsPath`.
std::unique_ptr<ModelData> MakeFinishedRun(const std::string& resultsPath,
                                           const std::vector<double>& times = {1, 2, 3.5});

// "%G" as printf writes it, and the value that text reads back as.
std::string PrintfG(double value);
double Rounded(double value);
NodeRow Rounded(const NodeRow& row);

// Collects the error messages logged while it lives, instead of printing them.
class ErrorLog : public wxLog {
public:
    ErrorLog();
    ~ErrorLog() override;

    std::vector<std::string> Errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override;

private:
    wxLog* previous_;
};
