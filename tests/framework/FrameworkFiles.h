#pragma once

#include <string>
#include <vector>

// Hand-written framework files for the tests, built line by line as a framework writes them.

// One record line: "key",1,item,subItem,0,0,0,reference,"units","units",value. A text value
// must carry its own quotes.
std::string Rec(const std::string& key, int item, const std::string& value,
                const std::string& units = "N/A", int subItem = 0, int reference = 0);
// A section: its header line and its records, every line ending in CR LF.
std::string Section(const std::string& name, const std::vector<std::string>& records);
// Replaces the record of the same key, item and sub-item.
void Replace(std::vector<std::string>& records, const std::string& record);
std::string Lines(const std::vector<std::string>& lines);

// The own section of scenario "s1": a small valid project on one constituent (Benzene, ID
// 71-43-2) and one usage location "Pond (SW1)" 200 m downstream. The flow carries reference 1,
// the wind speed reference 2.
std::vector<std::string> OwnRecords();
// "FUI" naming "con1", and "con1" with Benzene.
std::string ConstituentSections();
// "ZUD": module s1 (source up1, sink SW1 labelled Pond) and module SW1 at 12.5, 40, 0.
std::string SiteModel();
// The whole framework input file of scenario "s1".
std::string SiteInput();
// A water flux file with one block from up1: its first destination is another module, its
// second is s1 with 100000 m^3/yr of water and 1000 g/yr of Benzene (600 + 400) from day 0.
std::string UpstreamFlux();
// A references file with references 1 and 2.
std::string References();
