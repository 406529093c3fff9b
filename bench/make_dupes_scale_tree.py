#!/usr/bin/env python3
# make_dupes_scale_tree.py ROOT [FILES] [SIZES] - the duplicate finder's tree at
# scale: FILES files (default 1,000,000), 1,000 to a folder, whose sizes go
# round 1 to SIZES bytes (default 4,095), so that they fall into SIZES groups
# of identical files (about 244 each by default). Every file of one size has
# the same bytes. Folders are written by four processes at once (the time
# goes to the file system, not to Python); a folder already whole is kept,
# so an interrupted run can be started again. About 4 GB of disk for a
# million files (one block each), and minutes to make.
import multiprocessing
import os
import sys

PER_FOLDER = 1000


def make_folder(job):
    root, index, files, sizes = job
    folder = os.path.join(root, "d%04d" % index)
    first = index * PER_FOLDER
    count = min(PER_FOLDER, files - first)
    os.makedirs(folder, exist_ok=True)
    if len(os.listdir(folder)) == count:
        return
    pattern = bytes((i * 131 + 7) % 251 for i in range(sizes))
    for i in range(first, first + count):
        path = os.path.join(folder, "f%03d" % (i % PER_FOLDER))
        fd = os.open(path, os.O_CREAT | os.O_WRONLY | os.O_TRUNC, 0o644)
        try:
            os.write(fd, pattern[: i % sizes + 1])
        finally:
            os.close(fd)


if __name__ == "__main__":
    root = sys.argv[1]
    files = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    sizes = int(sys.argv[3]) if len(sys.argv) > 3 else 4095
    folders = (files + PER_FOLDER - 1) // PER_FOLDER
    with multiprocessing.Pool(4) as pool:
        pool.map(make_folder, [(root, i, files, sizes) for i in range(folders)], chunksize=4)
