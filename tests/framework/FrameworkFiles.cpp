/*
 * Builds the text of framework files for the tests, line by line. Rec formats one record, Lines
 * ends every line with CR LF, and Section puts a header of name and record count before its
 * records. SiteInput joins OwnRecords, ConstituentSections and SiteModel into a whole input file.
 * Replace lets a test change one of OwnRecords' records before it goes into a section.
 * UpstreamFlux and References give the flux file and references file as plain text.
 */
#include "tests/framework/FrameworkFiles.h"

std::string Rec(const std::string& key, int item, const std::string& value,
                const std::string& units, int subItem, int reference)
{
    // The units are written twice and the value goes last, unquoted. For example, Rec("TimeStep",
    // 0, "1", "day") gives "TimeStep",1,0,0,0,0,0,0,"day","day",1 with the key and units in
    // quotes.
    return "\"" + key + "\",1," + std::to_string(item) + "," + std::to_string(subItem) +
           ",0,0,0," + std::to_string(reference) + ",\"" + units + "\",\"" + units + "\"," + value;
}

namespace {

// "key",1,item,subItem,
std::string Address(const std::string& record)
{
    // Keeps everything up to and including the fourth comma. For example, a FlowRate record gives
    // "FlowRate",1,0,0, with the key in quotes. A key holding a comma would cut the address short.
    size_t end = 0;
    for (int comma = 0; comma < 4; ++comma)
        end = record.find(',', end) + 1;
    return record.substr(0, end);
}

}  // namespace

void Replace(std::vector<std::string>& records, const std::string& record)
{
    // Only the first record with the same key, item and sub-item is replaced. With no match the
    // record goes at the end, and the order of the others is kept.
    for (std::string& existing : records) {
        if (Address(existing) == Address(record)) {
            existing = record;
            return;
        }
    }
    records.push_back(record);
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

std::string Section(const std::string& name, const std::vector<std::string>& records)
{
    // The header count is taken from records.size(), so it always matches. For example,
    // Section("FUI", {one record}) starts with "FUI",1 and CR LF.
    return Lines({"\"" + name + "\"," + std::to_string(records.size())}) + Lines(records);
}

std::vector<std::string> OwnRecords()
{
    // Item 0 marks single-valued records, and item 1 the first constituent or location. The
    // references 1 on FlowRate and 2 on WindSpeed are the IDs that References() defines.
    return {
        Rec("BrelVersion", 0, "\"1.0.2\""),
        Rec("AdvectionParameter", 0, "0.550000"),
        Rec("DispersionParameter", 0, "0.550000"),
        Rec("AdvectionScheme", 0, "1"),
        Rec("SolidsBalanceType", 0, "0"),
        Rec("AdaptiveSed", 0, "0"),
        Rec("SedimentRK4", 0, "0"),
        Rec("AutoPrint", 0, "1"),
        Rec("PrintInterval", 0, "1.000000"),
        Rec("PrintIntervalUnits", 0, "\"day\""),
        Rec("ConstituentLoadingType", 0, "\"Constituent Fluxes\""),
        Rec("EnterNumberOfSegments", 0, "1"),
        Rec("NumberOfSegments", 0, "4"),
        Rec("LengthOfSegment", 0, "0", "m"),
        Rec("TimeStep", 0, "1", "day"),
        Rec("TotalTime", 0, "10", "day"),
        Rec("DispersionCoefficient", 0, "100", "m^2/day"),
        Rec("SedimentBedDepth", 0, "0.05", "m"),
        Rec("SedimentPorosity", 0, "0.5"),
        Rec("DrySedimentDensity", 0, "2000", "g/L"),
        Rec("SuspendedSolidsConcentration", 0, "10", "mg/L"),
        Rec("FractionOrganicCarbonWater", 0, "0.01"),
        Rec("FractionOrganicCarbonSediment", 0, "0.01"),
        Rec("Temperature", 0, "15"),
        Rec("WindSpeed", 0, "3.6", "km/hr", 0, 2),
        Rec("EnterCrossSectionalArea", 0, "0"),
        Rec("ConstantCrossSectionalArea", 0, "1"),
        Rec("CrossSectionalArea", 0, "0", "m^2"),
        Rec("FlowRate", 0, "1E+07", "m^3/yr", 0, 1),
        Rec("WaterColumnDepth", 0, "0.5", "m"),
        Rec("WaterColumnWidth", 0, "5", "m"),
        Rec("CoefficientA", 0, "0"),
        Rec("CoefficientB", 0, "0"),
        Rec("CoefficientC", 0, "0"),
        Rec("CoefficientD", 0, "0"),
        Rec("NumConstituents", 0, "1"),
        Rec("ConstituentName", 1, "\"Benzene\""),
        Rec("ConstituentID", 1, "\"71-43-2\""),
        Rec("DecayRateInWaterDissolved", 1, "0.1", "/day"),
        Rec("DecayRateInWaterParticulate", 1, "0.1", "/day"),
        Rec("DecayRateInSedimentDissolved", 1, "0.01", "/day"),
        Rec("DecayRateInSedimentParticulate", 1, "0.01", "/day"),
        Rec("VolatilizationRate", 1, "0", "m/day"),
        Rec("InitialConcentrationInWater", 1, "0", "mg/L"),
        Rec("InitialConcentrationInSediment", 1, "0", "mg/kg"),
        Rec("OctanolWaterPartitionCoefficient", 1, "100"),
        Rec("EnterKow", 1, "1"),
        Rec("PartitionCoefficientInWater", 1, "0"),
        Rec("PartitionCoefficientInSediment", 1, "0"),
        Rec("MassTransferVelocity", 1, "0.01", "m/day"),
        Rec("MolecularWeight", 1, "78.11"),
        Rec("MolecularDiffusivity", 1, "0.0001", "m^2/day"),
        Rec("HenrysLawConstant", 1, "0.0055"),
        Rec("CalcKv", 1, "0"),
        Rec("CalcVd", 1, "0"),
        Rec("NumVelocityDistances", 0, "1", "m"),
        Rec("VelocityDistance", 1, "0"),
        Rec("NumSettlingVelocities", 0, "1", "m/day"),
        Rec("SettlingVelocity", 1, "1", "m/day"),
        Rec("NumBurialVelocities", 0, "1", "m/day"),
        Rec("BurialVelocity", 1, "0", "m/day"),
        Rec("NumResuspensionVelocities", 0, "1", "m/day"),
        Rec("ResuspensionVelocity", 1, "0", "m/day"),
        Rec("NumLocations", 0, "1"),
        Rec("LocationName", 1, "\"Pond (SW1)\""),
        Rec("LocationID", 1, "\"SW1\""),
        Rec("DownstreamDistance", 1, "200", "m"),
        Rec("NumSolidsFlux", 0, "0"),
    };
}

std::string ConstituentSections()
{
    // The CAS ID 71-43-2 is the one OwnRecords gives Benzene. Import tests depend on that match to
    // keep the project's constituent and its properties.
    return Section("FUI", {Rec("conName", 0, "\"con1\"")}) +
           Section("con1", {Rec("NUMCON", 0, "1"), Rec("FSCNAME", 1, "\"Benzene\""),
                            Rec("FSCASID", 1, "\"71-43-2\""), Rec("CLWM", 1, "78.11"),
                            Rec("CLHLC", 1, "0.0055"), Rec("CLDCWAT", 1, "9.8E-06"),
                            Rec("CLKOW", 1, "135")});
}

std::string SiteModel()
{
    // NumMod 2 counts the two ModId records. Sources and sinks of module 1 use the sub-item as
    // their index, so the first one is sub-item 1.
    return Section("ZUD", {
                              Rec("NumMod", 0, "2"),
                              Rec("ModId", 1, "\"s1\""),
                              Rec("ModSrcNum", 1, "1"),
                              Rec("ModSrcId", 1, "\"up1\"", "N/A", 1),
                              Rec("ModSinkNum", 1, "1"),
                              Rec("ModSinkLabel", 1, "\"Pond\"", "N/A", 1),
                              Rec("ModSinkId", 1, "\"SW1\"", "N/A", 1),
                              Rec("ModId", 2, "\"SW1\""),
                              Rec("ModLocX", 2, "12.5"),
                              Rec("ModLocY", 2, "40"),
                              Rec("ModLocZ", 2, "0"),
                          });
}

std::string SiteInput()
{
    return Section("s1", OwnRecords()) + ConstituentSections() + SiteModel();
}

std::string UpstreamFlux()
{
    const std::vector<std::string> block = {
        "8", "\"=\"", "\" Upstream\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"\"", "\"=\"",
        "2",
        "\"OTHER\",\"Surface Water\",5,\"m\",0.5,\"m\",0,\"m\",0,\"m/yr\",1",
        "\"yr\",\"m^3/yr\",2", "0, 7", "1, 7",
        "\"Benzene\",\"71-43-2\",\"yr\",\"g/yr\",2,2,0", "0, 7, 7", "1, 7, 7",
        "\"s1\",\"Surface Water\",5,\"m\",0.5,\"m\",0,\"m\",0,\"m/yr\",1",
        "\"day\",\"m^3/yr\",2", "0, 100000", "20, 100000",
        "\"Benzene\",\"71-43-2\",\"day\",\"g/yr\",2,2,0", "0, 600, 400", "20, 600, 400",
    };
    // The block header's count is block.size(), 24 lines here, so lines may be added without
    // recounting by hand.
    return Lines({"\"up1\"," + std::to_string(block.size())}) + Lines(block);
}

std::string References()
{
    // The first line is a header. Each following line holds an ID, a short description and a long
    // description.
    return Lines({"\"Reference\",\"Short Description\",\"Long Description\"",
                  "1,\"Smith 1990\",\"Smith, J. Flow of creeks, 1990\"",
                  "2,\"Wind atlas\",\"Atlas of winds, vol. 2, 1985\""});
}
