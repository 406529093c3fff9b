/*
 * Lists, switches and removes the programs Windows starts at sign-in, from registry run keys and
 * the two Startup folders. Listing walks both kinds of source and asks approvalDisabled for each
 * item's state. Switching leaves the run value or file alone and writes only an approval record,
 * under the name that listing looks up. Removal deletes the value or the entry itself, after the
 * id has passed the checks from rules.cpp. The ids built while listing are what the later calls
 * take apart, so their form has to stay in step with parseRunValueId and isDirectChild.
 */
#include "../../file_record.h"
#include "../../platform/win32/text.h"
#include "../../text_case.h"
#include "startup_platform.h"

#include <windows.h>

#include <shlobj.h>

#include <array>
#include <filesystem>

namespace orvane::host::services::startup {
namespace {

constexpr const wchar_t* kRunApproval =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
constexpr const wchar_t* kRun32Approval =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run32";
constexpr const wchar_t* kFolderApproval =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\StartupFolder";

constexpr DWORD kValueNameUnits = 256;
constexpr DWORD kValueDataBytes = 4096;
// Longest command shown, in UTF-16 units; one less than the 2048 that the data buffer holds.
constexpr size_t kCommandUnits = 2047;
constexpr DWORD kApprovalBytes = 64;
constexpr DWORD kMessageUnits = 512;

// One run key to list, with the kind and editable flag its items get. approvalKey is opened in the
// same hive as key.
struct RunSource {
    bool machine;
    const wchar_t* key;
    std::string_view kind;
    bool editable;
    const wchar_t* approvalKey;
};

constexpr std::array kRunSources = {
    RunSource{false, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", "userAgent", true,
              kRunApproval},
    RunSource{false, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\RunOnce", "userAgent", true,
              kRunApproval},
    RunSource{true, L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run", "globalAgent", false,
              kRunApproval},
    RunSource{true, L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Run",
              "globalAgent", false, kRun32Approval},
};

// Owns an open registry key.
class UniqueKey {
  public:
    UniqueKey() = default;
    // A copy would close the same handle a second time.
    UniqueKey(const UniqueKey&) = delete;
    UniqueKey& operator=(const UniqueKey&) = delete;
    ~UniqueKey() {
        if (m_key) RegCloseKey(m_key);
    }
    HKEY get() const { return m_key; }
    // For the open and create calls to fill. Use it only on an empty object: a handle already held
    // would be overwritten and never closed.
    HKEY* out() { return &m_key; }

  private:
    HKEY m_key = nullptr;
};

HKEY hiveOf(bool machine) {
    return machine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

bool approvalDisabled(bool machine, const wchar_t* approvalKey, const std::wstring& valueName) {
    std::uint8_t record[kApprovalBytes];
    DWORD bytes = kApprovalBytes;
    // A missing record, one of another type or one over 64 bytes counts as enabled, so an item
    // that was never switched shows as on.
    if (RegGetValueW(hiveOf(machine), approvalKey, valueName.c_str(), RRF_RT_REG_BINARY, nullptr,
                     record, &bytes) != ERROR_SUCCESS)
        return false;
    return approvalSaysDisabled(std::span(record, bytes));
}

void listRunKey(const RunSource& source, std::vector<StartupItem>& items) {
    UniqueKey key;
    if (RegOpenKeyExW(hiveOf(source.machine), source.key, 0, KEY_READ, key.out()) != ERROR_SUCCESS)
        return;
    // Must stay in the form parseRunValueId splits: hive, backslash, key, bar. The keys hold no
    // bar, so the first one in an id is this one.
    const std::string idPrefix =
        std::string(source.machine ? "HKLM\\" : "HKCU\\") + platform::toUtf8(source.key) + "|";
    for (DWORD index = 0;; ++index) {
        wchar_t name[kValueNameUnits];
        // Both sizes are set again on each turn, since the call replaces them with the lengths it
        // found.
        DWORD nameUnits = kValueNameUnits;
        wchar_t data[kValueDataBytes / sizeof(wchar_t)];
        DWORD dataBytes = kValueDataBytes;
        DWORD type = 0;
        const LONG result = RegEnumValueW(key.get(), index, name, &nameUnits, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataBytes);
        // A value too large for the buffers is skipped; any other error
        // would repeat at every index, so it ends the list.
        if (result == ERROR_MORE_DATA) continue;
        if (result != ERROR_SUCCESS) break;
        // Only text values are commands. A REG_EXPAND_SZ is shown as stored, with its %variables%
        // unexpanded.
        if (type != REG_SZ && type != REG_EXPAND_SZ) continue;
        // Stored text need not end in a NUL, so the length comes from the byte count: 10 bytes
        // give 5 units. The next line then cuts at the first NUL, if there is one, or at
        // kCommandUnits.
        std::wstring_view command(data, dataBytes / sizeof(wchar_t));
        command = command.substr(0, std::min(command.find(L'\0'), kCommandUnits));
        const std::wstring valueName(name, nameUnits);
        const std::string utf8Name = platform::toUtf8(valueName);
        items.push_back({idPrefix + utf8Name, utf8Name, platform::toUtf8(command), source.kind,
                         !approvalDisabled(source.machine, source.approvalKey, valueName),
                         source.editable});
    }
}

void listFolder(const KNOWNFOLDERID& folderId, bool machine, std::string_view kind,
                std::vector<StartupItem>& items) {
    const std::wstring folder = platform::knownFolder(&folderId);
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // The error_code forms keep a failure from throwing; an unreadable folder adds nothing, and an
    // error midway keeps the items found so far.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::wstring fileName = entries->path().filename().wstring();
        const std::string utf8Name = platform::toUtf8(fileName);
        // Explorer's settings file for the folder, not a program to start.
        if (toLowerText(utf8Name) == "desktop.ini") continue;
        const std::string path = platform::toUtf8(folder) + "\\" + utf8Name;
        // The state is looked up by the full file name, extension included, while the shown name
        // drops it: "Notes.lnk" is the value name, "Notes" the label.
        items.push_back({path, startupItemName(utf8Name), path, kind,
                         !approvalDisabled(machine, kFolderApproval, fileName), true});
    }
}

std::string systemMessage(DWORD code) {
    wchar_t text[kMessageUnits] = {};
    const DWORD units = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                       nullptr, code, 0, text, kMessageUnits, nullptr);
    std::wstring_view message(text, units);
    // System messages end in a line break, which would show in the answer.
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.remove_suffix(1);
    // A code without a message still gives a text: "Error 1234".
    return message.empty() ? "Error " + std::to_string(code) : platform::toUtf8(message);
}

bool isGone(DWORD code) {
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND;
}

// A link or junction is removed itself, never what it points to.
ChangeResult deleteEntry(const std::wstring& path) {
    // The entry's kind picks the call, as DeleteFileW refuses directories. RemoveDirectoryW takes
    // only an empty one, so a folder with contents is answered with the system's message.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    const bool removed = attributes != INVALID_FILE_ATTRIBUTES &&
                         ((attributes & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(path.c_str())
                                                                  : DeleteFileW(path.c_str()));
    if (removed) return {};
    // Read before any other call can replace it. When the attributes could not be read, this is
    // that call's error, so a path already gone still ends as success.
    const DWORD code = GetLastError();
    return isGone(code) ? ChangeResult{} : changeFailed(systemMessage(code));
}

std::uint64_t fileTimeNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    // Joins the two 32-bit halves; the high one must be widened before the shift, or its bits
    // would be lost. High 1 and low 2 give 0x100000002.
    return (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
}

ChangeResult writeApproval(bool machine, const wchar_t* approvalKey, const std::wstring& valueName,
                           bool enabled) {
    // Enabling writes a record too, replacing the disabled one whole, so no old file time remains.
    const ApprovalRecord record = approvalRecord(enabled, fileTimeNow());
    UniqueKey key;
    // Creates the approval key when it is not there yet, and otherwise opens it. For machine items
    // this is in HKEY_LOCAL_MACHINE, where an ordinary user usually has no write access.
    if (RegCreateKeyExW(hiveOf(machine), approvalKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, key.out(), nullptr) != ERROR_SUCCESS)
        return changeFailed(kAccessDenied);
    if (RegSetValueExW(key.get(), valueName.c_str(), 0, REG_BINARY, record.data(),
                       static_cast<DWORD>(record.size())) != ERROR_SUCCESS)
        return changeFailed(kWriteFailed);
    return {};
}

} // namespace

// Registry values and shortcuts have no names of their own in other languages.
std::vector<StartupItem> listItems(std::string_view) {
    std::vector<StartupItem> items;
    // The order of kRunSources, then the user's folder, then the common one, is the order of the
    // answer.
    for (const auto& source : kRunSources)
        listRunKey(source, items);
    listFolder(FOLDERID_Startup, false, kUserFolderKind, items);
    listFolder(FOLDERID_CommonStartup, true, kCommonFolderKind, items);
    return items;
}

ChangeResult setItemEnabled(std::string_view id, std::string_view kind, bool enabled) {
    // The record is named after the file alone, as listFolder looks it up, so the folder part of
    // the id is dropped.
    if (isFolderKind(kind))
        return writeApproval(kind == kCommonFolderKind, kFolderApproval,
                             platform::toUtf16(fileNameOf(id)), enabled);
    const auto parsed = parseRunValueId(id);
    if (!parsed) return changeFailed(kBadId);
    // The hive and the approval key come from the id: "HKLM\SOFTWARE\WOW6432Node\...\Run|Updater"
    // goes to Run32 in HKEY_LOCAL_MACHINE.
    return writeApproval(parsed->machine, parsed->run32 ? kRun32Approval : kRunApproval,
                         platform::toUtf16(parsed->valueName), enabled);
}

ChangeResult removeItem(std::string_view id, std::string_view kind) {
    if (isFolderKind(kind)) {
        const std::wstring folder = platform::knownFolder(
            kind == kCommonFolderKind ? &FOLDERID_CommonStartup : &FOLDERID_Startup);
        // isDirectChild compares exactly, so both sides are lower-cased first; the deletion below
        // uses the id as given. Either slash counts as a separator, as Windows accepts both.
        if (folder.empty() ||
            !isDirectChild(toLowerText(id), toLowerText(platform::toUtf8(folder)), "\\/") ||
            !windowsKeepsName(fileNameOf(id)))
            return changeFailed(kBadId);
        return deleteEntry(platform::toUtf16(id));
    }
    // Only a value of a listed run key: an id from outside must not reach
    // any other registry value.
    const auto parsed = parseRunValueId(id);
    // The parse comes first, since the key check reads its result; an id without a bar stops here.
    if (!parsed || !namesListedRunKey(*parsed)) return changeFailed(kBadId);
    if (RegDeleteKeyValueW(hiveOf(parsed->machine), platform::toUtf16(parsed->keyPath).c_str(),
                           platform::toUtf16(parsed->valueName).c_str()) != ERROR_SUCCESS)
        return changeFailed(kAccessDenied);
    return {};
}

} // namespace orvane::host::services::startup
