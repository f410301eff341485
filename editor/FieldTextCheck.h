#pragma once

class wxModelBook;
class wxWindow;

// Before a save or a run: when a field shows text that is not the number the project holds
// (letters, a number too large, a fraction in a whole-number field), names those fields and asks
// whether to go on. True to go on: no such field, or the user said so.
bool FieldTextsAccepted(const wxModelBook* book, wxWindow* parent);
