// orvane-cli large: the largest files under a folder, largest first.

#include "cli/commands/command.h"
#include "cli/commands/exclude_option.h"
#include "cli/commands/host_reply.h"
#include "cli/commands/size_option.h"
#include "cli/exit_status.h"
#include "cli/output/file_kind.h"
#include "cli/output/local_time.h"
#include "cli/output/table.h"

#include <iostream>

namespace orvane::cli {
namespace {

// The size is in bytes; the default is 104857600, which the help text calls 100M. An empty kind
// stands for all kinds, and an empty path for the host's own default folder.
struct LargeOptions {
    std::string path;
    std::int64_t minSize = 100 * 1024 * 1024;
    std::string kind;
    bool csv = false;
    std::vector<std::string> exclude;
};

// RFC 4180: a field with a comma, quote or line break is quoted, its quotes doubled.
std::string csvField(const std::string& text) {
    // Most paths need no quoting and are returned as they are. Otherwise a"b,c becomes "a""b,c":
    // the inner quote is doubled and the whole is wrapped, so the comma no longer splits the
    // field.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

// Filters the reply after the scan, as the kind is not among the arguments sent to the host. The
// host's order is kept, and the result can be empty although the scan found files.
host::ValueList shownItems(const host::Value& reply, const std::string& kind) {
    host::ValueList items;
    for (const auto& item : listOf(reply["items"]))
        if (kind.empty() || fileKind(textOf(item["ext"])) == kind) items.push_back(item);
    return items;
}

// `items` is the filtered list, while `reply` is needed only for the number of files scanned,
// which covers all kinds.
void printItems(const host::ValueList& items, const host::Value& reply, const Output& output,
                const LargeOptions& options) {
    if (options.csv) {
        // CSV is for programs: sizes are plain byte numbers, and there is no summary line that a
        // reader could take for a record. Only the path can hold arbitrary text, so only it goes
        // through csvField.
        std::cout << "path,size,modified,kind\n";
        for (const auto& item : items)
            std::cout << csvField(textOf(item["path"])) << ',' << intOf(item["size"]) << ','
                      << timeText(intOf(item["modified"])) << ',' << fileKind(textOf(item["ext"]))
                      << '\n';
        return;
    }
    Table table({{"SIZE", Table::Align::Right}, {"MODIFIED"}, {"KIND"}, {"PATH"}});
    for (const auto& item : items)
        table.add({output.size(intOf(item["size"])), dayText(intOf(item["modified"])),
                   std::string(fileKind(textOf(item["ext"]))), textOf(item["path"])});
    // With no items, the table and the blank line after it are both left out, and only the summary
    // with its 0 remains.
    if (!table.empty()) table.print(std::cout, output);
    std::cout << (table.empty() ? "" : "\n") << items.size() << " files of at least "
              << output.size(options.minSize) << " among " << intOf(reply["scanned"])
              << " files scanned.\n";
}

} // namespace

void addLargeCommand(CLI::App& app, Invocation& invocation) {
    auto* large = app.add_subcommand("large", "List the largest files under a folder");
    auto options = std::make_shared<LargeOptions>();
    large->add_option("PATH", options->path, "folder to search (default: your home folder)");
    addSizeOption(*large, "--min", options->minSize,
                  "smallest size listed, such as 500K, 100M or 2G (default 100M)");
    // The accepted values are the list in kFileKinds. shownItems compares for equality with what
    // fileKind returns, so the spelling must be the same.
    large->add_option("--kind", options->kind, "only files of this kind")
        ->check(CLI::IsMember(std::vector<std::string>(kFileKinds.begin(), kFileKinds.end())));
    large->add_flag("--csv", options->csv, "comma-separated values: path,size,modified,kind");
    addExcludeOption(*large, options->exclude);

    large->callback([&invocation, options] {
        invocation.run = [options](HostSession& session, const Output& output) {
            host::ValueMap arguments{{"minSize", options->minSize}};
            // "root" is sent only for a typed PATH. A path that does not exist ends the command
            // here, before the scan; scanRoot has already complained.
            if (!options->path.empty()) {
                const auto root = scanRoot(session, options->path);
                if (!root) return kExitUsage;
                arguments.emplace("root", *root);
            }
            addExcludes(arguments, options->exclude);
            int failure = kExitOk;
            auto reply = replyOf(session.call("scanLargeFiles", std::move(arguments), "large"),
                                 "scanLargeFiles", failure);
            if (!reply) return failure;
            reportKeepProblems(*reply);
            // Made before the output form is chosen, as both the table or CSV and the filtered
            // JSON use it. JSON mode wins over --csv.
            host::ValueList items = shownItems(*reply, options->kind);
            if (output.json()) {
                // --kind keeps the reply's shape with only the files of that kind.
                const auto* map = reply->getIf<host::ValueMap>();
                // Without --kind there is nothing to filter, and a reply that is not a map has no
                // "items" to replace; either way it goes out unchanged.
                if (options->kind.empty() || !map) {
                    output.writeJson(*reply);
                } else {
                    // A copy, since the reply is only readable through `map`. Just "items" is
                    // replaced, so fields such as "scanned" still describe the whole scan.
                    host::ValueMap shown = *map;
                    shown.insert_or_assign("items", std::move(items));
                    output.writeJson(shown);
                }
            } else {
                printItems(items, *reply, output, *options);
            }
            return scanStatus(session, kExitOk);
        };
    });
}

} // namespace orvane::cli
