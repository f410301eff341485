#pragma once

#include <string>
#include <vector>
#include <wx/choice.h>
#include <wx/testing.h>

#include "results/ResultsFormControls.h"
#include "results/wxResults.h"

// Notes the constituents the results form offers and closes it.
class OnResultsForm : public wxExpectModalBase<wxResults, OnResultsForm> {
public:
    explicit OnResultsForm(std::vector<std::string>* offered) : offered_(offered) {}

protected:
    int OnInvoked(wxResults* form) const override
    {
        for (const wxString& entry : form->Controls().Constituent->GetStrings())
            offered_->push_back(entry.utf8_string());
        return wxID_CANCEL;
    }

private:
    std::vector<std::string>* offered_;
};

// Results of two segments and two times for the constituent "Dye", with solids.
inline const char* const kDyeResultsText = "10.000000,m,2,5.000000,day\r\n"
                                           "Dye\r\n0,1,2,3,4\r\n1,5,6,7,8\r\n\n\r\n"
                                           "Suspended Solids\r\n0,9,10\r\n1,11,12\r\n\n\r\n"
                                           "Solids in Bed\r\n0,13,14\r\n1,15,16\r\n\n\r\n";
