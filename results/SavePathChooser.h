#pragma once

#include <wx/string.h>

class wxWindow;

// A file name the user picked to save to, with the index of the file-type filter chosen.
struct SaveChoice {
    wxString Path;  // empty when the user cancelled
    int FilterIndex = 0;
};

// Where a save dialog starts: the folder of the project file while it exists, otherwise the
// user's documents folder (the home folder where there is none), never the program's folder;
// with the project's name and the first extension of `wildcard` filled in.
struct SaveDialogStart {
    wxString Folder;
    wxString Name;
};
SaveDialogStart StartOfSaveDialog(const wxString& projectPath, const wxString& wildcard);

// A name typed without an extension gets `extension` (".csv"). The dialog asked about replacing
// the name as typed only, so a file under the completed name is asked about here, in a box
// captioned `caption`. Empty when the user keeps that file.
wxString CompletedSavePath(wxWindow* parent, const wxString& typed, const wxString& extension,
                           const wxString& caption);

// Where the results windows ask for a file to save to. The program uses the system's dialog,
// which asks before replacing a file; tests answer with names of their own.
class SavePathChooser {
public:
    virtual ~SavePathChooser() = default;
    virtual SaveChoice ChooseSavePath(wxWindow* parent, const wxString& message,
                                      const wxString& wildcard) = 0;
};

// The system's save dialog, started as StartOfSaveDialog says. It leaves the current folder
// alone: the program's own files are found through it.
class DialogSavePathChooser : public SavePathChooser {
public:
    explicit DialogSavePathChooser(const wxString& projectPath) : projectPath_(projectPath) {}
    SaveChoice ChooseSavePath(wxWindow* parent, const wxString& message,
                              const wxString& wildcard) override;

private:
    wxString projectPath_;
};
