// Names and paths that Win32 would read as another entry, each measured and
// deleted: only the entry the text names goes, and freed counts only it.

#include "host/platform/win32/entry_handles.h"
#include "host/platform/win32/remove_tree.h"
#include "host/platform/win32/text.h"
#include "host/services/deletion/delete_items.h"
#include "host/services/size_of/size_of.h"
#include "support/recording_context.h"
#include "support/temp_tree.h"
#include "support/value_print.h"
#include "win32/extended_files_win32.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <knownfolders.h>

#include <functional>
#include <vector>

using namespace orvane::host;
using namespace orvane::test;

namespace {

// What a row built on disk, and what must be true of it once the deletion has run. The kept
// entries are mostly the ones a wrong reading of the target would hit.
struct Made {
    std::string target; // as the caller sends it
    std::vector<std::wstring> kept;
    std::vector<std::wstring> gone;
};

// One row of the table. The expected numbers are fixed in advance, while the paths can only be
// known once make has run under a fresh root.
struct HostileCase {
    const char* what;
    std::function<Made(const std::wstring& root)> make;
    // A negative value means that the size is not compared.
    std::int64_t size; // sizeOf before the deletion
    std::int64_t freed;
    bool failed;
};

// Targets go to the services as UTF-8, while the disk helpers take wide strings.
std::string utf8(const std::wstring& text) {
    return platform::toUtf8(text);
}

// "" where the volume makes no short names: that row cannot be tried.
std::wstring shortNameOf(const std::wstring& path) {
    // 32768 units hold the longest path Win32 accepts. A failed call returns 0, which shrinks the
    // text to "" as well.
    std::wstring out(32768, L'\0');
    const DWORD units = GetShortPathNameW(path.c_str(), out.data(), static_cast<DWORD>(out.size()));
    out.resize(units);
    return out == path ? std::wstring() : out;
}

// Makes each level on the way down. Every round adds 51 characters, so the result has 400 to 450,
// well past the classic limit of 260, while each single name stays at 50.
std::wstring nested400(const std::wstring& root) {
    std::wstring path = root;
    while (path.size() < 400) {
        path += L"\\" + std::wstring(50, L'p');
        makeFolderAt(path);
    }
    return path;
}

// Win32 drops a trailing dot or space, which turns "x." and "x " into "x". The neighbour is 900
// bytes against 10, so a mix-up shows in the size as well as on disk.
Made fileBeside(const std::wstring& root, const std::wstring& name) {
    makeFileAt(root + L"\\" + name, 10);
    makeFileAt(root + L"\\x", 900);
    return {utf8(root + L"\\" + name), {root + L"\\x"}, {root + L"\\" + name}};
}

// The tree's own clean-up goes by Win32 names, which cannot reach these.
void removeNamesWin32CannotRead(const TempTree& tree) {
    // Opens the root once and removes what lies below through its handle, so the names are not
    // parsed by Win32 again. Nothing is done when the root cannot be opened.
    const platform::OpenedEntry root =
        platform::openPath(tree.root().wstring(), FILE_READ_ATTRIBUTES, platform::kShareAll, false);
    if (root.handle) platform::walkTreeAt(root.handle.get(), L"", platform::TreeAction::Remove);
}

// Each row gives a label, a builder, the size expected before the deletion, the bytes freed and
// whether the path comes back as failed.
const HostileCase kCases[] = {
    {"a folder a. beside a folder a",
     [](const std::wstring& root) {
         // Read the Win32 way, "a." would lead to "a" and its 900 bytes.
         makeFolderAt(root + L"\\a.");
         makeFileAt(root + L"\\a.\\inner.bin", 10);
         makeFolderAt(root + L"\\a");
         makeFileAt(root + L"\\a\\precious.bin", 900);
         return Made{utf8(root + L"\\a."), {root + L"\\a\\precious.bin"}, {root + L"\\a."}};
     },
     10, 10, false},
    {"a file x. beside x", [](const std::wstring& root) { return fileBeside(root, L"x."); }, 10, 10,
     false},
    {"a file 'x ' beside x", [](const std::wstring& root) { return fileBeside(root, L"x "); }, 10,
     10, false},
    {"a folder of names ending in a dot and a space",
     [](const std::wstring& root) {
         // Here the target itself is plain and the odd names are found while walking it: 10 + 20 =
         // 30. A trimmed "x." must not reach the x outside the folder either.
         makeFolderAt(root + L"\\d");
         makeFileAt(root + L"\\d\\x.", 10);
         makeFileAt(root + L"\\d\\y ", 20);
         makeFileAt(root + L"\\x", 900);
         return Made{utf8(root + L"\\d"), {root + L"\\x"}, {root + L"\\d"}};
     },
     30, 30, false},
    {"forward slashes",
     [](const std::wstring& root) {
         // The folder is in the kept list: deleting its last file must not take the folder with
         // it.
         makeFolderAt(root + L"\\f");
         makeFileAt(root + L"\\f\\g.bin", 10);
         std::string target = utf8(root + L"\\f\\g.bin");
         for (auto& c : target)
             if (c == '\\') c = '/';
         return Made{target, {root + L"\\f"}, {root + L"\\f\\g.bin"}};
     },
     10, 10, false},
    {"the extended-length form",
     [](const std::wstring& root) {
         // The file exists, yet this spelling is refused: it measures 0 and comes back as failed.
         makeFileAt(root + L"\\e.bin", 10);
         return Made{utf8(L"\\\\?\\" + root + L"\\e.bin"), {root + L"\\e.bin"}, {}};
     },
     0, 0, true},
    {"a file named CON",
     [](const std::wstring& root) {
         // Win32 reads CON as the console device in any folder, so the file has to be reached by
         // its literal name.
         makeFileAt(root + L"\\CON", 10);
         makeFileAt(root + L"\\x", 900);
         return Made{utf8(root + L"\\CON"), {root + L"\\x"}, {root + L"\\CON"}};
     },
     10, 10, false},
    {"NUL where no such file is",
     [](const std::wstring& root) {
         // Taken as the device, NUL would seem to exist. Taken as a name it is simply absent,
         // which is no failure and frees nothing.
         makeFileAt(root + L"\\x", 900);
         return Made{utf8(root + L"\\NUL"), {root + L"\\x"}, {}};
     },
     0, 0, false},
    {"an alternate data stream",
     [](const std::wstring& root) {
         // The stream is never created. The path is refused for its form, and the file that the
         // part before the colon names must stay.
         makeFileAt(root + L"\\s.bin", 10);
         return Made{utf8(root + L"\\s.bin:stream"), {root + L"\\s.bin"}, {}};
     },
     0, 0, true},
    {"a path of 400 characters",
     [](const std::wstring& root) {
         // The target is the deepest folder, so the folders above it are not expected to go.
         const std::wstring deep = nested400(root);
         makeFileAt(deep + L"\\deep.bin", 7);
         makeFileAt(root + L"\\x", 900);
         return Made{utf8(deep), {root + L"\\x"}, {deep}};
     },
     7, 7, false},
    {"the short name of a folder",
     [](const std::wstring& root) {
         // The short name can be measured, giving 10, but not deleted: the entry is refused under
         // a name that is not its own.
         const std::wstring folder = root + L"\\A folder with a long name";
         makeFolderAt(folder);
         makeFileAt(folder + L"\\inner.bin", 10);
         return Made{utf8(shortNameOf(folder)), {folder + L"\\inner.bin"}, {}};
     },
     10, 0, true},
    {"the short name of the profile's Favorites",
     [](const std::wstring&) {
         // The real folder of the profile is used, so its size is unknown and marked -1. The row
         // shows that a standard folder cannot be reached under its short name.
         const std::wstring favorites = platform::knownFolder(&FOLDERID_Favorites);
         return Made{utf8(shortNameOf(favorites)), {favorites}, {}};
     },
     -1, 0, true},
};

TEST(DeletionNamesWin32Test, OnlyTheEntryTheTextNamesIsMeasuredAndDeleted) {
    for (const HostileCase& hostile : kCases) {
        SCOPED_TRACE(hostile.what);
        TempTree tree;
        const Made made = hostile.make(tree.root().wstring());
        // An empty target comes from a missing short name. It counts as a failure instead of a
        // silent pass, and the remaining rows still run.
        if (made.target.empty()) {
            ADD_FAILURE() << "no short name could be read here";
            continue;
        }
        RecordingContext recording;
        // Measured first, since after the deletion there would be nothing left to compare.
        const Value size =
            services::sizeOf(recording.context(), Args(ValueMap{{"path", made.target}})).at("size");
        if (hostile.size >= 0) {
            EXPECT_EQ(size, Value(hostile.size));
        }

        const ValueMap result =
            services::deletePaths(recording.context(), {made.target}, false, {tree.text()});
        EXPECT_EQ(result.at("freed"), Value(hostile.freed));
        EXPECT_EQ(result.at("failed"),
                  hostile.failed ? Value(ValueList{made.target}) : Value(ValueList{}));
        for (const auto& path : made.kept)
            EXPECT_TRUE(existsAt(path)) << utf8(path);
        for (const auto& path : made.gone)
            EXPECT_FALSE(existsAt(path)) << utf8(path);
        // Has to run before the tree goes out of scope at the end of this round.
        removeNamesWin32CannotRead(tree);
    }
}

} // namespace
