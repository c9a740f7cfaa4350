"""What the two structure checks share: the program's layers, and reading a source as the compiler's
statements see it."""

import pathlib
import re
import sys

# The layers of src/, from the bottom, each with its folders; main.cpp stands above them all. A
# file includes from its own layer or those below. Screen code, whose writes to other screens are
# checked, is in the shared layer and the screens'. A folder of src/ named here by no layer fails
# both checks, so a new folder is given its place before either reads it.
LAYERS = (
    ("core", ("core",)),
    ("platform", ("platform",)),
    ("shared", ("shared",)),
    ("screens", ("mainwindow", "conversion", "configuration", "characteristics", "logger")),
    ("flow", ("flow",)),
)
SCREEN_CODE_LAYERS = ("shared", "screens")
LAYER_OF_FOLDER = {folder: index for index, (_, folders) in enumerate(LAYERS) for folder in folders}
LAYER_NAMED = {name: index for index, (name, _) in enumerate(LAYERS)}
SCREEN_CODE_FOLDERS = tuple(folder for name, folders in LAYERS if name in SCREEN_CODE_LAYERS for folder in folders)


# Endings a C or C++ compiler reads as source, or that are written to be included as such; both
# checks read every file of src/ with one, in any letter case. The list is kept in a file the
# core's build reads too.
ENDINGS_FILE = pathlib.Path(__file__).resolve().parent / "source-endings.txt"
SOURCE_ENDINGS = {line.strip() for line in ENDINGS_FILE.read_text(encoding="utf-8").splitlines() if line.startswith(".")}


def sources_under(folder):
    """Every file under folder with a source's ending, in order; an editor's swap or backup file
    (.x.cpp.swp, x.cpp~) has none, and a link to nothing (an editor's lock) is no file."""
    return sorted(path for path in folder.rglob("*") if path.suffix.lower() in SOURCE_ENDINGS and path.is_file())


def source_text(path, shown):
    """The text of a source, a UTF-8 byte-order mark read as a mark and line ends as "\\n"; None
    when it is not UTF-8, after listing it as shown, at the line where it stops being so."""
    data = path.read_bytes()
    try:
        text = data.decode("utf-8-sig")
    except UnicodeDecodeError as error:
        line = data[:error.start].replace(b"\r\n", b"\n").replace(b"\r", b"\n").count(b"\n") + 1
        print(f"{shown}:{line}: not UTF-8, so not checked; save it as UTF-8")
        return None
    return text.replace("\r\n", "\n").replace("\r", "\n")


def read_sources(paths, root, check):
    """Each of paths, files under the source folder root, that is UTF-8, with its text; the
    others are listed, as the check called check lists its faults. Also how many those are."""
    read, unread = [], 0
    for path in paths:
        text = source_text(path, path.relative_to(root.parent))
        if text is None:
            unread += 1
        else:
            read.append((path, text))
    if unread:
        print(f"{check}: {unread} sources are not UTF-8, so they were not checked", file=sys.stderr)
    return read, unread


def report_unplaced_folders(root, check):
    """Lists each folder of the source folder root that no layer names, as the check called check
    lists its faults; their count."""
    unplaced = sorted(path for path in root.iterdir() if path.is_dir() and path.name not in LAYER_OF_FOLDER)
    for path in unplaced:
        print(f"{path.relative_to(root.parent)}: a folder of src/ that no layer names")
    if unplaced:
        print(f"{check}: {len(unplaced)} folders of src/ have no layer; give each its place in scripts/structure.py",
              file=sys.stderr)
    return len(unplaced)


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
        if stripped.startswith(("#", "%:")):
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
