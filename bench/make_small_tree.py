#!/usr/bin/env python3
# make_small_tree.py ROOT FILES - the deletion benches' tree: FILES files of
# 100 bytes, 100 to a folder (f0000/file000 ...), under ROOT, which must not exist.
import os
import sys

root, files = sys.argv[1], int(sys.argv[2])
payload = b"x" * 100
for i in range(files):
    folder = os.path.join(root, "f%04d" % (i // 100))
    if i % 100 == 0:
        os.makedirs(folder)
    with open(os.path.join(folder, "file%03d" % (i % 100)), "wb") as out:
        out.write(payload)
