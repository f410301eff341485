/*
 * Builds and drives the controls of one numeric input field and judges its text. The helpers in
 * the anonymous namespace parse the text by hand as a decimal number, so that ReadsAsShown can
 * tell whether the project will hold exactly the number shown. FieldRow uses that check, together
 * with the spec's range rule, to colour the box on each load, edit and enable change. Load and
 * TextChanged reach the project only through value_ and units_, which Retarget repoints when the
 * page switches entries. A null pointer in value_ stops the row from reading or writing the
 * project.
 */
#include "editor/FieldRow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ReferenceList.h"
#include "data/TextForms.h"
#include "editor/DecimalCommaHint.h"

namespace {

const wxColour kAcceptable(192, 255, 192);
const wxColour kUnacceptable(255, 128, 128);
constexpr int kUnitsWidth = 80;
constexpr int kValueWidth = 90;
// The longest text of a value the box must show whole: a negative "%G" with a 3-digit exponent.
const char* const kWidestValue = "-8.88888E-888";

// Only ASCII digits count, so any other Unicode digit makes the text no number. The ASCII check
// comes first because isdigit takes only values an unsigned char can hold.
bool IsDigit(wxUniChar c)
{
    return c.IsAscii() && std::isdigit(static_cast<unsigned char>(c.GetValue()));
}

// Advances past a run of digits starting at i and adds how many there were to *count. Returns the
// first index that is not a digit, or the text's size.
size_t SkipDigits(const wxString& text, size_t i, size_t* count)
{
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++*count;
    }
    return i;
}

// The whole text is one decimal number (a whole number when `integer`), without blanks.
bool IsDecimalNumber(const wxString& text, bool integer)
{
    // Example: "-1.5e+3" takes the sign, the digit 1, the point and 5, then e, + and 3, and ends
    // at size 7, so it is accepted. "1." and ".5" pass too, while "." has no digit, "1e" has no
    // exponent digit, and empty text has no digit at all.
    size_t i = 0;
    size_t digits = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    i = SkipDigits(text, i, &digits);
    // A point is taken only for reals, so "3.0" fails in a whole-number field; digits after the
    // point count toward the one digit required.
    if (!integer && i < text.size() && text[i] == '.')
        i = SkipDigits(text, i + 1, &digits);
    if (digits == 0)
        return false;
    if (!integer && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t exponentDigits = 0;
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        i = SkipDigits(text, i, &exponentDigits);
        if (exponentDigits == 0)
            return false;
    }
    return i == text.size();
}

bool InRange(double value, ValueRule rule)
{
    switch (rule) {
    case ValueRule::Positive: return value > 0;
    case ValueRule::NonNegative: return value >= 0;
    case ValueRule::Fraction: return value >= 0 && value <= 1;
    case ValueRule::PositiveFraction: return value > 0 && value <= 1;
    }
    // Reached only for a value outside the four named rules; such a field never counts as in
    // range.
    return false;
}

// A decimal number whose digits before the exponent are not all zero.
bool HasNonZeroMantissa(const wxString& text)
{
    // Stops at the exponent, so "0e5" has an all-zero mantissa while "1e-999" does not.
    for (wxUniChar c : text) {
        if (c == 'e' || c == 'E')
            break;
        if (IsDigit(c) && c != '0')
            return true;
    }
    return false;
}

// True when the variant's pointer is null, whichever of the two alternatives it holds.
bool IsNull(const ValueTarget& value)
{
    return std::visit([](auto* member) { return member == nullptr; }, value);
}

}  // namespace

bool ReadsAsShown(const wxString& text, bool integer)
{
    if (!IsDecimalNumber(text, integer))
        return false;
    if (integer) {
        // Read as a long long and compared with the bounds of int, so "3000000000" counts as not
        // stored as shown instead of wrapping.
        long long whole = 0;
        return text.ToLongLong(&whole) && whole >= std::numeric_limits<int>::min() &&
               whole <= std::numeric_limits<int>::max();
    }
    // A text with non-zero digits that reads as 0, an underflow such as "1e-999", fails; "0.000"
    // passes.
    const double value = ReadReal(text);
    return std::isfinite(value) && (value != 0 || !HasNonZeroMantissa(text));
}

wxString ReferenceLabelText(int referenceId)
{
    return wxString::Format("Ref: %i", referenceId);
}

FieldRow::FieldRow(wxWindow* page, const FieldSpec& spec, ValueTarget value, wxString* units,
                   const wxArrayString& unitChoices)
    : spec_(spec), value_(value), units_(units)
{
    valueBox_ = new wxTextCtrl(page, spec.ValueId, wxEmptyString, wxDefaultPosition,
                               wxDefaultSize, wxTE_RIGHT);
    // Wide enough to show kWidestValue whole, but never narrower than kValueWidth.
    const int widest = valueBox_->GetSizeFromTextSize(valueBox_->GetTextExtent(kWidestValue)).x;
    valueBox_->SetMinSize(wxSize(std::max(kValueWidth, widest), -1));
    valueBox_->SetToolTip(spec.ToolTip);
    // A units box is made when the row writes a unit name, or when the spec has a units id and
    // there are choices; otherwise unitsBox_ stays null.
    if (units_ || (spec.UnitsId != -1 && !unitChoices.empty())) {
        // At least the usual width, wider where a unit name would otherwise be cut.
        unitsBox_ = new wxChoice(page, spec.UnitsId, wxDefaultPosition, wxDefaultSize, unitChoices,
                                 wxCB_SORT);
        unitsBox_->SetMinSize(wxSize(std::max(kUnitsWidth, unitsBox_->GetBestSize().x), -1));
    }
    // Shows "Ref: 0" until Load or ShowReference looks up the reference.
    referenceLabel_ = new wxStaticText(page, spec.ReferenceId, ReferenceLabelText(0));
}

void FieldRow::Retarget(ValueTarget value, wxString* units)
{
    // Only the pointers change; the boxes keep their old text until the page calls Load.
    value_ = value;
    units_ = units;
}

bool FieldRow::HasTarget() const
{
    return !IsNull(value_);
}

void FieldRow::Load(const ReferenceList& references, const wxString& constituentName)
{
    wxString text;
    // A null pointer of either kind leaves the text empty, and Colour then gives it the plain look
    // because the row has no target.
    if (std::holds_alternative<int*>(value_) && std::get<int*>(value_))
        text = FormatInteger(*std::get<int*>(value_));
    else if (std::holds_alternative<double*>(value_) && std::get<double*>(value_))
        text = FormatReal(*std::get<double*>(value_));
    // ChangeValue sends no text event, unlike SetValue, so loading does not run TextChanged and
    // write back to the project.
    valueBox_->ChangeValue(text);
    Colour(text);
    // Without a units member the choice is cleared, so it does not keep showing the previous
    // entry's unit.
    if (unitsBox_ && units_)
        SelectUnit(*units_);
    else if (unitsBox_)
        unitsBox_->SetSelection(wxNOT_FOUND);
    ShowReference(references, constituentName);
}

void FieldRow::ShowReference(const ReferenceList& references, const wxString& constituentName)
{
    // A row without a target shows 0, the label for no reference.
    const int id = HasTarget() ? references.ReferenceIdForField(spec_.RefName, constituentName) : 0;
    referenceLabel_->SetLabel(ReferenceLabelText(id));
}

void FieldRow::TextChanged(bool store)
{
    const wxString text = valueBox_->GetValue();
    Colour(text);
    // The box is coloured even when nothing is stored, so updates that only display the text still
    // judge it.
    if (!store || !HasTarget())
        return;
    if (std::holds_alternative<int*>(value_)) {
        *std::get<int*>(value_) = ReadInteger(text);
        return;
    }
    const double value = ReadReal(text);
    // An overflowing real such as "1e999" is not stored, so the project keeps its last finite
    // value.
    if (std::isfinite(value))
        *std::get<double*>(value_) = value;
}

void FieldRow::UnitsChanged()
{
    if (units_)
        *units_ = unitsBox_->GetStringSelection();
}

bool FieldRow::StoredAsShown() const
{
    // With no target the project holds nothing that could differ from the box, so the row counts
    // as stored.
    return !HasTarget() || ReadsAsShown(valueBox_->GetValue(), std::holds_alternative<int*>(value_));
}

void FieldRow::Enable(bool enable)
{
    valueBox_->Enable(enable);
    if (unitsBox_)
        unitsBox_->Enable(enable);
    Colour(valueBox_->GetValue());
}

bool FieldRow::Acceptable(const wxString& text) const
{
    // Green needs both a text that reads as shown and a value within the spec's rule. For example,
    // "0" fails Positive but passes NonNegative.
    const bool integer = std::holds_alternative<int*>(value_);
    return ReadsAsShown(text, integer) &&
           InRange(integer ? ReadInteger(text) : ReadReal(text), spec_.Rule);
}

// A field the user cannot edit keeps the plain look; red there would ask for an impossible fix.
void FieldRow::Colour(const wxString& text)
{
    if (!valueBox_->IsEnabled() || !HasTarget())
        valueBox_->SetBackgroundColour(wxNullColour);
    else
        valueBox_->SetBackgroundColour(Acceptable(text) ? kAcceptable : kUnacceptable);
    // Repaints so the new background shows without waiting for another change.
    valueBox_->Refresh();
    // Only real fields are passed to ExplainDecimalComma; whole-number fields reject any point
    // anyway.
    if (!std::holds_alternative<int*>(value_))
        ExplainDecimalComma(valueBox_, spec_.ToolTip);
}

// Labels compare without regard to case. A label outside the list is added, so the box shows
// what the project holds instead of an empty choice.
void FieldRow::SelectUnit(const wxString& unit)
{
    for (unsigned i = 0; i < unitsBox_->GetCount(); ++i) {
        if (unitsBox_->GetString(i).IsSameAs(unit, false)) {
            unitsBox_->SetSelection(static_cast<int>(i));
            return;
        }
    }
    // Append returns the index of the new item, which then becomes the selection.
    unitsBox_->SetSelection(unitsBox_->Append(unit));
}
