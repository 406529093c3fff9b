/*
 * Builds a fake Linux home, temp folder and system folders on disk and points the junk table's
 * bases at them. The constructor only fills in paths and makes two empty folders;
 * buildEveryCategory adds the files when a test wants them. A scan derives both the table and the
 * trash from the current bases, so a test may change bases after construction and the next scan
 * follows.
 */
#include "junk_fixture_linux.h"

#include "host/services/junk/junk_scan.h"
#include "host/services/trash/trash_linux.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace orvane::test {
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// Takes a full path, unlike tree.file, because the var folder may lie outside the tree. The
// temporary stream closes at the end of the statement, so the whole size is on disk before any
// scan.
void writeFile(const std::string& path, std::size_t size) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

} // namespace

JunkFixture::JunkFixture(std::optional<std::string> varFolder) {
    const std::string var = varFolder.value_or(tree.text("var"));
    bases.home = tree.text("home");
    bases.cacheHome = tree.text("home/.cache");
    bases.configHome = tree.text("home/.config");
    bases.dataHome = tree.text("home/.local/share");
    bases.tempDir = tree.text("tmp");
    bases.varTemp = var + "/tmp";
    bases.aptArchives = var + "/cache/apt/archives";
    bases.crashFolders = {var + "/crash", var + "/lib/systemd/coredump"};
    bases.otherPackageCaches = {var + "/cache/dnf", var + "/cache/pacman/pkg"};
    bases.journalFolders = {var + "/log/journal"};
    bases.logFolder = var + "/log";
    // As commands, true succeeds without output and false fails, so neither adds items to the
    // expected totals.
    bases.snapListing = {"true"};
    bases.flatpak = {"false"};
    bases.flatpakUserFolder = bases.dataHome + "/flatpak";
    bases.flatpakSystemFolder = var + "/lib/flatpak";
    bases.snapsFolder = var + "/lib/snapd/snaps";
    // A file made now thus has an age of two days, past the one-day limit for temp entries.
    bases.now = static_cast<std::int64_t>(std::time(nullptr)) + 2 * kDay;
    tree.folder("home");
    tree.folder("tmp");
}

host::services::TrashEnvironment JunkFixture::trashEnvironment() const {
    return {bases.dataHome, ::geteuid(), {}};
}

// The table is built anew on each call, so folders created since the last scan are seen as well.
host::ValueMap JunkFixture::scan(host::ServiceContext& context) const {
    host::services::FreedesktopTrash trash(trashEnvironment());
    return host::services::scanJunkTable(context, host::services::xdgJunkTable(bases), trash);
}

// Sizes are chosen so that each expected item can be told by its number; changing one means
// changing the totals in the header and in the scan tests.
void JunkFixture::buildEveryCategory() {
    tree.file("tmp/old.log", 500);
    tree.file("tmp/build-dir/a.o", 600);
    tree.file("tmp/build-dir/b.o", 100);
    // Has no bytes, so it must not turn up among the temp items.
    tree.folder("tmp/empty-dir");
    writeFile(bases.varTemp + "/kept.dat", 300);
    tree.file("home/.cache/app-cache/blob", 1000);
    tree.file("home/.cache/fontconfig.cache", 35);
    // These two model folders sit in the cache folder but must not be listed; 5000 bytes each
    // would show up at once in the total of 5777.
    tree.file("home/.cache/huggingface/model.bin", 5000);
    tree.file("home/.cache/torch/hub.bin", 5000);
    // Logs last written two days ago, as the real clock reads it too: an
    // orvane-cli run judges them by the time it runs at.
    for (const auto& [log, size] : {std::pair{"home/.local/share/xorg/Xorg.0.log", 60},
                                    std::pair{"home/.xsession-errors", 40}}) {
        // The stamp is read after the write and then set back, since writing the file would renew
        // it.
        const auto written = fs::last_write_time(tree.file(log, static_cast<std::size_t>(size)));
        fs::last_write_time(tree.root() / log, written - std::chrono::hours(48));
    }
    writeFile(bases.aptArchives + "/a.deb", 2000);
    writeFile(bases.aptArchives + "/b.deb", 100);
    // The lock file and the partial folder belong to the package manager's folder and must not be
    // listed beside the two packages.
    writeFile(bases.aptArchives + "/lock", 0);
    fs::create_directories(bases.aptArchives + "/partial");
    tree.file("home/.local/share/Trash/files/old-photo.jpg", 77);
    tree.file("home/.npm/_cacache/index", 400);
    // Lies in the cache folder but counts as a developer cache, so userCache must leave it out.
    tree.file("home/.cache/pip/wheels/w.whl", 250);
    tree.file("home/.cargo/registry/cache/c.crate", 10);
    tree.file("home/.cache/google-chrome/Default/Cache/data_1", 90);
    // Browser history next to a cache: it must survive both scanning and deletion.
    tree.file("home/.cache/google-chrome/Default/History", 9999);
    tree.file("home/.config/chromium/Default/GPUCache/data_0", 30);
    tree.file("home/.cache/mozilla/firefox/a.default/cache2/entries/e1", 20);
    tree.file("home/.cache/mozilla/firefox/b.default/cache2/entries/e2", 25);
    // A profile without a cache2 folder, which must add no item.
    tree.file("home/.cache/mozilla/firefox/no-cache.default/prefs.js", 3);
    writeFile(bases.crashFolders[0] + "/app.crash", 55);
    writeFile(bases.crashFolders[1] + "/core.x", 65);
    tree.file("home/.cache/thumbnails/normal/t.png", 15);
    tree.file("home/.thumbnails/old.png", 5);
}

} // namespace orvane::test
