#pragma once

#include <wx/string.h>

class wxWindow;

// A file name the user picked to save to, with the index of the file-type filter chosen.
struct SaveChoice {
    wxString Path;  // empty when the user cancelled
    int FilterIndex = 0;
};

// Where the results windows ask for a file to save to. The program uses the system's dialog,
// which asks before replacing a file; tests answer with names of their own.
class SavePathChooser {
public:
    virtual ~SavePathChooser() = default;
    virtual SaveChoice ChooseSavePath(wxWindow* parent, const wxString& message,
                                      const wxString& wildcard) = 0;
};

// The system's save dialog. It leaves the current folder alone: the program's own files are
// found through it.
class DialogSavePathChooser : public SavePathChooser {
public:
    SaveChoice ChooseSavePath(wxWindow* parent, const wxString& message,
                              const wxString& wildcard) override;
};
