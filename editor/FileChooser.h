#pragma once

#include <wx/string.h>

class wxWindow;

// A file the user picked, with the index of the file-type filter that was selected.
struct FileChoice {
    wxString Path;  // empty when the user cancelled
    int FilterIndex = 0;
};

// Where the main window asks the user for file names. The program uses the system's file dialog;
// tests answer with files of their own, since a native dialog cannot be driven under a test hook.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // An existing file to open.
    virtual FileChoice ChooseFileToOpen(wxWindow* parent, const wxString& message,
                                        const wxString& wildcard) = 0;
    // A file to write, suggested beside and named after the project file `projectPath` (empty
    // for an untitled project); the dialog asks before an existing file is replaced.
    virtual FileChoice ChooseFileToSave(wxWindow* parent, const wxString& message,
                                        const wxString& wildcard, const wxString& projectPath) = 0;
};

// The system's file dialog. It starts in the folder of the last choice, the first time in the
// project's folder (else the user's documents), and leaves the current folder alone, which must
// stay the program folder.
class DialogFileChooser : public FileChooser {
public:
    FileChoice ChooseFileToOpen(wxWindow* parent, const wxString& message,
                                const wxString& wildcard) override;
    FileChoice ChooseFileToSave(wxWindow* parent, const wxString& message,
                                const wxString& wildcard, const wxString& projectPath) override;

private:
    FileChoice Choose(wxWindow* parent, const wxString& message, const wxString& wildcard,
                      long style, const wxString& projectPath);

    wxString lastFolder_;
};
