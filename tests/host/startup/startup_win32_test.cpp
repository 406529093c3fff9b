/*
 * Runs the startup service on Windows against the real registry keys and Startup folders, using
 * value and file names that contain the process id. Run and RunOnce values, shortcuts and the
 * approval records that switch them are all covered. Tests write an item through the fixture, call
 * the service by the item's id and read the reply, the listing and the raw record. Whatever the
 * fixture writes is noted for deletion in its destructor; records written by the service have to
 * be announced with cleanUpApproval.
 */
#include "host/platform/win32/text.h"
#include "host/services/startup/startup.h"
#include "support/temp_tree.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

using namespace orvane::host;
namespace fs = std::filesystem;

namespace {

const std::wstring kRun = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::wstring kRunOnce = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const std::wstring kRun32 = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run";
// Ends in a backslash so that the name of a record key, such as Run, Run32 or StartupFolder, can
// be appended directly.
const std::wstring kApproved = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                               L"StartupApproved\\";

// Test values live in the real keys of the test prefix; every value a test
// writes, and every approval record the service writes for it, is deleted
// when the test ends.
class StartupWin32Test : public ::testing::Test {
  protected:
    // Results are ignored, since a test may have removed the value or file itself. The error_code
    // overload keeps a failed file removal from throwing out of the destructor.
    ~StartupWin32Test() override {
        for (const auto& [hive, key, name] : m_cleanup)
            RegDeleteKeyValueW(hive, key.c_str(), name.c_str());
        for (const auto& file : m_files) {
            std::error_code error;
            fs::remove(file, error);
        }
    }

    // The process id keeps test runs that overlap from touching each other's values. The escaped
    // umlaut and the space check that names survive the conversion between UTF-16 and the UTF-8
    // ids.
    const std::wstring m_name = L"OrvaneTest Up\u00e4ter " + std::to_wstring(GetCurrentProcessId());
    const std::string m_utf8Name = platform::toUtf8(m_name);

    // Creates the key if it is missing and notes the value for cleanup after a successful write.
    // It reports failure instead of asserting, so that the machine test can skip when it lacks the
    // rights.
    bool writeValue(HKEY hive, const std::wstring& key, const std::wstring& name, DWORD type,
                    const void* data, DWORD bytes) {
        HKEY opened = nullptr;
        if (RegCreateKeyExW(hive, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened,
                            nullptr) != ERROR_SUCCESS)
            return false;
        const LONG result =
            RegSetValueExW(opened, name.c_str(), 0, type, static_cast<const BYTE*>(data), bytes);
        RegCloseKey(opened);
        if (result == ERROR_SUCCESS) m_cleanup.push_back({hive, key, name});
        return result == ERROR_SUCCESS;
    }
    // The size is in bytes and includes the terminating null, as the registry expects for text:
    // L"x.exe" has 5 characters and is stored as 12 bytes.
    bool writeText(HKEY hive, const std::wstring& key, const std::wstring& name,
                   const std::wstring& text, DWORD type = REG_SZ) {
        return writeValue(hive, key, name, type, text.c_str(),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    // Registers a record that the service is going to write. It may be called before the record
    // exists, because deleting a missing value does no harm.
    void cleanUpApproval(HKEY hive, const wchar_t* approvalKey, const std::wstring& name) {
        m_cleanup.push_back({hive, kApproved + approvalKey, name});
    }
    // Gives nullopt for a missing value, for one that is not REG_BINARY and for one over 256
    // bytes. Otherwise the buffer is cut to the size that was read.
    static std::optional<std::vector<BYTE>> readBinary(HKEY hive, const std::wstring& key,
                                                       const std::wstring& name) {
        std::vector<BYTE> data(256);
        DWORD bytes = static_cast<DWORD>(data.size());
        if (RegGetValueW(hive, key.c_str(), name.c_str(), RRF_RT_REG_BINARY, nullptr, data.data(),
                         &bytes) != ERROR_SUCCESS)
            return std::nullopt;
        data.resize(bytes);
        return data;
    }

    // Works in the real folder of the account or the machine, so the name has to be one that the
    // test may overwrite and delete.
    fs::path startupFile(const KNOWNFOLDERID& folderId, const std::wstring& name) {
        const fs::path folder = platform::knownFolder(&folderId);
        fs::create_directories(folder);
        const fs::path file = folder / name;
        std::ofstream(file) << "shortcut";
        m_files.push_back(file);
        return file;
    }

    ValueList items() {
        return services::listStartupItems(m_context, Args())["items"].as<ValueList>();
    }
    // Returns all matches and not just the first, so that a test can also notice an item listed
    // twice. Indexing the result with [0] assumes that the item is there.
    std::vector<Value> itemsWithId(const std::string& id) {
        std::vector<Value> found;
        for (const auto& item : items())
            if (item["id"] == Value(id)) found.push_back(item);
        return found;
    }
    ValueMap set(const std::string& id, const char* kind, bool enabled) {
        return services::setStartupItem(
            m_context, Args(ValueMap{{"id", id}, {"kind", kind}, {"enabled", enabled}}));
    }
    ValueMap remove(const std::string& id, const char* kind) {
        return services::removeStartupItem(m_context, Args(ValueMap{{"id", id}, {"kind", kind}}));
    }
    static ValueMap ok() { return ValueMap{{"ok", true}, {"error", ""}}; }
    static ValueMap failed(const char* error) { return ValueMap{{"ok", false}, {"error", error}}; }

    ServiceContext m_context{[](std::function<void()>) {}, steadyClockNanos};

  private:
    struct Cleanup {
        // Holds one of the predefined root keys, which need no closing.
        HKEY hive;
        std::wstring key;
        std::wstring name;
    };
    std::vector<Cleanup> m_cleanup;
    std::vector<fs::path> m_files;
};

// Joins the two halves of the FILETIME into the 64-bit form that recordTime returns, so the two
// can be compared.
std::uint64_t fileTimeNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

// Reads bytes 4 to 11 with the lowest byte first. The record must have at least 12 bytes, which
// the caller asserts beforehand.
std::uint64_t recordTime(const std::vector<BYTE>& record) {
    std::uint64_t time = 0;
    for (size_t i = 0; i < 8; ++i)
        time |= static_cast<std::uint64_t>(record[4 + i]) << (8 * i);
    return time;
}

TEST_F(StartupWin32Test, UserRunValuesRoundTripThroughTheirApprovalRecord) {
    // Stored as REG_EXPAND_SZ with a variable in it. The listing is expected to show the command
    // as written, with %ProgramFiles% unexpanded.
    const std::wstring command = L"\"%ProgramFiles%\\Up\u00e4ter\\up.exe\" --quiet";
    ASSERT_TRUE(writeText(HKEY_CURRENT_USER, kRun, m_name, command, REG_EXPAND_SZ));
    ASSERT_TRUE(writeText(HKEY_CURRENT_USER, kRunOnce, m_name, L"once.exe"));
    const DWORD number = 1;
    // Run values that are not text are no commands, so neither this number nor the binary value
    // below may appear in the listing.
    ASSERT_TRUE(writeValue(HKEY_CURRENT_USER, kRun, m_name + L" dword", REG_DWORD, &number, 4));
    ASSERT_TRUE(writeValue(HKEY_CURRENT_USER, kRun, m_name + L" binary", REG_BINARY, "ab", 2));
    cleanUpApproval(HKEY_CURRENT_USER, L"Run", m_name);

    const std::string runId =
        "HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run|" + m_utf8Name;
    const std::string onceId =
        "HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce|" + m_utf8Name;
    const auto run = itemsWithId(runId);
    ASSERT_EQ(run.size(), 1u);
    EXPECT_EQ(run[0], Value(ValueMap{{"id", runId},
                                     {"name", m_utf8Name},
                                     {"path", platform::toUtf8(command)},
                                     {"kind", "userAgent"},
                                     {"enabled", true},
                                     {"runAtLoad", true},
                                     {"editable", true}}));
    ASSERT_EQ(itemsWithId(onceId).size(), 1u);
    EXPECT_TRUE(itemsWithId(runId + " dword").empty());
    EXPECT_TRUE(itemsWithId(runId + " binary").empty());

    // The time in the record is the moment of disabling. Taking the clock before and after the
    // call gives bounds for it without relying on an exact value.
    const std::uint64_t before = fileTimeNow();
    EXPECT_EQ(set(runId, "userAgent", false), ok());
    const auto disabled = readBinary(HKEY_CURRENT_USER, kApproved + L"Run", m_name);
    ASSERT_TRUE(disabled);
    ASSERT_EQ(disabled->size(), 12u);
    EXPECT_EQ(std::vector<BYTE>(disabled->begin(), disabled->begin() + 4),
              (std::vector<BYTE>{3, 0, 0, 0}));
    EXPECT_GE(recordTime(*disabled), before);
    EXPECT_LE(recordTime(*disabled), fileTimeNow());
    EXPECT_EQ(itemsWithId(runId)[0]["enabled"], Value(false));
    EXPECT_EQ(itemsWithId(onceId)[0]["enabled"], Value(false)) << "Run and RunOnce share records";

    // Enabling through the RunOnce id resets the shared record, so the Run item comes back on as
    // well. The record is rewritten with a first byte of 2 and a zero time, not deleted.
    EXPECT_EQ(set(onceId, "userAgent", true), ok());
    EXPECT_EQ(readBinary(HKEY_CURRENT_USER, kApproved + L"Run", m_name),
              std::vector<BYTE>({2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(itemsWithId(runId)[0]["enabled"], Value(true));
}

TEST_F(StartupWin32Test, ApprovalRecordsAreReadByTheirFirstByte) {
    ASSERT_TRUE(writeText(HKEY_CURRENT_USER, kRun, m_name, L"x.exe"));
    const std::string id = "HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run|" + m_utf8Name;
    // Filled with 0x03, which would disable the item if its first byte were read; it is the size
    // over 64 bytes that makes the record be ignored. The number 3 below is a similar trap, as its
    // first stored byte is 0x03 too.
    const std::vector<BYTE> large(65, 0x03);
    const DWORD asNumber = 3;
    const struct {
        const char* what;
        DWORD type;
        const void* data;
        DWORD bytes;
        bool enabled;
    } cases[] = {
        {"0x07 disables", REG_BINARY, "\x07\0\0\0", 4, false},
        {"0x06 enables", REG_BINARY, "\x06\0\0\0", 4, true},
        {"empty enables", REG_BINARY, "", 0, true},
        {"other type enables", REG_DWORD, &asNumber, 4, true},
        {"over 64 bytes enables", REG_BINARY, large.data(), 65, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Each round overwrites the same record, so the cases are independent of their order. The
        // cleanup list gains an entry for each write, and the surplus deletions find nothing.
        ASSERT_TRUE(writeValue(HKEY_CURRENT_USER, kApproved + L"Run", m_name, test.type, test.data,
                               test.bytes));
        EXPECT_EQ(itemsWithId(id)[0]["enabled"], Value(test.enabled));
    }
}

TEST_F(StartupWin32Test, RemovalTakesOnlyListedRunValues) {
    ASSERT_TRUE(writeText(HKEY_CURRENT_USER, kRun, m_name, L"x.exe"));
    ASSERT_TRUE(writeText(HKEY_CURRENT_USER, L"SOFTWARE\\OrvaneTest", m_name, L"keep"));
    cleanUpApproval(HKEY_CURRENT_USER, L"Run", m_name);
    const std::string id = "HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run|" + m_utf8Name;

    // This key and value exist, so the refusal comes from the key not being a listed one and not
    // from a failed lookup.
    EXPECT_EQ(remove("HKCU\\SOFTWARE\\OrvaneTest|" + m_utf8Name, "userAgent"), failed("bad id"));
    EXPECT_EQ(remove("no bar here", "userAgent"), failed("bad id"));
    EXPECT_EQ(set("no bar here", "globalAgent", false), failed("bad id"));
    wchar_t kept[16] = {};
    DWORD bytes = sizeof kept;
    // Reads the value straight from the registry, without the service, to prove that the refused
    // removal left it alone.
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"SOFTWARE\\OrvaneTest", m_name.c_str(),
                           RRF_RT_REG_SZ, nullptr, kept, &bytes),
              ERROR_SUCCESS);
    // Takes away the key made for this test, together with its value; the destructor would delete
    // the value but leave the empty key behind.
    RegDeleteKeyW(HKEY_CURRENT_USER, L"SOFTWARE\\OrvaneTest");

    EXPECT_EQ(set(id, "userAgent", false), ok());
    EXPECT_EQ(remove(id, "userAgent"), ok());
    EXPECT_TRUE(itemsWithId(id).empty());
    EXPECT_TRUE(readBinary(HKEY_CURRENT_USER, kApproved + L"Run", m_name))
        << "removal leaves the approval record";
    // A Run value that is already gone gives this error, unlike a file in a Startup folder, whose
    // repeated removal counts as success.
    EXPECT_EQ(remove(id, "userAgent"), failed("Access denied (run as administrator)"));
}

TEST_F(StartupWin32Test, MachineRunValuesAreListedReadOnlyWithTheirOwnRecords) {
    // Writing under HKEY_LOCAL_MACHINE usually needs administrator rights, so the test is skipped
    // without them. If just the first write succeeds, the destructor still removes that value.
    if (!writeText(HKEY_LOCAL_MACHINE, kRun32, m_name, L"wow.exe") ||
        !writeText(HKEY_LOCAL_MACHINE, kRun, m_name, L"machine.exe"))
        GTEST_SKIP() << "the machine run keys are not writable here";
    cleanUpApproval(HKEY_LOCAL_MACHINE, L"Run32", m_name);
    const std::string id32 =
        "HKLM\\SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run|" + m_utf8Name;
    const std::string id = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run|" + m_utf8Name;
    ASSERT_EQ(itemsWithId(id32).size(), 1u);
    EXPECT_EQ(itemsWithId(id32)[0]["kind"], Value("globalAgent"));
    // The editable flag is information for the caller: with sufficient rights, switching and
    // removing machine values works all the same, as the calls below show.
    EXPECT_EQ(itemsWithId(id32)[0]["editable"], Value(false));

    EXPECT_EQ(set(id32, "globalAgent", false), ok());
    EXPECT_TRUE(readBinary(HKEY_LOCAL_MACHINE, kApproved + L"Run32", m_name));
    EXPECT_EQ(itemsWithId(id32)[0]["enabled"], Value(false));
    // Both values have the same name, but the 32-bit one has its record under Run32 and the other
    // under Run, so disabling one leaves the other on.
    EXPECT_EQ(itemsWithId(id)[0]["enabled"], Value(true));
    EXPECT_EQ(remove(id, "globalAgent"), ok());
    EXPECT_TRUE(itemsWithId(id).empty());
}

TEST_F(StartupWin32Test, FolderItemsSkipDesktopIniAndRoundTrip) {
    const fs::path notes = startupFile(FOLDERID_Startup, L"Notes " + m_name + L".lnk");
    // The mixed case checks that desktop.ini is left out of the listing however it is spelt.
    const fs::path ini = startupFile(FOLDERID_Startup, L"Desktop.INI");
    const fs::path common = startupFile(FOLDERID_CommonStartup, m_name + L".lnk");
    // Folder records are stored under the file name with its extension, while the display name
    // goes without it. The user's records live in HKCU and those of the common folder in HKLM.
    cleanUpApproval(HKEY_CURRENT_USER, L"StartupFolder", notes.filename().wstring());
    cleanUpApproval(HKEY_LOCAL_MACHINE, L"StartupFolder", common.filename().wstring());
    const std::string notesId = platform::toUtf8(notes.wstring());
    const std::string commonId = platform::toUtf8(common.wstring());

    const auto listed = itemsWithId(notesId);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["name"], Value("Notes " + m_utf8Name));
    EXPECT_EQ(listed[0]["path"], Value(notesId));
    EXPECT_EQ(listed[0]["kind"], Value("loginItem"));
    EXPECT_TRUE(itemsWithId(platform::toUtf8(ini.wstring())).empty());
    ASSERT_EQ(itemsWithId(commonId).size(), 1u);
    EXPECT_EQ(itemsWithId(commonId)[0]["kind"], Value("daemon"));
    EXPECT_EQ(itemsWithId(commonId)[0]["editable"], Value(true));

    EXPECT_EQ(set(notesId, "loginItem", false), ok());
    EXPECT_EQ((*readBinary(HKEY_CURRENT_USER, kApproved + L"StartupFolder",
                           notes.filename().wstring()))[0],
              3);
    EXPECT_EQ(itemsWithId(notesId)[0]["enabled"], Value(false));
    EXPECT_EQ(set(notesId, "loginItem", true), ok());
    EXPECT_EQ(itemsWithId(notesId)[0]["enabled"], Value(true));
    // Switching a common item writes to HKLM and may be refused for lack of rights, so the state
    // is checked only after a success.
    if (set(commonId, "daemon", false) == ok()) {
        EXPECT_EQ(itemsWithId(commonId)[0]["enabled"], Value(false));
    }

    EXPECT_EQ(remove(notesId, "loginItem"), ok());
    EXPECT_FALSE(fs::exists(notes));
    EXPECT_EQ(remove(notesId, "loginItem"), ok()) << "already gone counts as removed";
}

TEST_F(StartupWin32Test, ForgedFolderIdsCannotDeleteOutsideTheStartupFolders) {
    orvane::test::TempTree tree;
    const fs::path victim = tree.file("victim.txt", 10);
    const fs::path inUser = startupFile(FOLDERID_Startup, m_name + L".lnk");
    const std::string startup = platform::toUtf8(inUser.parent_path().wstring());
    // The paths cover a file elsewhere, a climb out of the folder, a file in a subfolder, the
    // folder itself and an empty id. Each is tried with both folder kinds, since a refusal by one
    // says nothing about the other.
    const std::string forged[] = {
        platform::toUtf8(victim.wstring()),
        startup + "\\..\\..\\victim.txt",
        startup + "\\sub\\x.lnk",
        startup,
        "",
        // Windows trims trailing dots and spaces: these reach the folder itself
        // or the shortcut under another name.
        startup + "\\...",
        startup + "\\. .",
        startup + "\\" + platform::toUtf8(m_name) + ".lnk.",
        startup + "\\" + platform::toUtf8(m_name) + ".lnk ",
    };
    for (const auto& id : forged) {
        SCOPED_TRACE(id);
        EXPECT_EQ(remove(id, "loginItem"), failed("bad id"));
        EXPECT_EQ(remove(id, "daemon"), failed("bad id"));
    }
    // The file is a real item of the user's folder, but daemon stands for the common one, so the
    // id is bad for that kind.
    EXPECT_EQ(remove(platform::toUtf8(inUser.wstring()), "daemon"), failed("bad id"));
    EXPECT_TRUE(fs::exists(victim));
    // Catches the trimmed names in particular: ".lnk." and ".lnk " would reach this very shortcut
    // if they were passed on to Windows.
    EXPECT_TRUE(fs::exists(inUser));
}

} // namespace
