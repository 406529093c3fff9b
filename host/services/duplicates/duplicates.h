#pragma once

// "scanDuplicates": groups of distinct files with identical content under a
// folder, found by size, then by the SHA-256 of the first 64 KiB, then by
// the SHA-256 of the whole content.
//
// Arguments: "root" (default the profile folder), "minSize" (default
// 1048576; smaller files are only counted), "useCache" (default true: the
// digests are kept between scans in the user's cache folder, and a file is
// read again only when its identity, size or change times differ from the
// ones its digests were kept with), "exclude". The walk is the filtered walk
// of the large files scan, and leaves out what the keep-list keeps.
// Result: "root" (the folder walked, as the scan formed it), "groups" (each
// {"size": one copy's bytes, "hash": the SHA-256 of the content in hex,
// "paths": the copies' paths below "root" in path order, each to be joined
// to it with platform::joinPath ("a/b.txt"), "modified": each copy's
// last-write time in whole seconds since 1970 (0 unknown), in the order of
// "paths", "wasted": (copies - 1) x size}, largest "wasted" first; a copy's
// name and size are its path's last component and the group's size; a
// million copies cost about 100 bytes each), "scanned" (files the walk
// visited), "wasted" (the sum),
// "cancelled" and "keepProblems". Progress: task "dupes", every 500th file while walking,
// then after each size bucket (count buckets done, bytes wasted so far),
// then one forced record (files seen, wasted).
// Hard links of one file are one file, not copies; files whose data is not
// on the disk are counted but never read.
// Reads only: files are opened for reading, nothing is changed.

#include "../../args.h"
#include "../../service_context.h"

namespace orvane::host::services {

ValueMap scanDuplicates(ServiceContext& context, const Args& args);

// The same scan with its digests kept in cacheFile ("" keeps none), whatever
// "useCache" says.
ValueMap scanDuplicatesKeeping(ServiceContext& context, const Args& args,
                               const std::string& cacheFile);

} // namespace orvane::host::services
