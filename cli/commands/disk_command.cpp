// orvane-cli disk: the size tree of a folder as an indented list, largest
// first at every level, each entry with its share of the whole and a bar.

#include "cli/commands/command.h"
#include "cli/commands/host_reply.h"
#include "cli/exit_status.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace orvane::cli {
namespace {

constexpr int kBarWidth = 12;

struct DiskOptions {
    std::string path;
    int depth = 2;
};

// Padded on the left to four characters, the width of "100%". A size of 1 in a total of 8 is 12.5,
// which rounds to " 13%"; a total of 0 gives "  0%" instead of a division by zero.
std::string shareText(std::int64_t size, std::int64_t total) {
    const double share = total > 0 ? static_cast<double>(size) / static_cast<double>(total) : 0.0;
    const long percent = std::lround(share * 100.0);
    std::string text = std::to_string(percent) + "%";
    return std::string(text.size() < 4 ? 4 - text.size() : 0, ' ') + text;
}

// Half of the total fills 6 of the 12 cells, and a share below 1/24 rounds to an empty bar. The
// size must lie between 0 and the total, since the count of blanks is an unsigned subtraction.
std::string bar(std::int64_t size, std::int64_t total) {
    const double share = total > 0 ? static_cast<double>(size) / static_cast<double>(total) : 0.0;
    const auto filled = static_cast<std::size_t>(std::lround(share * kBarWidth));
    return "[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "]";
}

// Worked out once from the root and passed unchanged through the recursion, so every share is of
// the whole tree and not of the parent folder.
struct Layout {
    std::int64_t total;
    std::size_t sizeWidth;
    char separator; // after a folder's name, as the system writes paths
};

// Prints a node before its children, in the order of the reply. Only the name is indented, two
// spaces a level, so the size, share and bar columns stay straight.
void printNode(const host::Value& node, int level, const Layout& layout, const Output& output) {
    const std::int64_t total = layout.total;
    const std::size_t sizeWidth = layout.sizeWidth;
    const std::string size = output.size(intOf(node["size"]));
    std::string name = textOf(node["name"]);
    // The root at level 0 keeps its name as it is; a folder "docs" one level down shows as "docs/"
    // where the separator is a slash.
    if (boolOf(node["isDir"]) && level > 0) name += layout.separator;
    const bool other = boolOf(node["isOther"]);
    // The size is padded as plain text, with no colour codes to upset the width. The comparison
    // keeps the unsigned subtraction from wrapping when a size is wider than the column.
    std::cout << std::string(sizeWidth > size.size() ? sizeWidth - size.size() : 0, ' ') << size
              << "  " << shareText(intOf(node["size"]), total) << "  "
              << output.green(bar(intOf(node["size"]), total)) << "  "
              << std::string(static_cast<std::size_t>(level) * 2, ' ')
              << (other ? output.dim(name + " (the rest)") : name) << '\n';
    for (const auto& child : listOf(node["children"]))
        printNode(child, level + 1, layout, output);
}

} // namespace

void addDiskCommand(CLI::App& app, Invocation& invocation) {
    auto* disk = app.add_subcommand("disk", "Show what takes the space under a folder");
    // Shared with the callbacks because the parser fills it after this function has returned. Its
    // initial values stand when an option is not given.
    auto options = std::make_shared<DiskOptions>();
    disk->add_option("PATH", options->path, "folder to analyse (default: your home folder)");
    disk->add_option("--depth", options->depth, "levels shown below the folder (default 2)")
        ->check(CLI::Range(0, 64));

    disk->callback([&invocation, options] {
        invocation.run = [options](HostSession& session, const Output& output) {
            host::ValueMap arguments{{"depth", std::int64_t{options->depth}}};
            // Without PATH the key is left out and the choice of folder falls to the host. A path
            // that scanRoot turns down ends the command before the scan is requested.
            if (!options->path.empty()) {
                const auto root = scanRoot(session, options->path);
                if (!root) return kExitUsage;
                arguments.emplace("path", *root);
            }
            int failure = kExitOk;
            const auto tree = replyOf(session.call("analyzeDisk", std::move(arguments), "disk"),
                                      "analyzeDisk", failure);
            if (!tree) return failure;
            if (output.json()) {
                output.writeJson(*tree);
            } else {
                const std::int64_t total = intOf((*tree)["size"]);
                // Children are never larger than the root, but "1023 KiB" is
                // wider than "1.0 GiB".
                const std::string root = textOf((*tree)["path"]);
                // The width is at least 8, the length of "1023 KiB". The separator comes from the
                // path in the reply, not from the platform: C:\Users gives a backslash, /home a
                // slash.
                const Layout layout{total, std::max<std::size_t>(output.size(total).size(), 8),
                                    root.find('\\') != std::string::npos ? '\\' : '/'};
                printNode(*tree, 0, layout, output);
                std::cout << '\n' << intOf((*tree)["scanned"]) << " files.\n";
            }
            return scanStatus(session, kExitOk);
        };
    });
}

} // namespace orvane::cli
