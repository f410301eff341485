#include "results/ResultsLoading.h"

#include <memory>
#include <wx/log.h>
#include <wx/progdlg.h>

#include "data/ModelData.h"

namespace {

// Thrown out of the reader when the user cancels; the reader gives up and keeps nothing.
struct LoadCancelled {};

class LoadProgress : public ResultsReadProgress {
public:
    explicit LoadProgress(wxWindow* parent) : parent_(parent) {}

    void Start(int lineCount) override
    {
        dialog_ = std::make_unique<wxProgressDialog>(
            "Model Results", "Loading results file...", std::max(lineCount, 1), parent_,
            wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE);
    }
    void Update(int line) override
    {
        if (dialog_ && !dialog_->Update(std::min(line, dialog_->GetRange() - 1))) {
            cancelled_ = true;
            throw LoadCancelled();
        }
    }
    void Finish() override { dialog_.reset(); }
    bool Cancelled() const { return cancelled_; }

private:
    wxWindow* parent_;
    std::unique_ptr<wxProgressDialog> dialog_;
    bool cancelled_ = false;
};

}  // namespace

ResultsLoad LoadResults(wxWindow* parent, ModelData& project, const wxString& projectPath,
                        const wxString& runFolder)
{
    ModelResults held = std::move(project.Results);
    project.Results = ModelResults();
    LoadProgress progress(parent);
    bool read = false;
    {
        // The reader's own message would only repeat the caller's, and a cancel is no error.
        wxLogNull quiet;
        read = project.ReadResults(projectPath, runFolder, &progress);
    }
    if (read)
        return ResultsLoad::Loaded;
    project.Results = std::move(held);
    return progress.Cancelled() ? ResultsLoad::Cancelled : ResultsLoad::Failed;
}
