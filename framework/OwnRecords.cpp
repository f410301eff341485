// The table of the module's own records and its two directions. Every entry names the key, the
// member, how its value is written and read, the member holding its unit label and the label
// under which its reference link is kept.

#include "framework/OwnRecords.h"

#include <cmath>
#include <limits>
#include <span>
#include <type_traits>
#include <variant>

#include "data/ModelData.h"
#include "data/ReferenceLabels.h"
#include "data/ReferenceList.h"
#include "data/TableGaps.h"
#include "data/TextForms.h"
#include "framework/FrameworkRecords.h"
#include "framework/FrameworkText.h"

namespace {

// The writer, ValueText, chooses by member type: text is quoted, bool and int go through
// FormatInteger, and only real members tell Fixed from General. The reader, SetValue, looks only
// at FlagOne and Truncated.
enum class Form {
    // printf "%f" writes six decimals, so 0.5 becomes "0.500000".
    Fixed,          // "%f"
    General,        // "%G"
    Integer,        // "%i"
    // TruncatedInteger cuts toward zero, so 12.7 gives 12 and -12.7 gives -12.
    Truncated,      // "%i", read as a real and truncated
    // A value of 1 is true, while 2 or -1 are false.
    FlagOne,        // "%i", true when 1
    // Values such as 2 or -1 are true; only 0 is false.
    FlagNonZero,    // "%i", true when not 0
    Text,           // in double quotes
};

// std::visit in SetValue and ValueText branches on which of the five member types an entry holds.
template <class Owner>
using Member = std::variant<double Owner::*, float Owner::*, int Owner::*, bool Owner::*,
                            wxString Owner::*>;

template <class Owner>
struct ValueRecord {
    const char* Key;
    Form Shape;
    Member<Owner> Value;
    // This member receives field 9 of the record on reading and supplies the unit label on
    // writing. When null, the label "N/A" is written and no unit is read.
    wxString Owner::* Units = nullptr;
    // When null, the record is written with reference ID 0 and no link is read for it.
    const char* ReferenceLabel = nullptr;
    // This affects reading only; such records are still written every time.
    bool OnlyIfPresent = false;  // the member keeps its value when the record is missing
};

using ProjectRecord = ValueRecord<ModelData>;
using ConstituentRecord = ValueRecord<Constituent>;
using M = ModelData;
using C = Constituent;

// These are project-wide records, read and written with item 0, and the written lines follow the
// table's order. Entries marked OnlyIfPresent keep the project's current values, such as a preset
// SolidsBalanceType, when the file lacks them.
const ProjectRecord kProjectRecords[] = {
    {"BrelVersion", Form::Text, &M::Version},
    {"AdvectionParameter", Form::Fixed, &M::AdvectionParameter, nullptr, nullptr, true},
    {"DispersionParameter", Form::Fixed, &M::DispersionParameter, nullptr, nullptr, true},
    {"AdvectionScheme", Form::Integer, &M::AdvectionScheme, nullptr, nullptr, true},
    {"SolidsBalanceType", Form::Integer, &M::SolidsBalanceType, nullptr, nullptr, true},
    {"AdaptiveSed", Form::Integer, &M::AdaptiveSed, nullptr, nullptr, true},
    {"SedimentRK4", Form::Integer, &M::SedimentRK4, nullptr, nullptr, true},
    {"AutoPrint", Form::FlagOne, &M::AutoPrint, nullptr, nullptr, true},
    {"PrintInterval", Form::Fixed, &M::PrintInterval, nullptr, nullptr, true},
    {"PrintIntervalUnits", Form::Text, &M::PrintIntervalUnits, nullptr, nullptr, true},
    {"ConstituentLoadingType", Form::Text, &M::ConstituentLoadingType, nullptr, nullptr, true},
    {"EnterNumberOfSegments", Form::FlagOne, &M::EnterNumberOfSegments},
    {"NumberOfSegments", Form::Truncated, &M::NumberOfSegments, nullptr, ReferenceLabel::NumberOfSegments},
    {"LengthOfSegment", Form::General, &M::SegmentLength, &M::SegmentLengthUnits,
     ReferenceLabel::SegmentLength},
    {"TimeStep", Form::General, &M::TimeStep, &M::TimeStepUnits, ReferenceLabel::TimeStep},
    {"TotalTime", Form::General, &M::TotalTime, &M::TotalTimeUnits, ReferenceLabel::TotalTime},
    {"DispersionCoefficient", Form::General, &M::DispersionCoefficient, &M::DispersionUnits,
     ReferenceLabel::Dispersion},
    {"SedimentBedDepth", Form::General, &M::SedimentBedDepth, &M::SedimentBedDepthUnits,
     ReferenceLabel::SedimentBedDepth},
    {"SedimentPorosity", Form::General, &M::SedimentPorosity, nullptr, ReferenceLabel::SedimentPorosity},
    {"DrySedimentDensity", Form::General, &M::DrySedimentDensity, &M::DrySedimentDensityUnits,
     ReferenceLabel::DrySedimentDensity},
    {"SuspendedSolidsConcentration", Form::General, &M::SuspendedSolidsConcentration,
     &M::SuspendedSolidsUnits, ReferenceLabel::SuspendedSolids},
    {"FractionOrganicCarbonWater", Form::General, &M::FractionOrganicCarbonWater, nullptr,
     ReferenceLabel::OrganicCarbonWater},
    {"FractionOrganicCarbonSediment", Form::General, &M::FractionOrganicCarbonSediment, nullptr,
     ReferenceLabel::OrganicCarbonSediment},
    {"Temperature", Form::General, &M::AirTemperature, nullptr, ReferenceLabel::Temperature},
    {"WindSpeed", Form::General, &M::WindSpeed, &M::WindSpeedUnits, ReferenceLabel::WindSpeed},
    {"EnterCrossSectionalArea", Form::FlagOne, &M::EnterCrossSectionalArea},
    {"ConstantCrossSectionalArea", Form::FlagOne, &M::ConstantCrossSectionalArea},
    {"CrossSectionalArea", Form::General, &M::CrossSectionalArea, &M::CrossSectionalAreaUnits,
     ReferenceLabel::CrossSectionalArea},
    {"FlowRate", Form::General, &M::FlowRate, &M::FlowRateUnits, ReferenceLabel::StreamFlow},
    {"WaterColumnDepth", Form::General, &M::WaterColumnDepth, &M::WaterColumnDepthUnits,
     ReferenceLabel::StreamDepth},
    {"WaterColumnWidth", Form::General, &M::WaterColumnWidth, &M::WaterColumnWidthUnits,
     ReferenceLabel::StreamWidth},
    {"CoefficientA", Form::General, &M::CoefficientA, nullptr, ReferenceLabel::CoefficientA},
    {"CoefficientB", Form::General, &M::CoefficientB, nullptr, ReferenceLabel::CoefficientB},
    {"CoefficientC", Form::General, &M::CoefficientC, nullptr, ReferenceLabel::CoefficientC},
    {"CoefficientD", Form::General, &M::CoefficientD, nullptr, ReferenceLabel::CoefficientD},
};

// These are the records of each constituent, read and written with items 1 to the NumConstituents
// count. The ConstituentName value names the constituent in the reference links of every other
// entry.
const ConstituentRecord kConstituentRecords[] = {
    {"ConstituentName", Form::Text, &C::ConstituentName},
    {"ConstituentID", Form::Text, &C::ConstituentID, nullptr, ReferenceLabel::CasId},
    {"DecayRateInWaterDissolved", Form::General, &C::DecayRateInWaterDissolved,
     &C::DecayRateInWaterDissolvedUnits, ReferenceLabel::DecayWaterDissolved},
    {"DecayRateInWaterParticulate", Form::General, &C::DecayRateInWaterParticulate,
     &C::DecayRateInWaterParticulateUnits, ReferenceLabel::DecayWaterParticulate},
    {"DecayRateInSedimentDissolved", Form::General, &C::DecayRateInSedimentDissolved,
     &C::DecayRateInSedimentDissolvedUnits, ReferenceLabel::DecaySedimentDissolved},
    {"DecayRateInSedimentParticulate", Form::General, &C::DecayRateInSedimentParticulate,
     &C::DecayRateInSedimentParticulateUnits, ReferenceLabel::DecaySedimentParticulate},
    {"VolatilizationRate", Form::General, &C::VolatilizationRate, &C::VolatilizationRateUnits,
     ReferenceLabel::Volatilization},
    {"InitialConcentrationInWater", Form::General, &C::InitialConcentrationInWater,
     &C::InitialConcentrationInWaterUnits, ReferenceLabel::BackgroundConcentration},
    {"InitialConcentrationInSediment", Form::General, &C::InitialConcentrationInSediment,
     &C::InitialConcentrationInSedimentUnits, ReferenceLabel::InitialSedimentConcentration},
    {"OctanolWaterPartitionCoefficient", Form::General, &C::OctanolWaterPartitionCoefficient,
     nullptr, ReferenceLabel::OctanolWaterPartition},
    {"EnterKow", Form::FlagNonZero, &C::EnterKow},
    {"PartitionCoefficientInWater", Form::General, &C::PartitionCoefficientInWater, nullptr,
     ReferenceLabel::PartitionWater},
    {"PartitionCoefficientInSediment", Form::General, &C::PartitionCoefficientInSediment,
     nullptr, ReferenceLabel::PartitionSediment},
    {"MassTransferVelocity", Form::General, &C::MassTransferVelocity,
     &C::MassTransferVelocityUnits, ReferenceLabel::MassTransfer},
    {"MolecularWeight", Form::General, &C::MolecularWeight, nullptr, ReferenceLabel::MolecularWeight},
    {"MolecularDiffusivity", Form::General, &C::MolecularDiffusivity,
     &C::MolecularDiffusivityUnits, ReferenceLabel::MolecularDiffusivity},
    {"HenrysLawConstant", Form::General, &C::HenrysLawConstant, nullptr, ReferenceLabel::HenrysLawConstant},
    {"CalcKv", Form::FlagNonZero, &C::CalcKv},
    {"CalcVd", Form::FlagNonZero, &C::CalcVd},
};

// A velocity list: its count record, its item records and where its unit label goes.
struct VelocityList {
    const char* CountKey;
    const char* ItemKey;
    // The four lists are parallel: row n of each describes the same velocity-table row.
    std::vector<double> M::* Values;
    wxString M::* Units;
    // When false, each item record is written with "N/A" and the unit stays only on the count
    // record; when true, the unit is repeated on every item. On reading, the unit always comes
    // from the count record.
    bool UnitsOnItems;
};

// VelocityDistances comes first; its length bounds the rows that CompleteVelocityRows checks.
const VelocityList kVelocityLists[] = {
    {"NumVelocityDistances", "VelocityDistance", &M::VelocityDistances, &M::VelocityDistanceUnits,
     false},
    {"NumSettlingVelocities", "SettlingVelocity", &M::SettlingVelocities,
     &M::SettlingVelocityUnits, true},
    {"NumBurialVelocities", "BurialVelocity", &M::BurialVelocities, &M::BurialVelocityUnits, true},
    {"NumResuspensionVelocities", "ResuspensionVelocity", &M::ResuspensionVelocities,
     &M::ResuspensionVelocityUnits, true},
};

// This is the unit label for records whose entry has no unit member.
const wxString kNoUnits = "N/A";

// ---- reading ----------------------------------------------------------------------------------

// A real truncated toward zero, held at the limits of int as integers are read everywhere else: a
// value beyond them has no int to convert to.
int TruncatedInteger(double real)
{
    // NaN converts to 0. Converting a double outside int's range with static_cast is undefined, so
    // such values are clamped first; 3e9 gives INT_MAX.
    if (std::isnan(real))
        return 0;
    if (real >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (real <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(real);
}

template <class Owner>
void SetValue(const ValueRecord<Owner>& entry, const FrameworkRecord* record, Owner& owner)
{
    // A missing record reads as 0 and empty text, so its member is reset unless ReadValues skipped
    // it as OnlyIfPresent.
    const double real = record ? record->Real() : 0.0;
    const int integer = record ? record->Integer() : 0;
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(owner.*member)>;
            // if constexpr picks one branch per member type at compile time. Float and double
            // members both take the real, and float members are narrowed by static_cast.
            if constexpr (std::is_same_v<Value, wxString>)
                owner.*member = record ? record->Text() : wxString();
            else if constexpr (std::is_same_v<Value, bool>)
                owner.*member = entry.Shape == Form::FlagOne ? integer == 1 : integer != 0;
            else if constexpr (std::is_same_v<Value, int>)
                owner.*member = entry.Shape == Form::Truncated ? TruncatedInteger(real) : integer;
            else
                owner.*member = static_cast<Value>(real);
        },
        entry.Value);
}

// Maps each owner type to its table, so ReadValues, ReadLinks and WriteValues share one template.
// Only ModelData and Constituent have a definition.
template <class Owner>
std::span<const ValueRecord<Owner>> Table();
template <>
std::span<const ProjectRecord> Table<ModelData>()
{
    return kProjectRecords;
}
template <>
std::span<const ConstituentRecord> Table<Constituent>()
{
    return kConstituentRecords;
}

// Values first, then the links: a constituent's links carry the name its records give it.
template <class Owner>
void ReadValues(const FrameworkSection& section, int item, Owner& owner)
{
    for (const ValueRecord<Owner>& entry : Table<Owner>()) {
        const FrameworkRecord* record = section.Find(entry.Key, item);
        // An absent OnlyIfPresent record leaves both the member and its unit as they were.
        if (!record && entry.OnlyIfPresent)
            continue;
        SetValue(entry, record, owner);
        // The unit is copied only from a present record, so a missing record resets the value but
        // leaves the old unit label.
        if (record && entry.Units)
            owner.*entry.Units = record->Units();
    }
}

template <class Owner>
void ReadLinks(const FrameworkSection& section, int item, const wxString& linkedName,
               ReferenceList& references)
{
    // ReadLinks takes no argument of type Owner, so callers must name the template argument
    // explicitly.
    for (const ValueRecord<Owner>& entry : Table<Owner>()) {
        const FrameworkRecord* record = section.Find(entry.Key, item);
        // A link needs a present record, a label and a non-zero ID; WriteValues puts 0 for entries
        // without a label.
        if (record && entry.ReferenceLabel && record->ReferenceId() != 0)
            references.AddReferenceField(record->ReferenceId(), entry.ReferenceLabel, linkedName);
    }
}

void ReadConstituents(const FrameworkSection& section, ModelData& project,
                      ReferenceList& references)
{
    // ItemCount bounds the loop by the section's size. Example: a count of 3 reads items 1, 2 and
    // 3.
    const int count = section.ItemCount("NumConstituents");
    for (int i = 1; i <= count; ++i) {
        auto constituent = std::make_unique<Constituent>();
        // Values come before links, so ConstituentName is already set when it names the links.
        ReadValues(section, i, *constituent);
        ReadLinks<Constituent>(section, i, constituent->ConstituentName, references);
        project.Constituents.push_back(std::move(constituent));
    }
}

void ReadVelocityLists(const FrameworkSection& section, ModelData& project)
{
    for (const VelocityList& list : kVelocityLists) {
        // The unit label comes from the count record even when the count is 0.
        const int count = section.ItemCount(list.CountKey);
        if (const FrameworkRecord* record = section.Find(list.CountKey))
            project.*list.Units = record->Units();
        // A missing item record appends 0 and keeps the list's length equal to the count.
        for (int i = 1; i <= count; ++i)
            (project.*list.Values).push_back(section.Real(list.ItemKey, i));
    }
}

void ReadLocations(const FrameworkSection& section, ModelData& project, ReferenceList& references)
{
    const int count = section.ItemCount("NumLocations");
    for (int i = 1; i <= count; ++i) {
        auto location = std::make_unique<UsageLocation>();
        // Missing text records give empty strings.
        location->LocationName = section.Text("LocationName", i);
        location->LocationID = section.Text("LocationID", i);
        location->DownstreamDistance = section.Real("DownstreamDistance", i);
        // The unit and link come only from a present record. The link is keyed by the location
        // name, the same key WriteLocations uses to look the ID up again.
        if (const FrameworkRecord* record = section.Find("DownstreamDistance", i)) {
            location->DistanceUnits = record->Units();
            if (record->ReferenceId() != 0)
                references.AddReferenceField(record->ReferenceId(), ReferenceLabel::LocationDistance,
                                             location->LocationName);
        }
        project.UsageLocations.push_back(std::move(location));
    }
}

void ReadSolidsLoading(const FrameworkSection& section, ModelData& project)
{
    // Each point is a FluxTime and FluxValue pair under the same item number.
    const int count = section.ItemCount("NumSolidsFlux");
    for (int i = 1; i <= count; ++i) {
        FluxPoint point;
        point.Time = section.Real("FluxTime", i);
        point.Value = section.Real("FluxValue", i);
        project.SolidsFlux.push_back(point);
    }
    // Units come from point 1's records only; the labels on later points are ignored.
    if (const FrameworkRecord* time = section.Find("FluxTime", 1))
        project.SolidsFluxTimeUnits = time->Units();
    if (const FrameworkRecord* value = section.Find("FluxValue", 1))
        project.SolidsFluxUnits = value->Units();
}

// ---- writing ----------------------------------------------------------------------------------

template <class Owner>
wxString ValueText(const ValueRecord<Owner>& entry, const Owner& owner)
{
    return std::visit(
        [&](auto member) -> wxString {
            const auto& value = owner.*member;
            using Value = std::remove_cvref_t<decltype(value)>;
            // Text is quoted through Quoted, so embedded double quotes and line breaks are changed
            // before writing.
            if constexpr (std::is_same_v<Value, wxString>)
                return Quoted(value);
            else if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, int>)
                return FormatInteger(static_cast<int>(value));
            else if (entry.Shape == Form::Fixed)
                return wxString::Format("%f", static_cast<double>(value));
            else
                return FormatReal(static_cast<double>(value));
        },
        entry.Value);
}

template <class Owner>
void WriteValues(const Owner& owner, int item, const wxString& linkedName,
                 const ReferenceList& references, std::vector<wxString>& lines)
{
    for (const ValueRecord<Owner>& entry : Table<Owner>()) {
        // The ID is looked up by the same label and name pair that ReadLinks passes to
        // AddReferenceField; project entries use the empty name.
        const int referenceId =
            entry.ReferenceLabel ? references.ReferenceIdForField(entry.ReferenceLabel, linkedName)
                                 : 0;
        const wxString units = entry.Units ? owner.*entry.Units : kNoUnits;
        // Every entry is written, including OnlyIfPresent ones, so a file written here holds every
        // key on reading.
        lines.push_back(RecordLine(entry.Key, item, referenceId, units, ValueText(entry, owner)));
    }
}

// Rows of the velocity table in which all four lists have an entry and none is empty.
std::vector<size_t> CompleteVelocityRows(const ModelData& project)
{
    std::vector<size_t> rows;
    for (size_t row = 0; row < project.VelocityDistances.size(); ++row) {
        bool complete = true;
        for (const VelocityList& list : kVelocityLists) {
            const std::vector<double>& values = project.*list.Values;
            // A row counts only when every list reaches it and none holds an empty entry there.
            // Example: with 3 distances and 2 settling velocities, row 2 is dropped.
            complete = complete && row < values.size() && !IsEmptyEntry(values[row]);
        }
        if (complete)
            rows.push_back(row);
    }
    return rows;
}

void WriteVelocityLists(const ModelData& project, std::vector<wxString>& lines)
{
    const std::vector<size_t> rows = CompleteVelocityRows(project);
    for (const VelocityList& list : kVelocityLists) {
        const wxString& units = project.*list.Units;
        // All four count records carry the same rows.size(), so the lists stay parallel when read
        // back.
        lines.push_back(RecordLine(list.CountKey, 0, 0, units, FormatInteger(rows.size())));
        // Items are renumbered from 1, so gaps vanish. Example: rows 0 and 2 are written as items
        // 1 and 2.
        int item = 0;
        for (size_t row : rows)
            lines.push_back(RecordLine(list.ItemKey, ++item, 0, list.UnitsOnItems ? units : kNoUnits,
                                       FormatReal((project.*list.Values)[row])));
    }
}

void WriteLocations(const ModelData& project, const ReferenceList& references,
                    std::vector<wxString>& lines)
{
    // Every location is written without a filter, so the count equals the list's size.
    lines.push_back(RecordLine("NumLocations", 0, 0, kNoUnits,
                               FormatInteger(project.UsageLocations.size())));
    int item = 0;
    for (const auto& location : project.UsageLocations) {
        ++item;
        lines.push_back(RecordLine("LocationName", item, 0, kNoUnits, Quoted(location->LocationName)));
        lines.push_back(RecordLine("LocationID", item, 0, kNoUnits, Quoted(location->LocationID)));
        const int referenceId =
            references.ReferenceIdForField(ReferenceLabel::LocationDistance, location->LocationName);
        lines.push_back(RecordLine("DownstreamDistance", item, referenceId, location->DistanceUnits,
                                   FormatReal(location->DownstreamDistance)));
    }
}

void WriteSolidsLoading(const ModelData& project, std::vector<wxString>& lines)
{
    std::vector<FluxPoint> points;
    for (const FluxPoint& point : project.SolidsFlux) {
        // Points with a negative time or value are left out before counting. Example: (0,5),
        // (-1,2) and (3,4) give a count of 2, written as items 1 and 2.
        if (point.Time >= 0 && point.Value >= 0)
            points.push_back(point);
    }
    lines.push_back(RecordLine("NumSolidsFlux", 0, 0, kNoUnits, FormatInteger(points.size())));
    int item = 0;
    for (const FluxPoint& point : points) {
        ++item;
        lines.push_back(RecordLine("FluxTime", item, 0, project.SolidsFluxTimeUnits,
                                   FormatReal(point.Time)));
        lines.push_back(RecordLine("FluxValue", item, 0, project.SolidsFluxUnits,
                                   FormatReal(point.Value)));
    }
}

}  // namespace

wxString RecordLine(const wxString& key, int item, int referenceId, const wxString& units,
                    const wxString& value, int subItem)
{
    // The unit label fills both fields 9 and 10. The value is inserted as given, so callers pass
    // text already quoted.
    const wxString label = Quoted(units);
    return wxString::Format("%s,1,%i,%i,0,0,0,%i,%s,%s,%s", Quoted(key), item, subItem,
                            referenceId, label, label, value);
}

// Project values are read at item 0 with links under the empty name, then the item lists follow.
// The reader looks records up by key, item and sub-item, so line order in the file does not
// matter.
void ReadOwnRecords(const FrameworkSection& section, ModelData& project, ReferenceList& references)
{
    ReadValues(section, 0, project);
    ReadLinks<ModelData>(section, 0, wxString(), references);
    ReadConstituents(section, project, references);
    ReadVelocityLists(section, project);
    ReadLocations(section, project, references);
    // The velocity lists, locations and solids flux are appended to the project's existing
    // vectors.
    ReadSolidsLoading(section, project);
}

std::vector<wxString> OwnRecordLines(const ModelData& project, const ReferenceList& references)
{
    std::vector<wxString> lines;
    WriteValues(project, 0, wxString(), references, lines);
    // NumConstituents is written after the project records and before the constituents' own lines.
    lines.push_back(RecordLine("NumConstituents", 0, 0, kNoUnits,
                               FormatInteger(project.Constituents.size())));
    int item = 0;
    for (const auto& constituent : project.Constituents)
        WriteValues(*constituent, ++item, constituent->ConstituentName, references, lines);
    WriteVelocityLists(project, lines);
    WriteLocations(project, references, lines);
    WriteSolidsLoading(project, lines);
    return lines;
}
