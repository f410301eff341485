// Which unit label goes with which value, and which labels each accepts: the data library's
// table, which the editor's pages read too.

#include "python/core/Fields.h"

#include "data/UnitFields.h"
#include "data/UnitLists.h"

namespace {

template <class Record>
UnitRule Find(const std::string& name)
{
    for (const UnitField<Record>& field : UnitFields<Record>()) {
        if ((field.valueName && name == field.valueName) || name == field.labelName)
            return {field.labelName, field.accepted()};
    }
    return {};
}

}  // namespace

UnitRule UnitRuleOf(const ModelData& project, Scope scope, const std::string& name)
{
    switch (scope) {
    case Scope::Project:
        return Find<ModelData>(name);
    case Scope::Constituent:
        if (name == "ConstituentFlux" || name == "ConstituentFluxUnits")
            return {"ConstituentFluxUnits", ConstituentLoadingUnitList(project.ConstituentLoadingType)};
        return Find<Constituent>(name);
    case Scope::Location:
        return Find<UsageLocation>(name);
    }
    return {};
}

wxString AcceptedLabel(const wxArrayString& accepted, const wxString& label)
{
    for (const wxString& candidate : accepted) {
        if (candidate.IsSameAs(label, false))
            return candidate;
    }
    return wxString();
}
