"""The exceptions of the rivo package.

Every failure that the model program reports becomes one of these, carrying the model program's
own message texts; none of them ends the interpreter.
"""


class RivoError(Exception):
    """Base of every error the rivo package raises.

    ``messages`` holds the message lines, in the order the model program would write them.
    """

    def __init__(self, *messages):
        self.messages = [str(m) for m in messages]
        super().__init__("\n".join(self.messages))


class ProjectFileError(RivoError, OSError):
    """A project or results file could not be read or written."""


class ValidationError(RivoError, ValueError):
    """The project failed the checks made before a run; ``messages`` holds their texts."""


class RunError(RivoError):
    """A run failed; ``messages`` holds the lines the model program writes to its error file."""


class RunCancelled(RunError):
    """The progress callback stopped the run by returning False."""


class UnitError(RivoError, ValueError):
    """A unit label is not accepted, or a run met a label the conversion table cannot convert."""


class NameError(RivoError, KeyError):  # noqa: A001 - the package's own, reached as rivo.NameError
    """No member, constituent or usage location of that name; the message lists those there are."""

    def __str__(self):
        return "\n".join(self.messages)


def _from_core(kind, messages):
    """The exception for a failure of the compiled core (called by it)."""
    builtin = {"TypeError": TypeError, "ValueError": ValueError, "IndexError": IndexError}
    if kind in builtin:
        return builtin[kind]("\n".join(messages))
    return globals()[kind](*messages)
