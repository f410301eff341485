/*
 * Base class for the pages of the model book. Each page registers FieldRows through AddField,
 * which places the value box, the units box (or a spacer) and the reference label in a grid row,
 * and the page keeps ownership of the row. The handlers bound in the constructor find the row an
 * event came from by control id. They forward text and unit changes to that row and mark the
 * project modified unless the page is loading. Focus changes tell the editor state which field is
 * current. PerEntry fields are keyed by the constituent name the page reports, and all other
 * fields by an empty key.
 */
#include "editor/wxInputPage.h"

#include <wx/choice.h>
#include <wx/gbsizer.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/EditorState.h"

wxInputPage::wxInputPage(wxWindow* parent, wxWindowID id, EditorState& state)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxBORDER_STATIC | wxHSCROLL | wxVSCROLL, "panel"),
      state_(state)
{
    SetScrollRate(10, 10);
    // Binding on the page catches events from every child control; each handler calls Skip so the
    // event can still reach other handlers.
    Bind(wxEVT_TEXT, &wxInputPage::OnText, this);
    Bind(wxEVT_CHOICE, &wxInputPage::OnUnits, this);
    Bind(wxEVT_CHILD_FOCUS, &wxInputPage::OnChildFocus, this);
}

wxSize wxInputPage::DoGetBestSize() const
{
    wxSizer* sizer = GetSizer();
    // The best size is the sizer's full minimum plus the border, so the scrolled page asks for
    // room for all its content.
    return sizer ? sizer->GetMinSize() + GetWindowBorderSize() : wxScrolledWindow::DoGetBestSize();
}

void wxInputPage::LoadFromProject()
{
    LoadingScope loading(*this);
    for (const auto& field : fields_)
        field->Load(state_.References(), ReferenceKey(*field));
}

void wxInputPage::RefreshReferenceLabels()
{
    for (const auto& field : fields_)
        field->ShowReference(state_.References(), ReferenceKey(*field));
}

wxStaticText* wxInputPage::ReferenceLabelOf(const wxString& fieldName) const
{
    for (const auto& field : fields_)
        if (field->Spec().RefName == fieldName)
            return field->ReferenceLabel();
    return nullptr;
}

wxArrayString wxInputPage::FieldsNotStoredAsShown() const
{
    wxArrayString names;
    for (const auto& field : fields_)
        if (!field->StoredAsShown())
            names.Add(field->Spec().RefName);
    return names;
}

wxString wxInputPage::ReferenceKey(const FieldRow& field) const
{
    // PerEntry fields share one RefName across constituents, so the constituent name tells their
    // references apart.
    return field.Spec().PerEntry ? ConstituentName() : wxString();
}

FieldRow& wxInputPage::AddField(wxFlexGridSizer* grid, wxWindow* label,
                                std::unique_ptr<FieldRow> row)
{
    grid->Add(label, wxSizerFlags().CenterVertical());
    return AddFieldAfterLabel(grid, std::move(row));
}

FieldRow& wxInputPage::AddField(wxFlexGridSizer* grid, wxSizer* label,
                                std::unique_ptr<FieldRow> row)
{
    grid->Add(label, wxSizerFlags().Expand());
    return AddFieldAfterLabel(grid, std::move(row));
}

FieldRow& wxInputPage::AddFieldAfterLabel(wxFlexGridSizer* grid, std::unique_ptr<FieldRow> row)
{
    grid->Add(row->ValueBox(), wxSizerFlags().CenterVertical());
    if (row->UnitsBox())
        grid->Add(row->UnitsBox(), wxSizerFlags().CenterVertical().Expand());
    else
        grid->AddSpacer(0);
    grid->Add(row->ReferenceLabel(), wxSizerFlags().CenterVertical());
    fields_.push_back(std::move(row));
    return *fields_.back();
}

FieldRow& wxInputPage::AddField(wxGridBagSizer* grid, int row, int column,
                                std::unique_ptr<FieldRow> field)
{
    const auto flags = wxALIGN_CENTER_VERTICAL;
    // The caller's label goes at `column`; the value, units and reference follow at +1, +2 and +3.
    // Explicit positions make a spacer unneeded here.
    grid->Add(field->ValueBox(), wxGBPosition(row, column + 1), wxDefaultSpan, flags);
    if (field->UnitsBox())
        grid->Add(field->UnitsBox(), wxGBPosition(row, column + 2), wxDefaultSpan, wxEXPAND);
    grid->Add(field->ReferenceLabel(), wxGBPosition(row, column + 3), wxDefaultSpan, flags);
    fields_.push_back(std::move(field));
    return *fields_.back();
}

void wxInputPage::AddTitle(wxSizer* column, const wxString& title)
{
    auto* text = new wxStaticText(this, wxID_ANY, title);
    text->SetFont(text->GetFont().Bold());
    column->Add(text, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 8));
    column->Add(new wxStaticLine(this),
                wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
}

FieldRow* wxInputPage::FindField(int id, bool unitsBox) const
{
    for (const auto& field : fields_) {
        const int fieldId = unitsBox ? field->Spec().UnitsId : field->Spec().ValueId;
        // In a units lookup, a row without a units box never matches, even if its UnitsId equals
        // the id.
        if (fieldId == id && (!unitsBox || field->UnitsBox()))
            return field.get();
    }
    return nullptr;
}

void wxInputPage::OnText(wxCommandEvent& event)
{
    if (FieldRow* field = FindField(event.GetId(), false)) {
        // Text changes made during loading still reach the row, which is told they did not come
        // from the user.
        field->TextChanged(!loading_);
        if (!loading_)
            state_.SetModified(true);
    }
    event.Skip();
}

void wxInputPage::OnUnits(wxCommandEvent& event)
{
    FieldRow* field = FindField(event.GetId(), true);
    if (field && !loading_) {
        field->UnitsChanged();
        state_.SetModified(true);
    }
    event.Skip();
}

void wxInputPage::OnChildFocus(wxChildFocusEvent& event)
{
    const wxWindow* focused = event.GetWindow();
    // The derived page gets first claim on focus for controls that are not field rows.
    if (SetCurrentOtherField(focused)) {
        event.Skip();
        return;
    }
    FieldRow* field = focused ? FindField(focused->GetId(), false) : nullptr;
    // Only a field's value box makes it current; focus anywhere else clears the current field.
    if (field && focused == field->ValueBox())
        state_.SetCurrentField(field->Spec().RefName, ReferenceKey(*field));
    else
        state_.ClearCurrentField();
    event.Skip();
}
