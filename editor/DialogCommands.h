#pragma once

class EditorState;
class wxMainFrame;

// The main window's commands that open the references, numerical settings and About dialogs.

// References View: every reference with its links; deleting one modifies the project.
void ViewReferences(EditorState& state, wxMainFrame& frame);
// Add/Edit Reference for the current field; every page then shows the new reference numbers.
void EditReference(EditorState& state, wxMainFrame& frame);
// Default or Project Numerical Solution Settings; the pages are built again when the solids
// balance type of the mode changed, as they depend on it.
void EditNumericalSettings(EditorState& state, wxMainFrame& frame, bool projectMode);
void ShowAbout(EditorState& state, wxMainFrame& frame);
