/*
 * Ties method names to the functions that serve them, in one table for the main thread and one for
 * workers. Both are constants that last as long as the program, so the spans and entry pointers
 * handed out stay valid and can be read from several threads. Names are matched exactly, and a new
 * method needs just a row in the right table.
 */
#include "method_table.h"

#include "platform/platform.h"
#include "services/apps/apps.h"
#include "services/deletion/delete_items.h"
#include "services/disk/disk.h"
#include "services/duplicates/duplicates.h"
#include "services/history/history.h"
#include "services/junk/admin_clean.h"
#include "services/junk/junk_scan.h"
#include "services/keep/keep.h"
#include "services/large_files/large_files.h"
#include "services/leftovers/leftovers.h"
#include "services/memory/memory.h"
#include "services/restore/restore.h"
#include "services/shell/shell.h"
#include "services/size_of/size_of.h"
#include "services/startup/startup.h"
#include "services/system_info/system_info.h"
#include "services/uninstall/removal_plan.h"
#include "services/uninstall/uninstall.h"

#include <algorithm>
#include <array>

namespace orvane::host {
namespace {

// Only raises the flag and returns without waiting for a running worker to stop. It sits in the
// main-thread table so that it gets through while a worker is busy, and so that its own call never
// reaches the dispatcher's clearCancel.
Value cancel(ServiceContext& context, const Args&) {
    context.requestCancel();
    return true;
}

Value homeDir(ServiceContext&, const Args&) {
    return platform::profileFolder();
}

// These run inside the front end's call and hold up the main thread until they return, so long
// work belongs in the table below.
constexpr std::array kMainThreadMethods{
    MainThreadMethod{"cancel", cancel},
    MainThreadMethod{"homeDir", homeDir},
    MainThreadMethod{"revealPath", services::revealPath},
    MainThreadMethod{"openPath", services::openPath},
    MainThreadMethod{"pickFolder", services::pickFolder},
};

// The second field is keepsCancel. With true, as for memoryInfo, a call made while a cancelled
// scan is still winding down leaves the flag raised for that scan to see. With false, as for
// scanJunk, the flag is lowered first, so an earlier cancel does not stop the new run.
constexpr std::array kWorkerMethods{
    WorkerMethod{"systemInfo", true, services::systemInfo},
    WorkerMethod{"memoryInfo", true, services::memoryInfo},
    WorkerMethod{"optimizeMemory", true, services::optimizeMemory},
    WorkerMethod{"scanJunk", false, services::scanJunk},
    WorkerMethod{"cleanAsAdmin", false, services::cleanAsAdmin},
    WorkerMethod{"scanLargeFiles", false, services::scanLargeFiles},
    WorkerMethod{"scanDuplicates", false, services::scanDuplicates},
    WorkerMethod{"listApps", false, services::listApps},
    WorkerMethod{"appLeftovers", false, services::appLeftovers},
    WorkerMethod{"planUninstall", false, services::planUninstall},
    WorkerMethod{"uninstallApp", false, services::uninstallApp},
    WorkerMethod{"listStartupItems", true, services::listStartupItems},
    WorkerMethod{"setStartupItem", true, services::setStartupItem},
    WorkerMethod{"removeStartupItem", true, services::removeStartupItem},
    WorkerMethod{"analyzeDisk", false, services::analyzeDisk},
    WorkerMethod{"deleteItems", false, services::deleteItems},
    WorkerMethod{"emptyTrash", false, services::emptyTrash},
    WorkerMethod{"sizeOf", false, services::sizeOf},
    // The deletion history (services/history/history.h) and the restore from
    // the bin (services/restore/restore.h). Their tool names ("junk",
    // "large", "dupes", "disk", "leftovers", "cli", "other"), outcomes
    // ("removed", "inTrash", "failed", "restored") and reasons are those of
    // services/history/history_record.h.
    WorkerMethod{"listHistory", false, services::listHistory},
    WorkerMethod{"historyRun", false, services::historyRun},
    WorkerMethod{"exportHistoryRun", false, services::exportHistoryRun},
    WorkerMethod{"restoreItems", false, services::restoreItems},
    // The keep-list every scan and deletion honours (services/keep/keep.h).
    WorkerMethod{"keepList", false, services::keepList},
    WorkerMethod{"keepAdd", false, services::keepAdd},
    WorkerMethod{"keepRemove", false, services::keepRemove},
};

// Takes the table by reference because the result points into it.
template <typename Table> auto* findByName(const Table& table, std::string_view name) {
    const auto it = std::find_if(table.begin(), table.end(),
                                 [name](const auto& method) { return method.name == name; });
    // The end test has to come first, as it guards the read of run. A row without a function is
    // reported like an unknown name.
    return it == table.end() || !it->run ? nullptr : &*it;
}

} // namespace

std::span<const WorkerMethod> workerMethods() {
    return kWorkerMethods;
}
std::span<const MainThreadMethod> mainThreadMethods() {
    return kMainThreadMethods;
}

const WorkerMethod* findWorkerMethod(std::string_view name) {
    return findByName(kWorkerMethods, name);
}

const MainThreadMethod* findMainThreadMethod(std::string_view name) {
    return findByName(kMainThreadMethods, name);
}

// Searches the table itself because findWorkerMethod hides rows whose run is null. An unknown name
// gives false, so calling one lowers the cancel flag before it is answered not implemented.
bool keepsCancel(std::string_view name) {
    return std::any_of(kWorkerMethods.begin(), kWorkerMethods.end(), [name](const auto& method) {
        return method.keepsCancel && method.name == name;
    });
}

} // namespace orvane::host
