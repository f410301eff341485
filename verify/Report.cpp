// The verification report: a table anyone can read on the terminal, and a Markdown page with a
// figure per case (the finest run against the closed form) drawn by gnuplot.

#include "verify/Report.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string Numbers(const std::vector<double>& values, const char* format)
{
    std::string text;
    for (double v : values) {
        char item[40];
        // Each value is formatted into at most 39 characters and the values are joined by spaces;
        // an empty list prints '-', e.g. {0.0123, 0.0031} with %.2e gives 1.23e-02 3.10e-03.
        std::snprintf(item, sizeof item, format, v);
        text += (text.empty() ? "" : " ") + std::string(item);
    }
    return text.empty() ? "-" : text;
}

std::string Grids(const VerificationCase& c)
{
    std::string text;
    for (int n : c.refinements)
        text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

std::string Expected(const VerificationCase& c)
{
    char text[80];
    // An order window takes precedence over an error bound, and with neither the text is '-'; e.g.
    // order 2 with half-width 0.2 prints '2 +- 0.2'.
    if (c.orderHalfWidth > 0.0)
        std::snprintf(text, sizeof text, "%g +- %g", c.expectedOrder, c.orderHalfWidth);
    else if (c.errorBound > 0.0)
        std::snprintf(text, sizeof text, "error <= %.2e", c.errorBound);
    else
        std::snprintf(text, sizeof text, "-");
    return text;
}

// Runs gnuplot on `script` inside `folder` (the script names its files relative to it), with no
// shell between.
bool RunGnuplot(const std::string& folder, const std::string& script)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The child changes to the folder and replaces itself with gnuplot found on PATH; it exits
        // with 127 when either step fails, and the parent counts that as a failure.
        if (chdir(folder.c_str()) != 0)
            _exit(127);
        execlp("gnuplot", "gnuplot", script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    // Retries for as long as waitpid reports an error, such as a wait interrupted by a signal.
    while (waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool WriteFigure(const VerificationCase& c, const std::string& folder)
{
    {
        // The data file is written in its own block so that it is flushed and closed before
        // gnuplot reads it; 17 digits keep every double exact in the text.
        std::ofstream data(folder + "/" + c.id + ".dat");
        data.precision(17);
        data << "# " << c.xLabel << "\tmodel\tclosed form\n";
        for (size_t i = 0; i < c.x.size(); ++i)
            data << c.x[i] << '\t' << c.model[i] << '\t' << c.exact[i] << '\n';
        if (!data)
            return false;
    }
    std::ofstream script(folder + "/" + c.id + ".gp");
    // rfind at position 0 tests for the prefix: tracer-balance cases plot the cumulative in minus
    // out and the store's change instead of a closed form.
    const char* closedForm = c.id.rfind("tracer-balance", 0) == 0 ? "in minus out (cumulative)" : "closed form";
    const char* model = c.id.rfind("tracer-balance", 0) == 0 ? "change in store (cumulative)" : "model, finest grid";
    script << "set xlabel '" << c.xLabel << "'\nset ylabel '" << c.yLabel << "'\nset key top right\nset grid\n"
           << "set title '" << c.id << "'\n";
    // About 60 model points, so that the closed form's line stays visible between them.
    const size_t every = std::max<size_t>(1, c.x.size() / 60);
    // The same plot goes to a PNG file and an SVG file; each terminal text ends with set output
    // and an opening quote, so the file name follows directly.
    for (const char* terminal : {"pngcairo size 800,500\nset output '", "svg size 800,500\nset output '"}) {
        const bool png = std::string(terminal).rfind("png", 0) == 0;
        // every N thins only the model points: 600 points give every 10, and fewer than 120 give
        // every point, while the closed form uses all rows.
        script << "set terminal " << terminal << c.id << (png ? ".png" : ".svg") << "'\n"
               << "plot '" << c.id << ".dat' using 1:2 every " << every << " with points pt 6 ps 1 lc rgb '#1f77b4' title '"
               << model << "', '" << c.id << ".dat' using 1:3 with lines lw 1.5 lc rgb '#d62728' title '" << closedForm
               << "'\n";
    }
    // Closes the SVG file so that it is complete before gnuplot exits.
    script << "unset output\n";
    script.close();
    // The script is closed first so that gnuplot reads all of it; a failed write skips gnuplot.
    return script && RunGnuplot(folder, c.id + ".gp");
}

}  // namespace

void PrintVerificationTable(const std::vector<VerificationCase>& cases, std::FILE* out)
{
    std::fprintf(out, "%-40s %-16s %-40s %-22s %-14s %-10s %s\n", "case", "grids", "errors", "observed orders",
                 "expected", "closure", "result");
    int failed = 0;
    for (const VerificationCase& c : cases) {
        std::fprintf(out, "%-40s %-16s %-40s %-22s %-14s %-10.1e %s\n", c.id.c_str(), Grids(c).c_str(),
                     Numbers(c.errors, "%.2e").c_str(), Numbers(c.orders, "%.2f").c_str(), Expected(c).c_str(),
                     c.closure, c.passed ? "pass" : ("FAIL: " + c.failure).c_str());
        // Counts the failures; the summary takes the passes as the rest.
        failed += !c.passed;
    }
    std::fprintf(out, "%zu passed, %d failed\n", cases.size() - static_cast<size_t>(failed), failed);
}

bool WriteVerificationReport(const std::vector<VerificationCase>& cases, const std::string& folder,
                             std::string& error)
{
    std::error_code made;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = folder + ": " + made.message();
        return false;
    }
    std::ostringstream md;
    md << "# Rivo verification report\n\n"
       << "Each case runs the engine's transport rows, solver, bed and time loop against a closed-form answer, on a\n"
       << "grid and its three halvings (the bed clock: one run against its integrator's error bound), and checks\n"
       << "the observed order of convergence, the error and the relative closure of the mass balance with the\n"
       << "tolerances the test suite holds. Rerun it with `rivoverify --out FOLDER`.\n\n"
       << "| case | grids | largest error per grid | observed orders | expected | closure | result |\n"
       << "|---|---|---|---|---|---|---|\n";
    for (const VerificationCase& c : cases)
        md << "| " << c.id << " | " << Grids(c) << " | " << Numbers(c.errors, "%.2e") << " | "
           << Numbers(c.orders, "%.2f") << " | " << Expected(c) << " | " << Numbers({c.closure}, "%.1e") << " | "
           << (c.passed ? "pass" : "FAIL: " + c.failure) << " |\n";
    md << "\n";
    // Figures are drawn case by case; the first one gnuplot cannot draw stops the report before
    // report.md is written.
    for (const VerificationCase& c : cases) {
        if (!WriteFigure(c, folder)) {
            error = "gnuplot could not draw " + c.id + " in " + folder;
            return false;
        }
        // The page links each PNG by a relative name, so report.md and its figures must stay in
        // one folder.
        md << "## " << c.id << "\n\n" << c.title << ".\n\n![" << c.id << "](" << c.id << ".png)\n\n";
    }
    // report.md is written last, once every figure exists.
    std::ofstream file(folder + "/report.md");
    file << md.str();
    if (!file) {
        error = folder + "/report.md could not be written";
        return false;
    }
    return true;
}
