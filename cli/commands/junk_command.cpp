// orvane-cli junk: the junk categories with their sizes; junk clean deletes
// the items of the categories the app selects by default, or of those named.

#include "cli/commands/command.h"
#include "cli/commands/deletion.h"
#include "cli/commands/exclude_option.h"
#include "cli/commands/host_reply.h"
#include "cli/commands/junk_age_options.h"
#include "cli/exit_status.h"
#include "cli/output/human_size.h"
#include "cli/output/table.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace orvane::cli {
namespace {

// One row of the table below. The id has to equal the host's category id exactly, since it is
// compared with the reply and offered as a value for --only.
struct Category {
    std::string_view id;
    std::string_view what;
    bool cleanedByDefault;
};

// The host's categories, in its order (journal to snapRevisions on Linux
// only). The trash, an old Windows installation, snap revisions (kept for a
// rollback) and old downloads (the user's own files) are cleaned only when
// named, as in the app.
constexpr std::array kCategories{
    Category{"temp", "temporary files", true},
    Category{"userCache", "caches", true},
    Category{"userLogs", "logs", true},
    Category{"systemCache", "system caches", true},
    Category{"trash", "the trash", false},
    Category{"developer", "developer tool caches", true},
    Category{"browsers", "browser caches", true},
    Category{"crashReports", "crash reports", true},
    Category{"thumbnails", "thumbnails", true},
    Category{"windowsOld", "a previous Windows installation", false},
    Category{"journal", "journal older than a week", true},
    Category{"rotatedLogs", "rotated system logs", true},
    Category{"flatpakCache", "Flatpak app caches", true},
    Category{"snapRevisions", "disabled snap revisions", false},
    Category{"flatpakUnused", "your unused Flatpak runtimes", false},
    Category{"flatpakUnusedSystem", "unused system Flatpak runtimes", false},
    Category{"oldDownloads", "downloads unmodified for a while", false},
};

// Points into the constant table, so the result stays valid for the whole run. An id that is not
// in the table gives nullptr, which callers must check before reading a field.
const Category* findCategory(std::string_view id) {
    const auto it = std::find_if(kCategories.begin(), kCategories.end(),
                                 [id](const Category& category) { return category.id == id; });
    return it == kCategories.end() ? nullptr : &*it;
}

// What decides the scan's list, for junk and junk clean alike.
struct ScanOptions {
    std::vector<std::string> exclude;
    JunkAgeOptions ages;
};

// Everything `junk clean` takes. `only` picks categories, and `items` then narrows within them; an
// empty list means no restriction by item, and the default categories for `only`.
struct CleanOptions {
    std::vector<std::string> only;
    ScanOptions scan;
    // --item: of what the scan finds, only these (the app's chosen items,
    // handed to a run as root); an item the scan does not find stays.
    std::vector<std::string> items;
    DeletionFlags flags;
};

// Shared by the listing and the clean, so the same options reach the host in the same way for
// both. Bad keep-list lines are reported as soon as a reply is there, before a table is printed or
// a deletion starts.
std::optional<host::Value> scanJunk(HostSession& session, const ScanOptions& options,
                                    int& failure) {
    host::ValueMap arguments;
    addExcludes(arguments, options.exclude);
    addJunkAges(arguments, options.ages);
    // The arguments are moved into the call, so both add functions above must have run by now.
    auto report =
        replyOf(session.call("scanJunk", std::move(arguments), "junk"), "scanJunk", failure);
    if (report) reportKeepProblems(*report);
    return report;
}

int listJunk(const host::Value& report, const Output& output) {
    if (output.json()) {
        output.writeJson(report);
        return kExitOk;
    }
    Table table({{"CATEGORY"},
                 {"WHAT"},
                 {"ITEMS", Table::Align::Right},
                 {"SIZE", Table::Align::Right},
                 {"CLEAN", Table::Align::Left}});
    for (const auto& category : listOf(report["categories"])) {
        const std::string id = textOf(category["id"]);
        // A category the table does not know is still listed, with an empty WHAT and "when named",
        // because it is not cleaned by default either.
        const Category* known = findCategory(id);
        table.add({id, known ? std::string(known->what) : std::string(),
                   countText(static_cast<std::int64_t>(listOf(category["items"]).size())),
                   output.size(intOf(category["size"])),
                   known && known->cleanedByDefault ? "default" : "when named"});
    }
    table.print(std::cout, output);
    // The total and count come from the report itself and are not added up from the rows.
    std::cout << "\nTotal " << output.bold(output.size(intOf(report["total"]))) << " in "
              << countText(intOf(report["count"])) << " items.\n";
    return kExitOk;
}

// Builds the deletion from what the scan reported and nothing else: a path given with --item but
// absent from the report never enters the plan. The plan may come out empty.
DeletionPlan planClean(const host::Value& report, const CleanOptions& options) {
    DeletionPlan plan;
    plan.toTrash = options.flags.toTrash;
    for (const auto& category : listOf(report["categories"])) {
        const std::string id = textOf(category["id"]);
        const Category* known = findCategory(id);
        // With --only, the named ids replace the defaults and do not add to them: `--only trash`
        // cleans the trash and leaves "temp" alone. Without it, an id missing from the table is
        // not chosen.
        const bool chosen =
            options.only.empty()
                ? known && known->cleanedByDefault
                : std::find(options.only.begin(), options.only.end(), id) != options.only.end();
        if (!chosen) continue;
        for (const auto& item : listOf(category["items"])) {
            const std::string path = textOf(item["path"]);
            // This filter works inside the chosen categories. An item of the trash given with
            // --item but without `--only trash` is not cleaned, since its category was already
            // skipped. Paths are compared as exact text.
            if (!options.items.empty() &&
                std::find(options.items.begin(), options.items.end(), path) == options.items.end())
                continue;
            plan.paths.push_back(path);
            // Adds up only the items that got past both filters, so the size matches the planned
            // paths and not the whole category.
            plan.bytes += intOf(item["size"]);
        }
    }
    return plan;
}

} // namespace

void addJunkCommand(CLI::App& app, Invocation& invocation) {
    auto* junk = app.add_subcommand("junk", "List the junk categories with their sizes");
    auto* clean = junk->add_subcommand(
        "clean", "Delete the junk of the default categories, or of the categories named");
    auto options = std::make_shared<CleanOptions>();
    // The ids offered to --only come from the table itself, so a category added there is accepted
    // here without a second change.
    std::vector<std::string> ids;
    for (const auto& category : kCategories)
        ids.emplace_back(category.id);
    // The comma splits one value into several, and each part is checked: `--only temp,trash` gives
    // two ids, while an unknown one is refused at parsing.
    clean->add_option("--only", options->only, "clean only these categories (ID,ID,...)")
        ->delimiter(',')
        ->check(CLI::IsMember(ids));
    clean->add_option("--item", options->items,
                      "of the items found, clean only these (PATH, repeated)");
    addDeletionFlags(*clean, options->flags);
    addExcludeOption(*clean, options->scan.exclude);
    addJunkAgeOptions(*clean, options->scan.ages);
    // The listing has its own options, apart from those of `clean`. An --exclude or age typed
    // before the word `clean` therefore lands here and does not reach the clean's scan.
    auto listed = std::make_shared<ScanOptions>();
    addExcludeOption(*junk, listed->exclude);
    addJunkAgeOptions(*junk, listed->ages);

    junk->callback([&invocation, clean, listed] {
        // The callback of `junk` also runs when `junk clean` was typed. Without this return the
        // listing would take the place of the stored clean.
        if (clean->parsed()) return;
        invocation.run = [listed](HostSession& session, const Output& output) {
            int failure = kExitOk;
            const auto report = scanJunk(session, *listed, failure);
            if (!report) return failure;
            // The list is printed first, because the message for an interrupted scan speaks of the
            // result above it.
            return scanStatus(session, listJunk(*report, output));
        };
    });
    clean->callback([&invocation, options] {
        invocation.run = [options](HostSession& session, const Output& output) {
            int failure = kExitOk;
            const auto report = scanJunk(session, options->scan, failure);
            if (!report) return failure;
            // Never clean after a scan cut short: its list is not the whole.
            if (session.interrupted()) {
                complain("cancelled during the scan: nothing deleted");
                return kExitCancelled;
            }
            // The plan is made from the scan just finished, and refusal() gets to see it before
            // carryOut() does. A status from refusal() ends the command with nothing carried out.
            const DeletionPlan plan = planClean(*report, *options);
            if (const auto status = refusal(output, plan, options->flags)) return *status;
            return carryOut(session, output, plan, options->flags);
        };
    });
}

} // namespace orvane::cli
