/*
 * Holds the five input pages beside a list of their icons and keeps pointers to the constituent
 * and velocity pages. After every project change, those two pages recompute their calculated
 * values. Queries for reference labels and for fields not stored as shown are passed to every page
 * in turn. When the constituents change, the loading page is rebuilt. A page change starts a
 * one-shot timer that later moves the focus into the new page.
 */
#include "editor/wxModelBook.h"

#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include "editor/AppEvents.h"
#include "editor/Artwork.h"
#include "editor/EditorState.h"
#include "editor/Identifiers.h"
#include "editor/wxConstituentParamPanel.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModParamPanel.h"
#include "editor/wxVelocityPanel.h"
#include "editor/wxWaterParamPanel.h"

namespace {

struct PageInfo {
    const char* caption;
    int id;
};

// The order must match the indexes in CreatePage's switch and the kConstituentPage and
// kLoadingPage constants.
const PageInfo kPages[wxModelBook::kPageCount] = {
    {"Model\nParameters", ID_PAGE_MODEL},
    {"Hydraulic\nParameters", ID_PAGE_HYDRAULICS},
    {"Constituent\nParameters", ID_PAGE_CONSTITUENTS},
    {"Sedimentation\nParameters", ID_PAGE_SEDIMENTATION},
    {"Loading\nData", ID_PAGE_LOADING},
};

constexpr int kConstituentPage = 2;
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
    // The loading page reads the constituents the constituent page holds: that page comes first.
    wxInputPage* pages[kPageCount] = {};
    // The constituent page is created out of order; the loop below then creates the others in
    // index order.
    pages[kConstituentPage] = CreatePage(kConstituentPage);
    for (int index = 0; index < kPageCount; ++index) {
        if (!pages[index])
            pages[index] = CreatePage(index);
        // Pages are added in index order whatever order they were created in. The first page is
        // selected, and each page uses the icon with its own index.
        AddPage(pages[index], kPages[index].caption, index == 0, index);
    }
    Bind(wxEVT_CONSTITUENTS_CHANGED, &wxModelBook::OnConstituentsChanged, this);
    Bind(wxEVT_LISTBOOK_PAGE_CHANGED, &wxModelBook::OnPageChanged, this);
    Bind(wxEVT_TIMER, &wxModelBook::OnFocusTimer, this);
    // Created after all pages are added.
    listLock_ = std::make_unique<PageListLock>(GetListView());
    state_.AddListener(*this);
}

wxModelBook::~wxModelBook()
{
    state_.RemoveListener(*this);
}

wxInputPage* wxModelBook::CreatePage(int index)
{
    const int id = kPages[index].id;
    switch (index) {
    // The default case builds the loading page at index 4.
    case 0: return new wxModParamPanel(this, id, state_);
    case 1: return new wxWaterParamPanel(this, id, state_);
    // The pointer is kept so ModifiedChanged can refresh this page's calculated rates.
    case 2: return constituents_ = new wxConstituentParamPanel(this, id, state_);
    case 3: return velocities_ = new wxVelocityPanel(this, id, state_);
    default: return new wxFluxPanel(this, id, state_);
    }
}

wxInputPage* wxModelBook::Page(int index) const
{
    // The cast holds because CreatePage is the only source of pages and each one it makes is a
    // wxInputPage.
    return static_cast<wxInputPage*>(GetPage(static_cast<size_t>(index)));
}

void wxModelBook::ModifiedChanged()
{
    // Either pointer may still be null if this runs while the book is being built.
    if (velocities_)
        velocities_->Recalculate();
    if (constituents_)
        constituents_->RefreshCalculatedRates();
}

void wxModelBook::RefreshReferenceLabels()
{
    for (size_t index = 0; index < GetPageCount(); ++index)
        Page(static_cast<int>(index))->RefreshReferenceLabels();
}

void wxModelBook::ReferenceLinksChanged()
{
    RefreshReferenceLabels();
}

wxStaticText* wxModelBook::ReferenceLabelOf(const wxString& fieldName) const
{
    // Returns the first page's label; later pages are not searched.
    for (size_t index = 0; index < GetPageCount(); ++index)
        if (wxStaticText* label = Page(static_cast<int>(index))->ReferenceLabelOf(fieldName))
            return label;
    return nullptr;
}

wxArrayString wxModelBook::FieldsNotStoredAsShown() const
{
    wxArrayString names;
    // Names keep the page order, then each page's own order.
    for (size_t index = 0; index < GetPageCount(); ++index)
        for (const wxString& name : Page(static_cast<int>(index))->FieldsNotStoredAsShown())
            names.Add(name);
    return names;
}

// The loading page lists the constituents, so it is built again for the new list.
void wxModelBook::OnConstituentsChanged(wxCommandEvent&)
{
    // The loading page is the last page, so AddPage puts the new one back at the same index with
    // the same icon.
    DeletePage(kLoadingPage);
    AddPage(CreatePage(kLoadingPage), "Loading Data", false, kLoadingPage);
}

void wxModelBook::OnPageChanged(wxBookCtrlEvent& event)
{
    // Page-change events from book controls inside the pages also reach this handler; only this
    // book's own changes move the focus.
    if (event.GetEventObject() == this)
        focusTimer_.StartOnce(kFocusDelayMs);
    // Skipped so other handlers still see the page change.
    event.Skip();
}

void wxModelBook::OnFocusTimer(wxTimerEvent&)
{
    // There may be no current page.
    if (wxWindow* page = GetCurrentPage())
        page->SetFocus();
}
