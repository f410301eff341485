#include "editor/wxInputPage.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/EditorState.h"

wxInputPage::wxInputPage(wxWindow* parent, wxWindowID id, EditorState& state)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_STATIC,
              "panel"),
      state_(state)
{
    Bind(wxEVT_TEXT, &wxInputPage::OnText, this);
    Bind(wxEVT_CHOICE, &wxInputPage::OnUnits, this);
    Bind(wxEVT_CHILD_FOCUS, &wxInputPage::OnChildFocus, this);
}

void wxInputPage::LoadFromProject()
{
    LoadingScope loading(*this);
    for (const auto& field : fields_)
        field->Load(state_.References(), ConstituentName());
}

FieldRow& wxInputPage::AddField(wxFlexGridSizer* grid, wxWindow* label,
                                std::unique_ptr<FieldRow> row)
{
    grid->Add(label, wxSizerFlags().CenterVertical());
    grid->Add(row->ValueBox(), wxSizerFlags().CenterVertical());
    if (row->UnitsBox())
        grid->Add(row->UnitsBox(), wxSizerFlags().CenterVertical().Expand());
    else
        grid->AddSpacer(0);
    grid->Add(row->ReferenceLabel(), wxSizerFlags().CenterVertical());
    fields_.push_back(std::move(row));
    return *fields_.back();
}

FieldRow* wxInputPage::FindField(int id, bool unitsBox) const
{
    for (const auto& field : fields_) {
        const int fieldId = unitsBox ? field->Spec().UnitsId : field->Spec().ValueId;
        if (fieldId == id && (!unitsBox || field->UnitsBox()))
            return field.get();
    }
    return nullptr;
}

void wxInputPage::OnText(wxCommandEvent& event)
{
    if (FieldRow* field = FindField(event.GetId(), false)) {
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
    FieldRow* field = focused ? FindField(focused->GetId(), false) : nullptr;
    if (field && focused == field->ValueBox())
        state_.SetCurrentField(field->Spec().RefName, field->ReferenceLabel(), ConstituentName());
    else
        state_.SetCurrentField(wxString(), nullptr, wxString());
    event.Skip();
}
