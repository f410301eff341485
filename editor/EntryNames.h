#pragma once

#include <functional>
#include <memory>
#include <vector>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "data/EntryLinks.h"

class ReferenceList;

class wxWindow;

// Asks for the name of a list entry (usage location, constituent) in a text box centred on
// `page`; empty when the user cancelled or entered nothing.
wxString AskEntryName(wxWindow* page, const wxString& caption, const wxString& prompt,
                      const wxString& current = wxString());

// Refuses a name that an entry of `names` other than entry `self` already has, letter case
// ignored (references find an entry by its name so): tells the user and returns true. `kind`:
// "constituent", "usage location".
bool RefuseDuplicateName(wxWindow* page, const wxString& kind, const wxString& name,
                         const wxArrayString& names, int self = -1);

// Asks caption/question with Yes and No; true for Yes.
bool ConfirmDelete(wxWindow* page, const wxString& caption, const wxString& question);

// The questions a page asks when the user adds, renames or deletes an entry of its list.
struct EntryQuestions {
    const char* AddCaption;
    const char* AddPrompt;
    const char* EditCaption;
    const char* EditPrompt;
    const char* DeleteCaption;
    const char* DeleteQuestion;  // a format naming the entry: "... the constituent \"%s\"?"
};

// Calls the page's function for the chosen action: "Add", "Edit" (rename) or "Delete".
void RunEntryAction(const wxString& action, const std::function<void()>& add,
                    const std::function<void()>& rename, const std::function<void()>& remove);

// True when the page refuses a name (and has told the user why).
using NameRefusal = std::function<bool(const wxString&)>;

// Asks for a name and appends an entry with it; false when nothing was added.
template <class Entry>
bool AddEntry(wxWindow* page, const EntryQuestions& ask, std::vector<std::unique_ptr<Entry>>& list,
              wxString Entry::*name, const NameRefusal& refuse = {})
{
    const wxString answer = AskEntryName(page, ask.AddCaption, ask.AddPrompt);
    if (answer.empty() || (refuse && refuse(answer)))
        return false;
    auto entry = std::make_unique<Entry>();
    (*entry).*name = answer;
    list.push_back(std::move(entry));
    return true;
}

// Asks for a new name of `entry`; its reference links follow it. False when nothing changed.
template <class Entry>
bool RenameEntry(wxWindow* page, const EntryQuestions& ask, Entry& entry, wxString Entry::*name,
                 ReferenceList& references, const NameRefusal& refuse = {})
{
    wxString& current = entry.*name;
    const wxString answer = AskEntryName(page, ask.EditCaption, ask.EditPrompt, current);
    if (answer.empty() || answer == current || (refuse && refuse(answer)))
        return false;
    RenameEntryLinks(references, current, answer);
    current = answer;
    return true;
}

// Asks before deleting entry `index`; `release` first lets go of the page's pointers into it.
// False when nothing was deleted.
template <class Entry>
bool DeleteEntry(wxWindow* page, const EntryQuestions& ask, std::vector<std::unique_ptr<Entry>>& list,
                 wxString Entry::*name, int index, const std::function<void()>& release)
{
    if (index < 0 || index >= static_cast<int>(list.size()))
        return false;
    const wxString question = wxString::Format(ask.DeleteQuestion, (*list[static_cast<size_t>(index)]).*name);
    if (!ConfirmDelete(page, ask.DeleteCaption, question))
        return false;
    release();
    list.erase(list.begin() + index);
    return true;
}
