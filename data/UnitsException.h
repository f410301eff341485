#pragma once

#include <wx/string.h>

// Thrown when no row of the conversion table joins two unit labels. Holds the source label and
// the target label of the failed step, in that order.
class wxUnitsException {
public:
    wxUnitsException(const wxString& from, const wxString& to) : From(from), To(to) {}

    wxString From;
    wxString To;
};
