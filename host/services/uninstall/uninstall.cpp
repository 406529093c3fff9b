/*
 * Uninstalls a program in a fixed order: plan again, compare with the confirmed packages, run the
 * removal, wait until the program is gone, and only then delete the leftover paths. Each failure
 * on the way returns before the deletion, so a program that is still there keeps its files.
 * Without a command the request goes straight to the deletion.
 */
#include "uninstall.h"

#include "../deletion/delete_items.h"
#include "command.h"
#include "uninstall_platform.h"

#include <thread>

namespace orvane::host::services {
namespace {

constexpr const char* kLaunchFailed = "Could not launch the uninstaller";
constexpr const char* kStillInstalled = "still_installed";
constexpr const char* kNotConfirmed = "not_confirmed";

// True when the program is still installed once the wait is over.
bool stillInstalledAfterWait(ServiceContext& context, const std::string& key,
                             const UninstallWait& wait) {
    // With the default 120 attempts, 1000 ms apart, the wait lasts about two minutes plus the time
    // the checks take.
    for (int attempt = 0; attempt < wait.attempts; ++attempt) {
        if (context.cancelRequested() || !isStillInstalled(key)) break;
        std::this_thread::sleep_for(wait.interval);
    }
    // The loop can also end by cancellation or after a last sleep, so only a fresh check gives the
    // answer.
    return isStillInstalled(key);
}

// Early returns skip the deletion that would fill these fields, so they are set to nothing freed
// and nothing failed.
ValueMap refused(ValueMap result) {
    result["freed"] = std::int64_t{0};
    result["failed"] = ValueList{};
    return result;
}

} // namespace

ValueMap uninstallApp(ServiceContext& context, const Args& args) {
    return uninstallApp(context, args, UninstallWait{});
}

ValueMap uninstallApp(ServiceContext& context, const Args& args, const UninstallWait& wait) {
    const std::string command = args.argString("command", "");
    const std::string key = args.argString("regKey", "");
    ValueMap result;
    if (!command.empty()) {
        // Planned again at the last moment: the system may have changed
        // since the user saw the plan.
        const RemovalPlan plan = planRemoval(key);
        if (!planMatches(plan, args.argStringList("packages"))) {
            result["ok"] = false;
            result["error"] = kNotConfirmed;
            return refused(std::move(result));
        }
        const bool launched = runRemoval(key, plan, rewriteUninstallCommand(command));
        result["ok"] = launched;
        result["error"] = launched ? "" : kLaunchFailed;
        if (!launched) return refused(std::move(result));
        if (!key.empty() && stillInstalledAfterWait(context, key, wait)) {
            result["ok"] = false;
            result["error"] = kStillInstalled;
            return refused(std::move(result));
        }
    }
    DeletionRequest request;
    request.paths = args.argStringList("paths");
    request.toTrash = args.argBool("toTrash", false);
    request.keepInTrash = args.argBool("keepInTrash", false);
    request.tool = history_tool::kLeftovers;
    request.run = args.argString("run", "");
    ValueMap deletion = deletePaths(context, request);
    for (const char* field : {"freed", "failed", "inTrash", "inTrashBytes"})
        result[field] = std::move(deletion[field]);
    // Keeps the "ok" a launched command has already set; it is added only when there was no
    // command.
    result.try_emplace("ok", true);
    return result;
}

} // namespace orvane::host::services
