#pragma once

// "listStartupItems", "setStartupItem" and "removeStartupItem": the programs
// that start when the user signs in. Keep-cancel methods: none of them reads
// or clears the cancel flag. Nothing is thrown; every failure is an answer.
//
// listStartupItems {locale = ""} -> {"items": item maps in source order} (see
// rules.h for the item map). Unreadable sources add nothing. On Linux an
// item's name is the entry's Name in `locale` (the interface's language)
// when it has one, else its file name without ".desktop"; an empty locale
// takes the plain Name.
//
// setStartupItem {id, kind, enabled = true} and removeStartupItem {id, kind}
// -> {"ok", "error"}; "error" is "" when "ok" is true. An id that does not
// name an item of its kind answers "bad id". For the folder kinds
// ("loginItem", "daemon") removal deletes only an entry that lies directly in
// the folder of that kind, and a path that is already gone counts as removed.
//
// Windows: the Run and RunOnce keys and the two Startup folders, enabled
// state in the StartupApproved records. Linux: the XDG autostart folders,
// enabled state in Hidden= of the desktop file that wins.

#include "../../args.h"
#include "../../service_context.h"

namespace orvane::host::services {

ValueMap listStartupItems(ServiceContext& context, const Args& args);
ValueMap setStartupItem(ServiceContext& context, const Args& args);
ValueMap removeStartupItem(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
