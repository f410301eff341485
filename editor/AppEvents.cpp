/*
 * Defines the two custom command event types declared in the header.
 */
#include "editor/AppEvents.h"

wxDEFINE_EVENT(wxEVT_IPC_COMMAND, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CONSTITUENTS_CHANGED, wxCommandEvent);
