#pragma once

// The keep-list's methods, and the rules every scan and deletion reads.
//
// "keepList": {"ok", "path" (the file), "rules" (maps of "line" and
// "text", in file order), "problems" (maps of "line" and "text": lines
// that are no rule, left out)}; ok false with "error" when the file exists
// and cannot be read.
// "keepAdd": "paths" (list of strings): each usable path not yet in the
// list becomes a rule at its end. "keepRemove": "rules" (list of strings):
// every line that is one of them goes; comments stay. Both reply as
// "keepList" does, after the change; ok false with "error" when the file
// cannot be written.
//
// Contract: worker threads; the file is read anew at every call, so a hand
// edit counts from the next scan.

#include "../../args.h"
#include "../../service_context.h"
#include "keep_rules.h"

namespace orvane::host::services {

// The user's rules with the call's own: "exclude" (list of strings, for this
// call only; a bad one is a problem like a bad line).
KeepRules userKeepRules(const Args& args);

// The problems as the scans reply them: maps of "line" and "text".
Value keepProblemsValue(const KeepRules& rules);

ValueMap keepList(ServiceContext& context, const Args& args);
ValueMap keepAdd(ServiceContext& context, const Args& args);
ValueMap keepRemove(ServiceContext& context, const Args& args);

// The same, on the keep-list at `path` with "~" as `home`.
ValueMap keepListAt(const std::string& path, const std::string& home);
ValueMap keepAddAt(const std::string& path, const std::string& home,
                   const std::vector<std::string>& paths);
ValueMap keepRemoveAt(const std::string& path, const std::string& home,
                      const std::vector<std::string>& rules);

} // namespace orvane::host::services
