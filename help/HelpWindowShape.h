#pragma once

class wxHtmlHelpController;

// Once the help window has opened: it takes a size that suits the screen, centred on it (a large
// screen does not show the book in a small corner window), Escape closes it, the contents show
// the book's chapters and their pane is wide enough for their titles. The window is made anew
// after each close; each new one is finished once.
void FinishHelpWindow(wxHtmlHelpController& help);
