#pragma once

class wxButton;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

// The controls of the results form, for the form itself and for tests that drive it.
struct ResultsFormControls {
    wxChoice* ResultsType = nullptr;
    wxChoice* MediaType = nullptr;
    wxChoice* Constituent = nullptr;
    wxTextCtrl* Title = nullptr;
    wxChoice* XAxis = nullptr;
    wxChoice* YAxis = nullptr;
    wxChoice* Units = nullptr;
    wxChoice* TotalDissolved = nullptr;
    wxStaticText* ListLabel = nullptr;
    wxListBox* List = nullptr;
    wxCheckBox* Animate = nullptr;
    wxSpinCtrl* Width = nullptr;
    wxSpinCtrl* Height = nullptr;
    wxButton* Action = nullptr;
};
