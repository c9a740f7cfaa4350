"""What the two structure checks share: reading a source as the compiler's statements see it."""

import re

LITERAL_OR_COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def joined_continuations(text):
    """A line ended by a backslash joined to the next, which is left empty, so lines keep their numbers."""
    lines = text.split("\n")
    for index in range(len(lines) - 2, -1, -1):
        if lines[index].endswith("\\"):
            lines[index] = lines[index][:-1] + " " + lines[index + 1]
            lines[index + 1] = ""
    return "\n".join(lines)


def without_comments(text, keep_literals=False):
    """The text with comments blanked and, unless kept, literals emptied ("" and ''); lines keep
    their numbers, and a line continued by a backslash is joined to the next."""

    def blank(match):
        found = match.group(0)
        if found.startswith("/"):
            return re.sub(r"[^\n]", " ", found)
        return found if keep_literals else found[0] * 2
    return LITERAL_OR_COMMENT.sub(blank, joined_continuations(text))


def statements(text):
    """(first line number, statement on one line) for each statement, preprocessor line or block
    opening of a source, however many lines it is written over; comments and literals as in
    without_comments."""
    start, parts = None, []
    kept = without_comments(text, keep_literals=True).splitlines()
    for number, line in enumerate(without_comments(text).splitlines(), 1):
        stripped = line.strip()
        if not stripped:
            continue
        if stripped.startswith("#"):
            yield number, kept[number - 1].strip()
            continue
        if start is None:
            start = number
        parts.append(stripped)
        if stripped[-1] in ";{}:":
            yield start, " ".join(parts)
            start, parts = None, []
    if parts:
        yield start, " ".join(parts)
