/*
 * Takes a problem's place to the model book. The page is selected by its position. Then the
 * constituent, usage location or loading series named by the place is picked on that page. Last,
 * the named control, or the page's grid, gets the focus.
 */
#include "editor/ProblemNavigation.h"

#include <wx/textctrl.h>

#include "editor/ProblemPlaces.h"
#include "editor/wxConstituentParamPanel.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "editor/wxVelocityPanel.h"
#include "editor/wxWaterParamPanel.h"

namespace {

wxWindow* Target(wxWindow* page, int control)
{
    // kPageGrid names no window id. It resolves to the grid of a velocity or flux panel, and to
    // nothing on any other page.
    if (control != kPageGrid)
        return wxWindow::FindWindowById(control, page);
    if (auto* velocities = dynamic_cast<wxVelocityPanel*>(page))
        return velocities->Grid();
    if (auto* loadings = dynamic_cast<wxFluxPanel*>(page))
        return loadings->Grid();
    return nullptr;
}

}  // namespace

void GoToProblemPlace(wxModelBook& book, const ProblemPlace& place)
{
    if (place.Page < 0 || static_cast<size_t>(place.Page) >= book.GetPageCount())
        return;
    // Without the page-changed notice: its delayed focus move would take the focus away again.
    book.ChangeSelection(static_cast<size_t>(place.Page));
    wxWindow* page = book.GetPage(static_cast<size_t>(place.Page));
    if (auto* constituents = dynamic_cast<wxConstituentParamPanel*>(page); constituents && place.Constituent >= 0)
        constituents->SelectConstituent(place.Constituent);
    if (auto* hydraulics = dynamic_cast<wxWaterParamPanel*>(page); hydraulics && place.Location >= 0)
        hydraulics->SelectLocation(place.Location);
    if (auto* loadings = dynamic_cast<wxFluxPanel*>(page); loadings && place.Series >= 0)
        loadings->ShowSeries(place.Series);
    wxWindow* target = Target(page, place.Control);
    // A missing or disabled control leaves the page shown without moving the focus.
    if (!target || !target->IsEnabled())
        return;
    target->SetFocus();
    if (auto* box = dynamic_cast<wxTextCtrl*>(target))
        box->SelectAll();
}
