"""Runs every page script, writing the games' generated page sources.

  python3 resources/tools/pages_generate.py           rewrite resources/pages/
  python3 resources/tools/pages_generate.py --check   write nothing; fail when
                                                      a committed source is not
                                                      what its script writes

The check runs the scripts into a temporary folder and compares file by file,
the page sources (.gxt) and the layout headers some scripts write beside them
(.h); a committed file that carries the generated header but that no script
writes any more fails it too."""

import difflib
import os
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(TOOLS))
PAGES = os.path.join(ROOT, "resources", "pages")

sys.path.insert(0, TOOLS)
from pagekit import HEADER_MARK, LAYOUT_MARK  # noqa: E402

# Each script with the page folder it writes to.
SCRIPTS = [
    ("kx_level_draft.py", "mazeburst"),
    ("kx_pages_equip.py", "mazeburst"),
    ("kx_pages_items.py", "mazeburst"),
    ("kx_pages_messages.py", "mazeburst"),
    ("kx_pages_screens.py", "mazeburst"),
    ("kx_pages_windows.py", "mazeburst"),
    ("vorn_pages_fights.py", "arenarch"),
    ("vorn_pages_items.py", "arenarch"),
    ("vorn_pages_screens.py", "arenarch"),
    ("vorn_pages_shops.py", "arenarch"),
    ("vorn_pages_windows.py", "arenarch"),
]


def run_all(pages):
    """Runs every script into pages/<folder>; False when one fails."""
    procs = []
    for script, folder in SCRIPTS:
        out = os.path.join(pages, folder)
        os.makedirs(out, exist_ok=True)
        procs.append((script, subprocess.Popen([sys.executable, os.path.join(TOOLS, script), out], cwd=ROOT,
                                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)))
    ok = True
    for script, p in procs:
        log = p.communicate()[0]
        if p.returncode != 0:
            print("%s failed (exit %d):\n%s" % (script, p.returncode, log))
            ok = False
    return ok


# What the scripts write, by ending, with the mark of a generated file's first line.
WRITTEN = {".gxt": HEADER_MARK, ".h": LAYOUT_MARK}


def written(name):
    return os.path.splitext(name)[1] in WRITTEN


def generated(path):
    with open(path, encoding="utf-8") as f:
        return f.readline().startswith(WRITTEN[os.path.splitext(path)[1]])


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def check():
    with tempfile.TemporaryDirectory() as tmp:
        if not run_all(tmp):
            return 1
        problems = 0
        for folder in sorted({f for _, f in SCRIPTS}):
            fresh = sorted(n for n in os.listdir(os.path.join(tmp, folder)) if written(n))
            for name in fresh:
                kept = os.path.join(PAGES, folder, name)
                rel = "resources/pages/%s/%s" % (folder, name)
                if not os.path.exists(kept):
                    print("%s: written by a script but missing here" % rel)
                    problems += 1
                    continue
                want, have = read(os.path.join(tmp, folder, name)), read(kept)
                if want != have:
                    print("%s differs from what its script writes:" % rel)
                    diff = list(difflib.unified_diff(have.splitlines(), want.splitlines(), "committed", "script",
                                                     lineterm="", n=1))
                    print("\n".join(diff[:40] + (["..."] if len(diff) > 40 else [])))
                    problems += 1
            for name in sorted(os.listdir(os.path.join(PAGES, folder))):
                if written(name) and name not in fresh and generated(os.path.join(PAGES, folder, name)):
                    print("resources/pages/%s/%s: marked generated, but no script writes it" % (folder, name))
                    problems += 1
        if problems:
            print("%d page source(s) out of step with their scripts: edit the script, then run "
                  "resources/tools/pages_generate.py" % problems)
            return 1
        print("every generated page source matches its script")
        return 0


def main(argv):
    if argv == ["--check"]:
        return check()
    if argv:
        print(__doc__)
        return 2
    return 0 if run_all(PAGES) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
