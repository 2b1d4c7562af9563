#!/usr/bin/env python3
"""The pilots' table by hand (kx_pilot_table_test.cpp).

  kx_pilot_table.py run BIN_DIR SET... [--seeds Judge] [--levels 1-10] [--pilots ABCD] [--jobs 9]
      plays every case of the sets, one process each, and prints the ROW lines
      (each case's time on stderr);
  kx_pilot_table.py table ROWS... --old old --new cand1 [--ref today]
      prints the wins of old beside new, the LOWER cells, level 2's step for
      C and D and a verdict per level, as markdown.
"""
import argparse
import concurrent.futures
import math
import subprocess
import sys
import time

PILOTS = "ABCD"
SKILLS = ("Normal", "Easy")
STEP_PILOTS = "CD"


def levels_arg(text):
    first, _, last = text.partition("-")
    return list(range(int(first), int(last or first) + 1))


def run_case(bin_dir, seeds, name):
    start = time.monotonic()
    out = subprocess.run(
        ["./mazeburst_core_tests", "--gtest_also_run_disabled_tests",
         "--gtest_filter=%s/KxPilotTable.DISABLED_Row/%s" % (seeds, name)],
        cwd=bin_dir, capture_output=True, text=True)
    rows = [l for l in out.stdout.splitlines() if l.startswith("ROW ")]
    if out.returncode != 0 or not rows:
        tail = (out.stdout + out.stderr).strip().splitlines()[-3:]
        return name, None, " / ".join(tail)
    print("%s: %.0f s" % (name, time.monotonic() - start), file=sys.stderr, flush=True)
    return name, rows[0], None


def run(args):
    # The first five levels first; then pilot A's cases, the longest.
    cases = sorted(((lv, s, p, k) for lv in args.levels for s in args.sets for p in args.pilots for k in SKILLS),
                   key=lambda c: (c[0] > 5, c[2] != "A"))
    names = ["%s_%s_L%d_%s" % (s, p, lv, k) for lv, s, p, k in cases]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        jobs = [pool.submit(run_case, args.bin_dir, args.seeds, n) for n in names]
        for case in concurrent.futures.as_completed(jobs):
            name, row, error = case.result()
            if row:
                print(row, flush=True)
            else:
                failed += 1
                print("no row for %s: %s" % (name, error), file=sys.stderr, flush=True)
    return 1 if failed else 0


def read_rows(paths):
    """wins[(set, pilot, level, skill)] = (wins, seeds)"""
    wins = {}
    for path in paths:
        with open(path) as f:
            for line in f:
                w = line.split()
                if len(w) < 7 or w[0] != "ROW":
                    continue
                won, n = w[6].split("/")
                wins[(w[1], w[2], int(w[3][1:]), w[4])] = (int(won), int(n))
    return wins


def lower(w_old, w_new, n):
    """A drop of more than 2 sd of the difference of two binomials, at the pooled rate."""
    p = (w_old + w_new) / (2 * n)
    sd = n * math.sqrt(2 * p * (1 - p) / n)
    return w_old - w_new > 2 * sd


def steeper(counts, n):
    """counts: old L1, old L2, new L1, new L2; whether the step w(L1) - w(L2)
    grows by more than 2 sd, the steps and the sd."""
    o1, o2, n1, n2 = counts
    sd = math.sqrt(sum(w * (1 - w / n) for w in counts))
    return (n1 - n2) - (o1 - o2) > 2 * sd, (o1 - o2), (n1 - n2), sd


def table(args):
    wins = read_rows(args.rows)
    levels = sorted({k[2] for k in wins if k[0] == args.new})
    ref = " (%s)" % args.ref if args.ref else ""
    print("Wins of n, %s → %s%s; **LOWER**: a drop of more than 2 sd." % (args.old, args.new, ref))
    print()
    print("| level | skill | " + " | ".join(PILOTS) + " |")
    print("|---|---|" + "---|" * len(PILOTS))
    refused = {}
    for lv in levels:
        for skill in SKILLS:
            cells = []
            for p in PILOTS:
                old, new = wins.get((args.old, p, lv, skill)), wins.get((args.new, p, lv, skill))
                if not old or not new:
                    cells.append("-")
                    continue
                cell = "%d → %d" % (old[0], new[0])
                r = wins.get((args.ref, p, lv, skill)) if args.ref else None
                if args.ref:
                    cell += " (%s)" % (r[0] if r else "-")
                if lower(old[0], new[0], old[1]):
                    cell += " **LOWER**"
                    refused.setdefault(lv, []).append("%s %s LOWER" % (p, skill))
                cells.append(cell)
            print("| %d | %s | %s |" % (lv, skill, " | ".join(cells)))
    print()
    if 2 in levels:
        print("Level 2's step, w(L1) - w(L2), %s → %s; **STEEPER**: more than 2 sd steeper." % (args.old, args.new))
        print()
        print("| pilot | skill | step | sd | |")
        print("|---|---|---|---|---|")
        for p in STEP_PILOTS:
            for skill in SKILLS:
                keys = [(s, p, lv, skill) for s in (args.old, args.new) for lv in (1, 2)]
                if not all(k in wins for k in keys):
                    print("| %s | %s | - | - | missing |" % (p, skill))
                    refused.setdefault(2, []).append("%s %s step not measured" % (p, skill))
                    continue
                worse, s_old, s_new, sd = steeper([wins[k][0] for k in keys], wins[keys[0]][1])
                print("| %s | %s | %d → %d | %.1f | %s |" % (p, skill, s_old, s_new, sd, "**STEEPER**" if worse else ""))
                if worse:
                    refused.setdefault(2, []).append("%s %s STEEPER" % (p, skill))
        print()
    print("| level | verdict (pilots) |")
    print("|---|---|")
    for lv in levels:
        missing = sum((s, p, lv, k) not in wins for s in (args.old, args.new) for p in PILOTS for k in SKILLS)
        if missing:
            verdict = "not judged: %d rows missing" % missing
        else:
            verdict = "refused: " + ", ".join(refused[lv]) if lv in refused else "taken"
        print("| %d | %s |" % (lv, verdict))
    print()
    print("A level's draft is taken only if its layout also holds the dead-end rule of kx_level_sight.py.")
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = ap.add_subparsers(dest="what", required=True)
    r = sub.add_parser("run")
    r.add_argument("bin_dir")
    r.add_argument("sets", nargs="+")
    r.add_argument("--seeds", default="Judge")
    r.add_argument("--levels", type=levels_arg, default=levels_arg("1-10"))
    r.add_argument("--pilots", default=PILOTS)
    r.add_argument("--jobs", type=int, default=9)
    t = sub.add_parser("table")
    t.add_argument("rows", nargs="+")
    t.add_argument("--old", default="old")
    t.add_argument("--new", required=True)
    t.add_argument("--ref")
    args = ap.parse_args()
    return run(args) if args.what == "run" else table(args)


if __name__ == "__main__":
    sys.exit(main())
