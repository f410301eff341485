#include "editor/wxModelBook.h"

#include <wx/imaglist.h>
#include <wx/panel.h>

#include "editor/AppEvents.h"
#include "editor/Artwork.h"
#include "editor/Identifiers.h"
#include "editor/wxModParamPanel.h"

namespace {

struct PageInfo {
    const char* caption;
    int id;
};

const PageInfo kPages[wxModelBook::kPageCount] = {
    {"Model\nParameters", ID_PAGE_MODEL},
    {"Hydraulic\nParameters", ID_PAGE_HYDRAULICS},
    {"Constituent\nParameters", ID_PAGE_CONSTITUENTS},
    {"Sedimentation\nParameters", ID_PAGE_SEDIMENTATION},
    {"Loading\nData", ID_PAGE_LOADING},
};

constexpr int kLoadingPage = 4;
// The focus follows a page change once the list has settled.
constexpr int kFocusDelayMs = 250;

}  // namespace

wxModelBook::wxModelBook(wxWindow* parent, wxWindowID id, EditorState& state)
    : wxListbook(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL),
      state_(state),
      focusTimer_(this)
{
    AssignImageList(CreatePageIcons());
    for (int index = 0; index < kPageCount; ++index)
        AddPage(CreatePage(index), kPages[index].caption, index == 0, index);
    Bind(wxEVT_CONSTITUENTS_CHANGED, &wxModelBook::OnConstituentsChanged, this);
    Bind(wxEVT_LISTBOOK_PAGE_CHANGED, &wxModelBook::OnPageChanged, this);
    Bind(wxEVT_TIMER, &wxModelBook::OnFocusTimer, this);
}

// Pages 1 to 4 are still plain panels with their captions.
wxWindow* wxModelBook::CreatePage(int index)
{
    if (index == 0)
        return new wxModParamPanel(this, kPages[index].id, state_);
    return new wxPanel(this, kPages[index].id, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxBORDER_STATIC, "panel");
}

// The loading page lists the constituents, so it is built again for the new list.
void wxModelBook::OnConstituentsChanged(wxCommandEvent&)
{
    DeletePage(kLoadingPage);
    AddPage(CreatePage(kLoadingPage), "Loading Data", false, kLoadingPage);
}

void wxModelBook::OnPageChanged(wxBookCtrlEvent& event)
{
    if (event.GetEventObject() == this)
        focusTimer_.StartOnce(kFocusDelayMs);
    event.Skip();
}

void wxModelBook::OnFocusTimer(wxTimerEvent&)
{
    if (wxWindow* page = GetCurrentPage())
        page->SetFocus();
}
