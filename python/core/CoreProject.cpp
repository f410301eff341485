// The project of a script: file operations, members by name, lists, validation.

#include "python/core/CoreProject.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>
#include <type_traits>
#include <variant>

#include "data/FileProblem.h"
#include "python/core/CoreError.h"
#include "python/core/LogCapture.h"

namespace {

// One process-wide conversion table, empty until LoadConversionTable succeeds; every ModelData
// that NewModelData makes is built from it.
std::unique_ptr<UnitConverter>& TablePrototype()
{
    static std::unique_ptr<UnitConverter> table;
    return table;
}

// The member `name` of the scope at `index`: visit(member) with the reference, false when the
// scope has no such member.
template <class F>
bool WithMember(ModelData& data, Scope scope, size_t index, const std::string& name, F&& use)
{
    // The visitor walks all members, and this flag makes only the first member with a matching
    // name get used. The .at calls below throw std::out_of_range for a bad index.
    bool found = false;
    auto visit = [&](const char* member, auto& value) {
        if (!found && name == member) {
            found = true;
            use(value);
        }
    };
    switch (scope) {
    case Scope::Project:
        VisitProjectMembers(data, visit);
        break;
    case Scope::Constituent:
        VisitConstituentMembers(*data.Constituents.at(index), visit);
        break;
    case Scope::Location:
        VisitLocationMembers(*data.UsageLocations.at(index), visit);
        break;
    }
    return found;
}

const char* ScopeWords(Scope scope)
{
    switch (scope) {
    case Scope::Project:
        return "the project";
    case Scope::Constituent:
        return "a constituent";
    case Scope::Location:
        return "a usage location";
    }
    return "";
}

// One overload per member type the visitors yield, chosen inside WithMember's generic lambda, so
// any new member type needs one here.
py::object ToPython(const double& value) { return py::float_(value); }
py::object ToPython(const float& value) { return py::float_(static_cast<double>(value)); }
py::object ToPython(const int& value) { return py::int_(value); }
py::object ToPython(const bool& value) { return py::bool_(value); }
py::object ToPython(const wxString& value) { return py::str(value.utf8_string()); }
py::object ToPython(const std::vector<double>& values)
{
    // Without a base object, pybind11 copies the data, so later changes to the member do not show
    // in the returned array.
    return py::array_t<double>(static_cast<py::ssize_t>(values.size()), values.data());
}
// Gives an N×2 array with time in column 0 and value in column 1. For example, points (0, 1.5) and
// (10, 2) become [[0, 1.5], [10, 2]].
py::object ToPython(const std::vector<FluxPoint>& points)
{
    py::array_t<double> table({static_cast<py::ssize_t>(points.size()), py::ssize_t(2)});
    auto cells = table.mutable_unchecked<2>();
    for (size_t i = 0; i < points.size(); ++i) {
        cells(static_cast<py::ssize_t>(i), 0) = points[i].Time;
        cells(static_cast<py::ssize_t>(i), 1) = points[i].Value;
    }
    return table;
}

[[noreturn]] void Refuse(const std::string& kind, const std::string& message)
{
    throw CoreError{kind, {message}};
}

// Whatever pybind11 can convert to double is accepted. A failure becomes a TypeError naming the
// Python type, for example "X takes a number, not <class 'str'>".
double RealOf(py::handle value, const std::string& name)
{
    try {
        return py::cast<double>(value);
    } catch (const py::cast_error&) {
        Refuse("TypeError", name + " takes a number, not " + py::str(py::type::of(value)).cast<std::string>());
    }
}

void FromPython(py::handle value, const std::string& name, double& member) { member = RealOf(value, name); }
void FromPython(py::handle value, const std::string& name, float& member)
{
    member = static_cast<float>(RealOf(value, name));
}
void FromPython(py::handle value, const std::string& name, int& member)
{
    // Python's bool is a subclass of int, so it is refused explicitly: True given for a
    // whole-number member raises TypeError.
    if (!py::isinstance<py::int_>(value) || py::isinstance<py::bool_>(value))
        Refuse("TypeError", name + " takes a whole number");
    member = py::cast<int>(value);
}
void FromPython(py::handle value, const std::string& name, bool& member)
{
    // Ints are taken as well as bools.
    if (!py::isinstance<py::bool_>(value) && !py::isinstance<py::int_>(value))
        Refuse("TypeError", name + " takes True or False");
    member = py::cast<bool>(value);
}
// The kinds of loading the editor offers; the engine reads any other text as concentrations.
const char* const kLoadingTypes[] = {"Constituent Fluxes", "Constituent Concentrations"};

void FromPython(py::handle value, const std::string& name, wxString& member)
{
    if (!py::isinstance<py::str>(value))
        Refuse("TypeError", name + " takes a text");
    const std::string text = py::cast<std::string>(value);
    // Only ConstituentLoadingType is limited to the two texts; every other text member takes any
    // string.
    if (name == "ConstituentLoadingType" && text != kLoadingTypes[0] && text != kLoadingTypes[1])
        Refuse("ValueError", name + " is \"" + std::string(kLoadingTypes[0]) + "\" or \"" + kLoadingTypes[1] + "\"");
    member = wxString::FromUTF8(text);
}
void FromPython(py::handle value, const std::string& name, std::vector<double>& member)
{
    // ensure converts a list, a tuple or an array of another dtype into contiguous doubles, and
    // gives a null array when it cannot; a 2-D input is refused.
    const auto array = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(value);
    if (!array || array.ndim() != 1)
        Refuse("TypeError", name + " takes a sequence of numbers");
    member.assign(array.data(), array.data() + array.size());
}
void FromPython(py::handle value, const std::string& name, std::vector<FluxPoint>& member)
{
    const auto array = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(value);
    // An empty input of any shape gives an empty table; any other input must have shape N×2.
    if (!array || (array.size() != 0 && !(array.ndim() == 2 && array.shape(1) == 2)))
        Refuse("TypeError", name + " takes a sequence of (time, value) pairs");
    std::vector<FluxPoint> points(static_cast<size_t>(array.size() / 2));
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = FluxPoint{array.data()[2 * i + 1], array.data()[2 * i]};
    member = std::move(points);
}

// Joins the items with ", ". For example, {"a", "b"} gives "a, b", and an empty list gives an
// empty text.
std::string Listed(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

std::vector<std::string> Strings(const wxArrayString& labels)
{
    std::vector<std::string> out;
    for (const wxString& label : labels)
        out.push_back(label.utf8_string());
    return out;
}

using MemberPointer = std::variant<double*, float*, int*, bool*, wxString*, std::vector<double>*,
                                   std::vector<FluxPoint>*>;

// Both visits list the same members in the same order, so the n-th of one is the n-th of the other.
void CopyMembers(ModelData& target, const ModelData& source)
{
    // The first visit records a pointer to each target member. The second visit assigns each
    // source value through the pointer at the same position, and std::get throws if the types at a
    // position differ. The const_cast is needed only because the visitor takes a non-const
    // ModelData; the source is only read.
    std::vector<MemberPointer> members;
    VisitProjectMembers(target, [&](const char*, auto& member) { members.emplace_back(&member); });
    size_t next = 0;
    VisitProjectMembers(const_cast<ModelData&>(source), [&](const char*, auto& value) {
        *std::get<std::decay_t<decltype(value)>*>(members[next++]) = value;
    });
}

}  // namespace

void LoadConversionTable(const std::string& path)
{
    // Any message logged while the table is built counts as a failure. The earlier prototype is
    // then kept, since it is replaced only after this check.
    LogCapture capture;
    auto table = std::make_unique<UnitConverter>(wxString::FromUTF8(path));
    if (!capture.Messages().empty())
        throw CoreError{"RivoError", capture.Messages()};
    TablePrototype() = std::move(table);
}

std::unique_ptr<ModelData> NewModelData()
{
    // LoadConversionTable must have succeeded before any project can be made.
    if (!TablePrototype())
        throw CoreError{"RivoError", {"The conversion file was not found."}};
    return std::make_unique<ModelData>(kEditorDataVersion, *TablePrototype());
}

std::unique_ptr<ModelData> CopyInputs(const ModelData& source)
{
    auto copy = NewModelData();
    copy->DataVersion = source.DataVersion;
    copy->ResultsPath = source.ResultsPath;
    CopyMembers(*copy, source);
    // Constituents and locations are copied through their copy constructors into new objects, so
    // the copy shares none of them with the source.
    for (const auto& c : source.Constituents)
        copy->Constituents.push_back(std::make_unique<Constituent>(*c));
    for (const auto& l : source.UsageLocations)
        copy->UsageLocations.push_back(std::make_unique<UsageLocation>(*l));
    return copy;
}

CoreProject CoreProject::New()
{
    return CoreProject(NewModelData());
}

CoreProject CoreProject::Load(const std::string& path)
{
    std::shared_ptr<ModelData> data = NewModelData();
    const wxString name = wxString::FromUTF8(path);
    LogCapture capture;
    if (data->ReadProjectFile(name, false))
        return CoreProject(std::move(data));
    // The reader's own logged messages come first, followed by one line saying why the file
    // failed.
    std::vector<std::string> messages = capture.Messages();
    const wxString problem = FileOpenProblem(name);
    messages.push_back(
        (problem.empty() ? wxString::Format("The file %s could not be read as a Rivo project.", name)
                         : wxString::Format("The project file %s cannot be opened: %s.", name, problem))
            .utf8_string());
    throw CoreError{"ProjectFileError", messages};
}

void CoreProject::Save(const std::string& path) const
{
    LogCapture capture;
    if (!data_->WriteProjectFile(wxString::FromUTF8(path)))
        throw CoreError{"ProjectFileError", capture.Messages()};
}

CoreProject CoreProject::Copy() const
{
    return CoreProject(CopyInputs(*data_));
}

void CoreProject::CheckWritable() const
{
    // Every method that changes the project calls this first, so a read-only project raises before
    // anything changes.
    if (readOnly_)
        Refuse("RivoError", "The values a run used cannot be changed; change the project and run it again.");
}

py::object CoreProject::Get(Scope scope, size_t index, const std::string& name) const
{
    py::object result;
    if (!WithMember(*data_, scope, index, name, [&](auto& value) { result = ToPython(value); }))
        throw CoreError{"NameError", {"No member " + name + " in " + ScopeWords(scope) + "; members: " +
                                      Listed(Names(scope))}};
    return result;
}

void CoreProject::Set(Scope scope, size_t index, const std::string& name, py::handle value, py::handle unit)
{
    CheckWritable();
    const UnitRule rule = UnitRuleOf(*data_, scope, name);
    wxString label;
    const bool setsLabel = name == rule.labelMember;
    // A unit is resolved when one is given, or when the label member itself is set; in that case
    // the value is the unit text. Resolving happens before anything is written, so a UnitError
    // leaves the project unchanged.
    if (!unit.is_none() || setsLabel) {
        if (rule.labelMember.empty())
            Refuse("UnitError", name + " has no unit");
        const py::handle given = setsLabel && unit.is_none() ? value : unit;
        if (!py::isinstance<py::str>(given))
            Refuse("UnitError", "The unit of " + name + " is a text such as \"" +
                                    rule.accepted[0].utf8_string() + "\"");
        const wxString text = wxString::FromUTF8(py::cast<std::string>(given));
        // An empty result means the text matches no accepted unit.
        label = AcceptedLabel(rule.accepted, text);
        if (label.empty())
            Refuse("UnitError", "Unknown unit \"" + text.utf8_string() + "\" for " + name +
                                    "; accepted: " + Listed(Strings(rule.accepted)));
    }
    bool found = false;
    if (setsLabel) {
        found = WithMember(*data_, scope, index, name, [&](auto& member) {
            // Only a text member receives the resolved label.
            if constexpr (std::is_same_v<std::decay_t<decltype(member)>, wxString>)
                member = label;
        });
    } else {
        found = WithMember(*data_, scope, index, name, [&](auto& member) { FromPython(value, name, member); });
        // The label is written only after FromPython has stored the value, so a TypeError from the
        // value leaves the unit as it was.
        if (found && !label.empty())
            WithMember(*data_, scope, index, rule.labelMember, [&](auto& member) {
                if constexpr (std::is_same_v<std::decay_t<decltype(member)>, wxString>)
                    member = label;
            });
    }
    if (!found)
        throw CoreError{"NameError", {"No member " + name + " in " + ScopeWords(scope) + "; members: " +
                                      Listed(Names(scope))}};
}

std::vector<std::string> CoreProject::Names(Scope scope) const
{
    std::vector<std::string> names;
    // For constituents and locations, the names come from a default-constructed sample, so the
    // list depends on neither index nor on whether any exist.
    auto collect = [&](const char* name, auto&) { names.push_back(name); };
    if (scope == Scope::Project) {
        VisitProjectMembers(*data_, collect);
    } else if (scope == Scope::Constituent) {
        Constituent sample;
        VisitConstituentMembers(sample, collect);
    } else {
        UsageLocation sample;
        VisitLocationMembers(sample, collect);
    }
    return names;
}

std::vector<std::string> CoreProject::AcceptedUnits(Scope scope, const std::string& name) const
{
    return Strings(UnitRuleOf(*data_, scope, name).accepted);
}

std::vector<std::string> CoreProject::ConstituentNames() const
{
    std::vector<std::string> names;
    for (const auto& c : data_->Constituents)
        names.push_back(c->ConstituentName.utf8_string());
    return names;
}

std::vector<std::string> CoreProject::LocationNames() const
{
    std::vector<std::string> names;
    for (const auto& l : data_->UsageLocations)
        names.push_back(l->LocationName.utf8_string());
    return names;
}

void CoreProject::AddConstituent(const std::string& name)
{
    CheckWritable();
    auto constituent = std::make_unique<Constituent>();
    constituent->ConstituentName = wxString::FromUTF8(name);
    // Any text other than exactly "Constituent Fluxes" counts as concentrations here, so the new
    // constituent gets "mg/L".
    if (data_->ConstituentLoadingType != "Constituent Fluxes")
        constituent->ConstituentFluxUnits = "mg/L";
    data_->Constituents.push_back(std::move(constituent));
}

void CoreProject::AddLocation(const std::string& name)
{
    CheckWritable();
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = wxString::FromUTF8(name);
    data_->UsageLocations.push_back(std::move(location));
}

void CoreProject::Remove(Scope scope, size_t index)
{
    CheckWritable();
    // Project scope removes nothing.
    if (scope == Scope::Constituent)
        data_->Constituents.erase(data_->Constituents.begin() + static_cast<std::ptrdiff_t>(index));
    else if (scope == Scope::Location)
        data_->UsageLocations.erase(data_->UsageLocations.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<std::string> CoreProject::Problems(bool allowNegativeLoading) const
{
    std::vector<std::string> problems;
    // Every problem is returned as text rather than raised, whereas RunModel ends a run when
    // ValidateInput fails.
    for (const wxString& problem : data_->ValidationProblems(false, allowNegativeLoading))
        problems.push_back(problem.utf8_string());
    return problems;
}
