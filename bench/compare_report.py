#!/usr/bin/env python3
"""Prints compare.sh's report from its output folder:

    compare_report.py OUTDIR TREE

Medians and ratios come from one hyperfine run per operation. The agreement
check holds Orvane's answers against the peers' where the rules agree: the
filtered walk (large files, duplicates) leaves out hidden entries and twelve
folder names below the root, which find, jdupes and rdfind do not; a file of
exactly the minimum size qualifies, which `find -size +100M` leaves out; a
file with several names is one file.
"""
import json
import os
import stat
import sys

SKIPPED = {".git", "node_modules", "$recycle.bin", "system volume information", "windows",
           "appdata", ".cache", ".gradle", ".cargo", ".rustup", "programdata", "$windows.~bt"}
GOALS = {"disk": ("ncdu", 0.6), "large": ("find", 0.6), "dupes": ("rdfind|jdupes", 0.5)}
MIB = 1024 * 1024

out, tree = sys.argv[1], sys.argv[2].rstrip("/")


def read(name):
    with open(os.path.join(out, name), "rb") as f:
        return f.read().decode("utf-8", "surrogateescape")


def medians(group):
    with open(os.path.join(out, group + ".json")) as f:
        return {r["command"]: r["median"] for r in json.load(f)["results"]}


def left_out_by_filter(path):
    """True when the filtered walk never reaches path (below the root)."""
    parts = os.path.relpath(path, tree).split(os.sep)
    if any(p.startswith(".") for p in parts):
        return True
    return any(p.lower() in SKIPPED for p in parts[:-1])


def identity(path):
    st = os.lstat(path)
    return (st.st_dev, st.st_ino)


def distinct_files():
    """Logical bytes and count of the distinct regular files, links and other
    devices never entered."""
    root_dev = os.lstat(tree).st_dev
    seen, size, stack = set(), 0, [tree]
    while stack:
        with os.scandir(stack.pop()) as entries:
            for e in entries:
                st = e.stat(follow_symlinks=False)
                if stat.S_ISDIR(st.st_mode) and st.st_dev == root_dev and not os.path.ismount(e.path):
                    stack.append(e.path)
                elif stat.S_ISREG(st.st_mode) and (st.st_dev, st.st_ino) not in seen:
                    seen.add((st.st_dev, st.st_ino))
                    size += st.st_size
    return size, len(seen)


def check_disk():
    ours = json.loads(read("disk-orvane.out"))
    size, files = distinct_files()
    agree = ours["size"] == size and ours["files"] == files
    return agree, "total %d bytes in %d files; distinct regular files: %d bytes in %d" % (
        ours["size"], ours["files"], size, files)


def check_large():
    ours = {i["path"] for i in json.loads(read("large-orvane.out"))["items"]}
    found = [p for p in read("large-find.out").splitlines() if p]
    peers = {p for p in found if not left_out_by_filter(p)}
    exact = set()
    for dirpath, dirs, files in os.walk(tree):
        dirs[:] = [d for d in dirs if not d.startswith(".") and d.lower() not in SKIPPED]
        for name in files:
            p = os.path.join(dirpath, name)
            if not name.startswith(".") and stat.S_ISREG(os.lstat(p).st_mode) and \
                    os.lstat(p).st_size == 100 * MIB:
                exact.add(p)
    expected = peers | exact
    agree = ours == expected if len(expected) <= 400 else len(ours) == 400 and ours <= expected
    return agree, ("%d listed; find -size +100M lists %d, %d of them outside hidden or skipped "
                   "folders, plus %d of exactly 100 MiB") % (len(ours), len(found), len(peers),
                                                            len(exact))


def groups_by_identity(groups):
    result = set()
    for paths in groups:
        ids = {identity(p) for p in paths if not left_out_by_filter(p)}
        if len(ids) > 1:
            result.add(frozenset(ids))
    return result


def check_dupes():
    ours_json = json.loads(read("dupes-orvane.out"))
    ours = groups_by_identity([[os.path.join(ours_json["root"], p) for p in g["paths"]]
                               for g in ours_json["groups"]])
    blocks = [b for b in read("dupes-jdupes.out").strip().split("\n\n") if b.strip()]
    peers = groups_by_identity([b.splitlines() for b in blocks])
    rdfind = [l for l in read("dupes-rdfind.out").splitlines() if "It seems like" in l or "Totally" in l]
    agree = ours == peers
    return agree, "%d groups wasting %d bytes; jdupes after the filter: %d groups (rdfind: %s)" % (
        len(ours_json["groups"]), ours_json["wasted"], len(peers),
        "; ".join(l.replace("(DRYRUN MODE) ", "") for l in rdfind))


def main():
    print("tree: %s" % tree)
    print("%-7s %-9s %9s  %s" % ("", "command", "median", "ratio to Orvane's"))
    verdicts = []
    for group in ("disk", "large", "dupes"):
        times = medians(group)
        for name, median in times.items():
            ratio = times["orvane"] / median if name != "orvane" else 1.0
            print("%-7s %-9s %8.3fs  %s" % (group, name, median,
                                            "" if name == "orvane" else "orvane = %.2f x %s" % (ratio, name)))
        peer_names, goal = GOALS[group]
        reference = min(peer_names.split("|"), key=lambda n: times[n])
        ratio = times["orvane"] / times[reference]
        verdicts.append("%-6s orvane / %s = %.2f (goal <= %.1f) %s" % (
            group, reference, ratio, goal, "met" if ratio <= goal else "NOT met"))
    print()
    print("\n".join(verdicts))
    print()
    for name, check in (("disk", check_disk), ("large", check_large), ("dupes", check_dupes)):
        agree, detail = check()
        print("%-6s %s: %s" % (name, "agrees" if agree else "DISAGREES", detail))
    print()
    rss = dict(line.split() for line in read("rss.txt").splitlines() if line.strip())
    for name, kb in rss.items():
        print("peak RSS %-15s %7.1f MiB" % (name, int(kb) / 1024))


main()
