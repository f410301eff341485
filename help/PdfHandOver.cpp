/*
 * Copies a PDF document from a stream into a private temporary folder and starts xdg-open on the
 * copy without waiting for it. HandPdfToViewer calls CopyDocument, which gets the folder from
 * PrivateFolder and fills a new file through CopyStream. The folder is made once and kept in a
 * static for every later copy in the process. A ViewerOpener goes with each started xdg-open and
 * reports a nonzero exit status when the process ends. Every failure is logged as an error rather
 * than returned as a code.
 */
#include "help/PdfHandOver.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/stream.h>
#include <wx/utils.h>

namespace {

// The size of the stack buffer that CopyStream reads into; a document of any length is copied in
// blocks of this size.
constexpr size_t kBlockSize = 4096;

// xdg-open's own code for "no program for this file type" is 3 or 4; any failure means the
// same to the user.
class ViewerOpener : public wxProcess {
public:
    explicit ViewerOpener(const wxString& copy) : copy_(copy) {}

    // Runs when xdg-open ends; a nonzero status means xdg-open started but could not open the
    // copy.
    void OnTerminate(int, int status) override
    {
        if (status != 0)
            wxLogError("No program to view PDF documents could be started (xdg-open ended with "
                       "code %d). Install a PDF viewer, or open the copy of the document "
                       "yourself: %s",
                       status, copy_);
        // Once xdg-open has ended, nothing else refers to the opener, so it deletes itself.
        delete this;
    }

private:
    wxString copy_;
};

wxString SystemReason()
{
    // Must be called straight after the failing system call, before anything else can overwrite
    // errno.
    return wxString::FromUTF8(std::strerror(errno));
}

// Made once per process, readable only by the user: nobody else can swap or read the copies.
wxString PrivateFolder()
{
    // A failed mkdtemp leaves this empty, so the next call tries again instead of keeping the
    // failure.
    static wxString folder;
    if (!folder.empty())
        return folder;
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable narrow
    // buffer in the file-name encoding.
    wxCharBuffer pattern = wxFileName(wxFileName::GetTempDir(), "rivo-help-XXXXXX")
                               .GetFullPath().fn_str();
    if (mkdtemp(pattern.data()))
        folder = wxString(pattern.data(), *wxConvFileName);
    else
        wxLogError("No private temporary folder for the PDF document could be made in %s: %s",
                   wxFileName::GetTempDir(), SystemReason());
    return folder;
}

bool CopyStream(wxInputStream& document, int fd)
{
    char block[kBlockSize];
    for (;;) {
        // LastRead of 0 ends the copy, whether the stream is exhausted or can give nothing more.
        document.Read(block, sizeof block);
        const size_t read = document.LastRead();
        if (read == 0)
            return true;
        // A short write counts as a failure; the loop does not retry the rest of the block.
        if (write(fd, block, read) != static_cast<ssize_t>(read))
            return false;
    }
}

// A new file named "<random>.pdf" in the private folder, holding the document.
wxString CopyDocument(wxInputStream& document, const wxString& documentName)
{
    const wxString folder = PrivateFolder();
    if (folder.empty())
        return wxString();
    wxCharBuffer path = wxFileName(folder, "XXXXXX.pdf").GetFullPath().fn_str();
    // The suffix length 4 keeps ".pdf" intact while the six X's before it are replaced.
    const int fd = mkstemps(path.data(), 4);
    const wxString copy(path.data(), *wxConvFileName);
    if (fd < 0) {
        wxLogError("The PDF document %s could not be copied to %s: %s", documentName, folder,
                   SystemReason());
        return wxString();
    }
    const bool copied = CopyStream(document, fd);
    // Captured before close, which may change errno, so the logged reason belongs to the failed
    // write.
    const wxString reason = SystemReason();
    if (close(fd) != 0 || !copied) {
        wxLogError("The PDF document %s could not be copied to %s: %s", documentName, copy,
                   reason);
        // A partial copy is removed so that no truncated PDF is left in the folder.
        wxRemoveFile(copy);
        return wxString();
    }
    return copy;
}

}  // namespace

wxString HandPdfToViewer(wxInputStream& document, const wxString& documentName)
{
    const wxString copy = CopyDocument(document, documentName);
    if (copy.empty())
        return copy;
    // The buffer must stay alive until wxExecute has used argv.
    const wxCharBuffer path = copy.fn_str();
    const char* const argv[] = {"xdg-open", path.data(), nullptr};
    auto* opener = new ViewerOpener(copy);
    // A result of zero or less means no process was started, so the opener was never handed over
    // and is deleted here.
    if (wxExecute(argv, wxEXEC_ASYNC, opener) <= 0) {
        delete opener;
        wxLogError("No program to view PDF documents could be started: xdg-open was not found. "
                   "Install a PDF viewer, or open the copy of the document yourself: %s",
                   copy);
    }
    // The path is returned even when no viewer started, so the caller can point the user at the
    // copy.
    return copy;
}
