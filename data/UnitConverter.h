#pragma once

#include <string_view>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "data/UnitsException.h"

struct ConversionEntry {
    wxString FromUnit;
    wxString ToUnit;
    double Factor = 0.0;  // value in FromUnit * Factor = value in ToUnit
};

// Converts values between unit labels through the rows of the conversion table "halvconv.csv".
class UnitConverter {
public:
    // Reads "halvconv.csv" from the current folder or, failing that, from the programs' data folder.
    UnitConverter();
    // Reads the given table file (tests and tools).
    explicit UnitConverter(const wxString& tablePath);

    // Throws wxUnitsException when a needed pair of simple labels has no row.
    double Convert(double value, const wxString& from, const wxString& to);

    const std::vector<ConversionEntry>& TableRows() const { return Table; }

private:
    // A label or a part of one, viewed in place so that conversions allocate nothing.
    using Label = std::basic_string_view<wxStringCharType>;

    // False when the file cannot be opened; reports failures while reading.
    bool ReadTable(const wxString& path);
    void AppendRow(const wxString& line);
    double ConvertLabel(double value, Label from, Label to);
    double ConvertSimple(double value, Label from, Label to);

    std::vector<ConversionEntry> Table;
    std::vector<ConversionEntry> Recent;  // rows already used, in order of first use; searched first
};

// The unit choices offered by the input pages, each built fresh.
wxArrayString TimeUnitList();
wxArrayString LengthUnitList();
wxArrayString AreaUnitList();
wxArrayString VelocityUnitList();
wxArrayString ConcentrationUnitList();
wxArrayString FlowUnitList();
wxArrayString DensityUnitList();
wxArrayString RateUnitList();
wxArrayString DiffusivityUnitList();
wxArrayString MassRatioUnitList();
