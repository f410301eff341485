/*
 * Chooses what F1 shows. It first searches a fixed table of field names, compared exactly and
 * case-sensitively. Next it takes the anchor of the selected model-book page, then the help
 * contents. A field name missing from the table still falls through to its page's topic.
 */
#include "editor/ContextHelp.h"

#include <iterator>

namespace {

// One table entry: a reference field name as the editor shows it, and the page and anchor of its
// help topic. Both are string literals, so the returned anchor never dangles.
struct FieldAnchor {
    const char* label;
    const char* anchor;
};

const FieldAnchor kFieldAnchors[] = {
    {"Number of Segments", "doc7.htm#NumSeg"},
    {"Segment Length", "doc7.htm#SegLen"},
    {"Time Step", "doc7.htm#TimeStep"},
    {"Total Simulation Time", "doc7.htm#SimTime"},
    {"Longitudinal Dispersion Coefficient", "doc7.htm#DispCoeff"},
    {"Suspended Solids Concentration at Point of Entry", "doc7.htm#SS"},
    {"Depth of Sediment Active Layer", "doc7.htm#h"},
    {"Dry Sediment Density", "doc7.htm#DSD"},
    {"Sediment Porosity", "doc7.htm#Por"},
    {"Fraction Organic Carbon in Solids (Water Column)", "doc7.htm#FOCW"},
    {"Fraction Organic Carbon in Solids (Sediment)", "doc7.htm#FOCS"},
    {"Temperature", "doc7.htm#Temp"},
    {"Wind Speed", "doc7.htm#Wind"},
    {"Distance to Usage Location", "doc8.htm#Dist"},
    {"Stream Depth", "doc8.htm#H"},
    {"Stream Width", "doc8.htm#W"},
    {"Stream Cross-Sectional Area", "doc8.htm#CA"},
    {"Coefficient A", "doc8.htm#a"},
    {"Coefficient B", "doc8.htm#b"},
    {"Stream Flow", "doc8.htm#Q"},
    {"CAS ID", "doc9.htm#CAS"},
    {"Background Concentration", "doc9.htm#c0"},
    {"Initial Sediment Concentration", "doc9.htm#Sc0"},
    {"Decay Rate in Water Column Dissolved", "doc9.htm#kwd"},
    {"Decay Rate in Water Column Particulate", "doc9.htm#kwp"},
    {"Decay Rate in Sediment Bed Dissolved", "doc9.htm#ksd"},
    {"Decay Rate in Sediment Bed Particulate", "doc9.htm#ksp"},
    {"Partition Coefficient in Water Column", "doc9.htm#Kdw"},
    {"Partition Coefficient in Sediment Bed", "doc9.htm#Kds"},
    {"Volatilization Rate", "doc9.htm#kv"},
    {"Octanol-Water Partition Coefficient", "doc9.htm#kow"},
    {"Mass Transfer Velocity Across the Water-Sediment Interface", "doc9.htm#vd"},
    {"Molecular Weight", "doc9.htm#mw"},
    {"Molecular Diffusivity", "doc9.htm#mdiff"},
    {"Henry's Law Constant", "doc9.htm#hlc"},
};

// Indexed by the model book's page number, 0 to 4, so the order has to follow the book's pages.
const char* const kPageAnchors[] = {"doc7.htm#model", "doc8.htm#water", "doc9.htm#constituent",
                                    "doc10.htm#velocity", "doc11.htm#flux"};

}  // namespace

HelpTopic ContextHelpTopic(const wxString& fieldLabel, int selectedPage)
{
    // A linear search in which the first matching name wins, so a repeated label would hide any
    // later entry.
    for (const FieldAnchor& field : kFieldAnchors)
        if (fieldLabel == field.label)
            return {HelpTopic::Kind::Anchor, field.anchor};
    // The bounds check rejects -1 (no book or no selection) and any index past the five page
    // anchors.
    if (selectedPage >= 0 && selectedPage < static_cast<int>(std::size(kPageAnchors)))
        return {HelpTopic::Kind::Anchor, kPageAnchors[selectedPage]};
    // Reached only without a valid page. An empty name means no field has the focus, so the
    // contents show: ("", -1) gives Contents, while ("Foo", -1) gives Nothing.
    if (fieldLabel.empty())
        return {HelpTopic::Kind::Contents, wxString()};
    // The default topic has kind Nothing and an empty anchor, so F1 does nothing.
    return {};
}
