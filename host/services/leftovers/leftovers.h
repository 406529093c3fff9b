#pragma once

// "appLeftovers": the files and folders directly inside the application-data
// roots whose names match an installed program (match.h).
//
// Arguments: "name" and "publisher" (text; "bundleId" is not read). Result:
// "items", one map per match with exactly "path", "name" (the path with the
// profile folder shown as "~"), "size" (pathSize, 0 for a link) and "weak", in
// the order found: roots in order, entries as the file system lists them,
// and "keepProblems" (keep.h). What the keep-list keeps, or what holds a
// path it keeps, is left out; "exclude" adds rules for the call. No
// progress; the cancel flag only cuts the size walks short.

#include "../../args.h"
#include "../../service_context.h"

namespace orvane::host::services {

ValueMap appLeftovers(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
