/*
 * Reads the results file named by the first positional word into a new ModelData and, when asked,
 * a project into the same ModelData: the one given by --project, else the project file beside the
 * results. Each read runs under a CollectedLog, which takes over wxLog for its scope and gathers
 * the library's warnings and errors. A failed read then throws one CommandError with status
 * kAskedWrong that carries those reasons.
 */
#include "results/cli/ResultsSource.h"

#include <wx/filename.h>
#include <wx/log.h>

#include "results/cli/CommandLine.h"

namespace {

// Keeps the reader's own messages for the one clear message of the subcommand.
class CollectedLog : public wxLog {
public:
    // Installs itself as the active log target and keeps the one it replaced; the destructor puts
    // that one back.
    CollectedLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~CollectedLog() override { wxLog::SetActiveTarget(previous_); }
    std::string Text;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        // Only errors and warnings are kept, and info and debug messages are dropped; kept
        // messages are joined with "; ".
        if (level <= wxLOG_Warning)
            Text += (Text.empty() ? "" : "; ") + message.utf8_string();
    }

private:
    wxLog* previous_;
};

std::string ProjectBeside(const std::string& resultsPath)
{
    wxFileName project(wxString::FromUTF8(resultsPath));
    project.SetExt("st1");
    return project.FileExists() ? project.GetFullPath().utf8_string() : std::string();
}

}  // namespace

void RequirePositionals(const CommandLine& line, size_t count, const std::string& usage)
{
    if (line.Positionals().size() == count)
        return;
    std::string given;
    for (const std::string& word : line.Positionals())
        given += " \"" + word + "\"";
    // Example: usage "one results file" with the words a and b gives: expected one results file,
    // got "a" "b".
    throw CommandError(kAskedWrong, "expected " + usage + (given.empty() ? ", got nothing" : ", got" + given));
}

ResultsSource ReadResultsSource(const CommandLine& line, bool withProject)
{
    ResultsSource source;
    source.ResultsPath = line.Positionals().at(0);
    const wxString results = wxString::FromUTF8(source.ResultsPath);
    if (!wxFileName::FileExists(results))
        throw CommandError(kAskedWrong, "no results file " + source.ResultsPath);
    source.Project = std::make_unique<ModelData>();
    {
        CollectedLog log;
        if (!source.Project->ReadResultsFile(results, nullptr))
            throw CommandError(kAskedWrong, source.ResultsPath + " cannot be read as a results file" +
                                                (log.Text.empty() ? std::string() : ": " + log.Text));
    }
    if (withProject)
        source.ProjectPath = line.Value("project", ProjectBeside(source.ResultsPath));
    if (source.ProjectPath.empty())
        return source;
    CollectedLog log;
    if (!wxFileName::FileExists(wxString::FromUTF8(source.ProjectPath)) ||
        !source.Project->ReadProjectFile(wxString::FromUTF8(source.ProjectPath), false))
        throw CommandError(kAskedWrong, "the project " + source.ProjectPath +
                                            " cannot be read" + (log.Text.empty() ? std::string() : ": " + log.Text));
    return source;
}
