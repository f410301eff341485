/*
 * Gathers the fields whose text the project does not hold as shown and asks, with No as the
 * default, whether to continue.
 */
#include "editor/FieldTextCheck.h"

#include <wx/msgdlg.h>

#include "editor/wxModelBook.h"

bool FieldTextsAccepted(const wxModelBook* book, wxWindow* parent)
{
    // Without a book there are no fields to check.
    if (!book)
        return true;
    const wxArrayString fields = book->FieldsNotStoredAsShown();
    if (fields.empty())
        return true;
    wxString message =
        "These fields hold text that is not a number the project can keep as shown:\n\n";
    for (const wxString& field : fields)
        message += "    " + field + "\n";
    message += "\nThe project keeps the number stored for each of them. Go on anyway?";
    return wxMessageBox(message, "Rivo - Input Fields", wxYES_NO | wxNO_DEFAULT | wxICON_WARNING,
                        parent) == wxYES;
}
