"""`.ci/include-graph --check` on small trees: it fails when the checked module includes a GUI
header (itself or through a project header), names a wx type outside the base library, or
reaches a window class, and passes code that only uses strings and files."""
import pathlib
import subprocess
import sys

import pytest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / ".ci" / "include-graph"

HELPER_WITH_HELP = '#pragma once\n#include <wx/html/helpctrl.h>\n'
HELPER_PLAIN = '#pragma once\n#include <wx/filename.h>\n'
FRAME = '#pragma once\n#include <wx/frame.h>\nclass wxMainFrame : public wxFrame {};\n'

# (name, EditorState.h, other files, problem expected in the message or None when it passes)
CASES = [
    ("strings_and_files_pass",
     '#include <wx/string.h>\n#include "editor/Helper.h"\nstruct S { wxString Name; wxFileName File; };\n',
     {"editor/Helper.h": HELPER_PLAIN}, None),
    ("window_names_in_comments_and_texts_pass",
     '#include <wx/string.h>\n// not a wxStaticText\n/* nor wxWindow */\n'
     'const char* k = "wxFrame";\n',
     {}, None),
    ("gui_header_of_its_own",
     '#include <wx/stattext.h>\n', {}, "GUI header wx/stattext.h"),
    ("gui_header_through_a_project_header",
     '#include "editor/Helper.h"\n', {"editor/Helper.h": HELPER_WITH_HELP},
     "GUI header wx/html/helpctrl.h (in editor/Helper.h)"),
    ("declared_window_type",
     '#include <wx/string.h>\nclass wxStaticText;\nstruct F { wxStaticText* Label; };\n', {},
     "names the GUI types wxStaticText"),
    ("window_class_of_the_folder",
     '#include "editor/wxMainFrame.h"\n', {"editor/wxMainFrame.h": FRAME},
     "reaches the window classes wxMainFrame"),
]


def run_check(root):
    return subprocess.run([sys.executable, str(SCRIPT), "--root", str(root), "--check",
                           "EditorState", "editor"], capture_output=True, text=True)


@pytest.mark.parametrize("header,others,problem", [case[1:] for case in CASES],
                         ids=[case[0] for case in CASES])
def test_check_finds_what_ties_the_state_to_windows(tmp_path, header, others, problem):
    (tmp_path / "editor").mkdir()
    (tmp_path / "editor" / "EditorState.h").write_text("#pragma once\n" + header)
    (tmp_path / "editor" / "EditorState.cpp").write_text('#include "editor/EditorState.h"\n')
    for path, text in others.items():
        (tmp_path / path).write_text(text)
    result = run_check(tmp_path)
    if problem is None:
        assert result.returncode == 0, result.stderr
    else:
        assert result.returncode == 1
        assert problem in result.stderr

