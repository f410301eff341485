#pragma once

#include <string>
#include <vector>
#include <wx/arrstr.h>

#include "data/ModelData.h"

// The members of a project by the names of its file's elements, for reading and setting them one
// by one. Three scopes: the project itself, one constituent, one usage location.
enum class Scope { Project = 0, Constituent = 1, Location = 2 };

// Calls visit(name, member) for every member of the scope that can be read and set, in the order
// of the project file. Members are double, float, int, bool, wxString, std::vector<double> (a
// velocity table column) or std::vector<FluxPoint> (a loading series).
template <class Visit>
void VisitProjectMembers(ModelData& project, Visit&& visit);
template <class Visit>
void VisitConstituentMembers(Constituent& constituent, Visit&& visit);
template <class Visit>
void VisitLocationMembers(UsageLocation& location, Visit&& visit);

// The member that holds the unit label of `name` (empty when the value has none) and the labels
// it accepts. A label member accepts the labels of its value. `project` decides the labels of a
// constituent loading (a mass flux or a concentration).
struct UnitRule {
    std::string labelMember;
    wxArrayString accepted;
};
UnitRule UnitRuleOf(const ModelData& project, Scope scope, const std::string& name);

// The accepted label that equals `label` without regard to letter case, or empty.
wxString AcceptedLabel(const wxArrayString& accepted, const wxString& label);

#include "python/core/Fields.inl"
