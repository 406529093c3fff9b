#!/usr/bin/env python3
# make_small_tree.py ROOT FILES [PER_FOLDER] - the deletion and disk scale
# benches' tree: FILES files of 100 bytes, PER_FOLDER (default 100) to a
# folder (f0000/file000 ...), under ROOT, which must not exist.
import os
import sys

root, files = sys.argv[1], int(sys.argv[2])
per_folder = int(sys.argv[3]) if len(sys.argv) > 3 else 100
digits = max(3, len(str(per_folder - 1)))
payload = b"x" * 100
for i in range(files):
    folder = os.path.join(root, "f%04d" % (i // per_folder))
    if i % per_folder == 0:
        os.makedirs(folder)
    with open(os.path.join(folder, "file%0*d" % (digits, i % per_folder)), "wb") as out:
        out.write(payload)
