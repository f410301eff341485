#pragma once

#include <variant>
#include <wx/arrstr.h>
#include <wx/string.h>

class ReferenceList;
class wxChoice;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// The range a value must have for its box to turn green.
enum class ValueRule {
    Positive,          // > 0
    NonNegative,       // >= 0
    Fraction,          // 0 to 1, both included
    PositiveFraction,  // above 0, at most 1
};

// The fixed description of one numeric input field.
struct FieldSpec {
    wxString RefName;  // links references to the field and picks its help topic
    int ValueId;
    int UnitsId;       // -1: the field has no units
    int ReferenceId;
    ValueRule Rule;
    wxString ToolTip;
    // The reference key's second part is the name of the entry the page shows (constituent or
    // usage location) instead of empty.
    bool PerEntry = false;
};

// The project member a field edits: a real or a whole number; a null pointer while the page
// shows no entry (no constituent, no usage location).
using ValueTarget = std::variant<double*, int*>;

// The controls of one numeric input field on a page: a right-aligned value box, an optional
// units box, and the label "Ref: <n>" of the reference linked to it. Every change of the text is
// judged at once: the box turns light green when the text is a number in range, light red
// otherwise, and the number is stored either way (validation before a run reports the problem),
// except a number too large for a double: the project keeps its last finite value.
class FieldRow {
public:
    FieldRow(wxWindow* page, const FieldSpec& spec, ValueTarget value, wxString* units = nullptr,
             const wxArrayString& unitChoices = {});

    const FieldSpec& Spec() const { return spec_; }
    wxTextCtrl* ValueBox() const { return valueBox_; }
    wxChoice* UnitsBox() const { return unitsBox_; }
    wxStaticText* ReferenceLabel() const { return referenceLabel_; }

    // Points the row at another entry's members (pages that show one entry of a list).
    void Retarget(ValueTarget value, wxString* units);
    bool HasTarget() const;
    // Shows the project's value, unit and reference; changes nothing in the project.
    void Load(const ReferenceList& references, const wxString& constituentName);
    // Rewrites "Ref: <n>" for the reference now linked to the field.
    void ShowReference(const ReferenceList& references, const wxString& constituentName);
    // False when the project holds another number than the box shows (text that is not a
    // number, a number too large, a fraction in a whole-number field).
    bool StoredAsShown() const;
    // The text changed: colours the box and, when `store`, writes the number to the project.
    void TextChanged(bool store);
    // Writes the chosen unit name; the number keeps its value in the new unit.
    void UnitsChanged();
    void Enable(bool enable);

private:
    bool Acceptable(const wxString& text) const;
    void Colour(const wxString& text);
    void SelectUnit(const wxString& unit);

    FieldSpec spec_;
    ValueTarget value_;
    wxString* units_;
    wxTextCtrl* valueBox_;
    wxChoice* unitsBox_ = nullptr;
    wxStaticText* referenceLabel_;
};

// Whether the whole text is one decimal number (a whole number that fits an int when
// `integer`) that reads as the number it shows: not too large, not too small for a double.
bool ReadsAsShown(const wxString& text, bool integer);

// The text of a reference label for the reference number (0: none linked).
wxString ReferenceLabelText(int referenceId);
