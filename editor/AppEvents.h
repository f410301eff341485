#pragma once

#include <wx/event.h>

// Requests of a second instance, queued to the main window by the IPC server; the event's integer
// is one of the codes below and its string the file name handed over.
wxDECLARE_EVENT(wxEVT_IPC_COMMAND, wxCommandEvent);

enum IpcCode {
    IPC_LOAD_FILE = 1000001,
    IPC_RAISE = 1000002,
    IPC_LOAD_RESULTS = 1000003,
};

// Posted by the constituent page to the model book when constituents are added, removed or renamed.
wxDECLARE_EVENT(wxEVT_CONSTITUENTS_CHANGED, wxCommandEvent);
