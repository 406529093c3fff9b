/*
 * Moves files to the Windows Recycle Bin through the shell, then works on single items by reading
 * the bin's own index records. recycle lists the records of a path before and after the shell's
 * move to pick out the new one, and hands back the path of its data item; holds and restore later
 * take that path and check it against the record beside it. Emptying by age collects the old
 * records from the current user's folders and purges them one by one. Purging and restoring both
 * deal with the data first and the record last, so an item that would not move keeps its record.
 */
#include "trash_win32.h"

#include "../../platform/platform.h"
#include "../../platform/win32/deletion_target_parts.h"
#include "../../platform/win32/entry_handles.h"
#include "../../platform/win32/long_path.h"
#include "../../platform/win32/remove_tree.h"
#include "../../platform/win32/text.h"
#include "../history/history_record.h"
#include "record.h"

#include <windows.h>

#include <sddl.h>
#include <shellapi.h>

#include <algorithm>
#include <atomic>
#include <cwctype>
#include <vector>

namespace orvane::host::services {
namespace {

using platform::toUtf16;
using platform::toUtf8;

constexpr DWORD kEmptyQuietly = SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND;
// FOF_ALLOWUNDO is what turns FO_DELETE into a move to the bin; without it the shell deletes for
// good.
constexpr FILEOP_FLAGS kRecycleQuietly =
    FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_NOERRORUI;
// Pins the combined flags: 1 + 2 + 4 is 7, and 0x4 + 0x10 + 0x40 + 0x400 is 0x0454.
static_assert(kEmptyQuietly == 7 && kRecycleQuietly == 0x0454);
// The size goes to the shell in cbSize: 4 bytes for it, 4 of padding and two 8-byte counts.
static_assert(sizeof(SHQUERYRBINFO) == 24);

// A null root asks about the bins of all drives together. nullopt keeps a failed query apart from
// an empty bin, which gives 0.
std::optional<std::int64_t> queryBin(const wchar_t* root) {
    SHQUERYRBINFO info{};
    info.cbSize = sizeof info;
    if (FAILED(SHQueryRecycleBinW(root, &info))) return std::nullopt;
    return info.i64Size;
}

// The bin of the path's drive, named by its first three characters.
std::int64_t driveBinBytes(const std::wstring& path) {
    // Too short to hold a root such as "C:\".
    if (path.size() < 3) return 0;
    return queryBin(path.substr(0, 3).c_str()).value_or(0);
}

// Builds a key for comparing paths, not for opening them: "C:/Temp/Foo/" and "c:\temp\foo" both
// become "c:\temp\foo".
std::wstring normalised(std::wstring path) {
    for (auto& unit : path)
        if (unit == L'/') unit = L'\\';
    // Stops at three characters so that "C:\" keeps the separator that makes it a root.
    while (path.size() > 3 && path.back() == L'\\')
        path.pop_back();
    for (auto& unit : path)
        unit = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(unit)));
    return path;
}

// The entries of a folder, permission-denied folders giving none.
std::vector<WIN32_FIND_DATAW> listFolder(const std::wstring& folder) {
    std::vector<WIN32_FIND_DATAW> entries;
    WIN32_FIND_DATAW entry{};
    // The basic level leaves out the 8.3 short names, which are not used here.
    HANDLE find = FindFirstFileExW((platform::extendedPath(folder) + L"\\*").c_str(),
                                   FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr, 0);
    // A missing folder ends here too, so callers see it as an empty one.
    if (find == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::wstring_view name = entry.cFileName;
        if (name != L"." && name != L"..") entries.push_back(entry);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
    return entries;
}

// Sharing read, write and delete lets other programs go on using or removing the record while it
// is open. One read takes at most kRecycleRecordMaxBytes.
std::optional<RecycleRecord> readRecordFile(const std::wstring& path) {
    HANDLE file = CreateFileW(platform::extendedPath(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::vector<std::uint8_t> bytes(kRecycleRecordMaxBytes);
    DWORD got = 0;
    const BOOL ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(file);
    if (!ok) return std::nullopt;
    // Cuts the buffer to what was read, so that its zero-filled tail is not parsed as part of the
    // record.
    bytes.resize(got);
    return readRecycleRecord(bytes);
}

// Asks for at least one character after "$I", so dataBeside can replace the first two and keep the
// rest.
bool isIndexName(std::wstring_view name) {
    return name.size() > 2 && name[0] == L'$' && (name[1] == L'I' || name[1] == L'i');
}

// The "$R" item of a "$I" record, and the "$I" record of a "$R" item in a
// user folder of a drive's bin; "" for any other path.
std::wstring partnerOf(const std::wstring& path, wchar_t from, wchar_t to) {
    // With from 'R' and to 'I', "C:\$Recycle.Bin\S-1\$RAB.txt" gives
    // "C:\$Recycle.Bin\S-1\$IAB.txt". The size test comes before the two characters after the
    // separator are read.
    const auto cut = path.rfind(L'\\');
    if (cut == std::wstring::npos || path.size() < cut + 3 || path[cut + 1] != L'$' ||
        std::towupper(static_cast<wint_t>(path[cut + 2])) != static_cast<wint_t>(from))
        return {};
    const std::wstring user = path.substr(0, cut);
    // The item must lie exactly one folder below the bin. A "$R" name deeper inside a recycled
    // folder is therefore not taken for an item of its own.
    const auto userCut = user.rfind(L'\\');
    if (userCut == std::wstring::npos ||
        !normalised(user.substr(0, userCut)).ends_with(L":\\$recycle.bin"))
        return {};
    return path.substr(0, cut + 1) + L'$' + to + path.substr(cut + 3);
}

std::wstring indexPathOf(const std::wstring& data) {
    return partnerOf(data, L'R', L'I');
}

std::wstring dataPathOf(const std::wstring& index) {
    return partnerOf(index, L'I', L'R');
}

// Makes the folders above `path` that are missing, from the drive down.
DWORD makeParents(const std::wstring& path) {
    const std::wstring extended = platform::extendedPath(path);
    // The last separator bounds the loop, so the item's own name is never made as a folder. For
    // "\\?\C:\a\b\c.txt" the loop visits "\\?\C:\a" and then "\\?\C:\a\b"; for an item directly in
    // the root it visits nothing.
    const auto last = extended.rfind(L'\\');
    // Past "\\?\C:\": the drive's root is never made.
    for (auto slash = extended.find(L'\\', 7); slash != std::wstring::npos && slash <= last;
         slash = extended.find(L'\\', slash + 1)) {
        const std::wstring folder = extended.substr(0, slash);
        const DWORD attributes = GetFileAttributesW(folder.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            // A link or a file in the way: the item is not put through it.
            if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return ERROR_CANT_RESOLVE_FILENAME;
            if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return ERROR_ALREADY_EXISTS;
            continue;
        }
        // Another process may make the folder between the attribute check and this call, so
        // "already exists" does not stop the walk.
        if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return GetLastError();
    }
    return ERROR_SUCCESS;
}

// Turns the error of makeParents or of the final move into the answer of restore. A file standing
// where a folder is needed counts as a conflict, like an occupied target; the unresolved-name code
// is the one makeParents gives for a link on the way.
Restoral restoreFailure(DWORD error) {
    switch (error) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return {RestoreOutcome::Conflict, {}};
    case ERROR_FILE_NOT_FOUND:
        return {RestoreOutcome::Gone, {}};
    case ERROR_ACCESS_DENIED:
        return {RestoreOutcome::Failed, std::string(history_reason::kDenied)};
    case ERROR_SHARING_VIOLATION:
        return {RestoreOutcome::Failed, std::string(history_reason::kInUse)};
    case ERROR_WRITE_PROTECT:
        return {RestoreOutcome::Failed, std::string(history_reason::kReadOnly)};
    case ERROR_NOT_SAME_DEVICE:
        return {RestoreOutcome::Failed, std::string(history_reason::kOtherDevice)};
    case ERROR_CANT_RESOLVE_FILENAME:
        return {RestoreOutcome::Failed, std::string(history_reason::kLink)};
    default:
        return {RestoreOutcome::Failed, std::string(history_reason::kOther)};
    }
}

// The "$R" item beside a "$I" record, wherever the bin folder lies.
std::wstring dataBeside(const std::wstring& recordPath) {
    // Unlike partnerOf this checks nothing: the caller must pass a path whose last part passed
    // isIndexName, otherwise the cut falls in the wrong place.
    const auto cut = recordPath.rfind(L'\\');
    return recordPath.substr(0, cut + 1) + L"$R" + recordPath.substr(cut + 3);
}

// Gives an empty string on failure, which currentUserBins treats as having no bins.
std::wstring currentUserSid() {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) return {};
    const platform::UniqueHandle token(raw);
    DWORD size = 0;
    // This first call has no buffer and is expected to fail; it only fetches the size needed for
    // the second.
    GetTokenInformation(token.get(), TokenUser, nullptr, 0, &size);
    std::vector<std::uint8_t> buffer(size);
    if (size == 0 || !GetTokenInformation(token.get(), TokenUser, buffer.data(), size, &size))
        return {};
    wchar_t* text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text))
        return {};
    std::wstring sid(text);
    // ConvertSidToStringSidW allocates the text, and the caller has to release it with LocalFree.
    LocalFree(text);
    return sid;
}

// <drive>\$Recycle.Bin\<SID> of every drive where the user has one.
std::vector<std::wstring> currentUserBins() {
    std::vector<std::wstring> bins;
    const std::wstring sid = currentUserSid();
    if (sid.empty()) return bins;
    // The first call counts the closing NUL and the second does not, hence the resize. The text is
    // a run of NUL-ended roots: after "C:\" the position moves by 3 + 1 to the start of "D:\".
    std::wstring drives(GetLogicalDriveStringsW(0, nullptr), L'\0');
    drives.resize(GetLogicalDriveStringsW(static_cast<DWORD>(drives.size()), drives.data()));
    for (std::size_t at = 0; at < drives.size();) {
        const std::wstring drive = drives.c_str() + at; // "C:\"
        at += drive.size() + 1;
        if (drive.empty()) break;
        const std::wstring bin = drive + L"$Recycle.Bin\\" + sid;
        const DWORD attributes = GetFileAttributesW(bin.c_str());
        // A bin folder that is a link is left out, since purging through it would remove files
        // somewhere else.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            bins.push_back(bin);
    }
    return bins;
}

} // namespace

std::int64_t fileTimeOf(std::int64_t unixSeconds) {
    constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    // Unix time 0 becomes 116,444,736,000,000,000, and each further second adds 10,000,000.
    return (unixSeconds + kSecondsFrom1601To1970) * 10'000'000;
}

// Returns a finished list, so callers can purge the items without changing a folder that is still
// being enumerated.
std::vector<std::wstring> recordsDeletedBefore(const std::vector<std::wstring>& userBins,
                                               std::int64_t cutoffFileTime) {
    std::vector<std::wstring> records;
    for (const auto& bin : userBins) {
        for (const auto& entry : listFolder(bin)) {
            if (!isIndexName(entry.cFileName)) continue;
            const std::wstring recordPath = bin + L"\\" + entry.cFileName;
            const auto record = readRecordFile(recordPath);
            // The limit is exclusive: an item deleted exactly at the cutoff stays.
            if (!record || record->deletedAt <= 0 || record->deletedAt >= cutoffFileTime) continue;
            // A record without its data has nothing to measure or remove.
            if (platform::isAbsent(toUtf8(dataBeside(recordPath)))) continue;
            records.push_back(recordPath);
        }
    }
    return records;
}

std::vector<std::wstring> recycledRecords(const std::wstring& originalPath) {
    std::vector<std::wstring> records;
    // Needs a drive letter and colon followed by something more; a network path such as
    // "\\server\share" has a backslash in second place and gives no records.
    if (originalPath.size() <= 2 || originalPath[1] != L':') return records;
    const std::wstring binFolder = originalPath.substr(0, 2) + L"\\$Recycle.Bin";
    const std::wstring target = normalised(originalPath);
    for (const auto& user : listFolder(binFolder)) {
        if (!(user.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        const std::wstring folder = binFolder + L"\\" + user.cFileName;
        for (const auto& entry : listFolder(folder)) {
            if (!isIndexName(entry.cFileName)) continue;
            const std::wstring recordPath = folder + L"\\" + entry.cFileName;
            const auto record = readRecordFile(recordPath);
            if (!record || record->originalPath.empty()) continue;
            const std::wstring original(record->originalPath.begin(), record->originalPath.end());
            // Both sides pass through normalised, because the record may spell the same path with
            // other letter case or slashes.
            if (normalised(original) == target) records.push_back(recordPath);
        }
    }
    return records;
}

bool purgeRecycledItem(const std::wstring& recordPath, const platform::RemovalProgress& progress) {
    const auto cut = recordPath.rfind(L'\\');
    // Accepts only an index name, so the path derived from it ends in a "$R" name and no other
    // file can be removed by mistake.
    if (cut == std::wstring::npos || !isIndexName(std::wstring_view(recordPath).substr(cut + 1)))
        return false;
    const std::wstring data = dataBeside(recordPath);
    {
        // Closed before the check: where deletion is not POSIX, the item
        // goes with its last handle.
        const platform::OpenedEntry entry =
            platform::openPath(data, FILE_READ_ATTRIBUTES, platform::kShareAll, false);
        platform::TreeWalkOptions options;
        options.progress = progress;
        if (entry.handle)
            platform::walkTreeAt(entry.handle.get(), L"", platform::TreeAction::Remove, options);
    }
    // The absence of the data decides the result, not the outcome of the walk. Data that was
    // already gone therefore counts as purged, while data that partly stayed keeps its record.
    if (!platform::isAbsent(toUtf8(data))) return false;
    // The result is not checked: the space is already freed, and recordsDeletedBefore skips a
    // record whose data is missing.
    DeleteFileW(platform::extendedPath(recordPath).c_str());
    return true;
}

std::optional<std::int64_t> ShellRecycleBin::totalBytes() {
    return queryBin(nullptr);
}

bool ShellRecycleBin::emptyAll() {
    if (SUCCEEDED(SHEmptyRecycleBinW(nullptr, nullptr, kEmptyQuietly))) return true;
    SHQUERYRBINFO info{};
    info.cbSize = sizeof info;
    // A count that cannot be read is not taken for an empty bin.
    return SUCCEEDED(SHQueryRecycleBinW(nullptr, &info)) && info.i64NumItems == 0;
}

std::int64_t ShellRecycleBin::bytesDeletedBefore(std::int64_t cutoff) {
    const std::atomic<bool> never{false};
    std::int64_t total = 0;
    // Uses the same selection as emptyDeletedBefore, so both cover the same items as long as the
    // bins do not change in between.
    for (const auto& record : recordsDeletedBefore(currentUserBins(), fileTimeOf(cutoff)))
        total += platform::pathSize(toUtf8(dataBeside(record)), never);
    return total;
}

bool ShellRecycleBin::emptyDeletedBefore(std::int64_t cutoff) {
    bool ok = true;
    // The purge stands before the && so that it runs for every record, even after an earlier one
    // failed.
    for (const auto& record : recordsDeletedBefore(currentUserBins(), fileTimeOf(cutoff)))
        ok = purgeRecycledItem(record) && ok;
    return ok;
}

Recycled ShellRecycleBin::recycle(const platform::DeletionTarget& target, bool keep,
                                  const platform::RemovalProgress& progress) {
    const std::wstring& path = target.parts().path;
    // The size and the records have to be taken before the shell runs, since both serve as the
    // baseline for what it changed.
    const std::int64_t before = driveBinBytes(path);
    const std::vector<std::wstring> earlierRecords = recycledRecords(path);
    const std::wstring source = path + L'\0'; // the list ends with two NULs
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = source.c_str();
    operation.fFlags = kRecycleQuietly;
    const bool moved = SHFileOperationW(&operation) == 0 && !operation.fAnyOperationsAborted;
    // The shell's own success is not enough; the path must also be gone before anything is
    // reported as moved.
    if (!moved || !platform::isAbsent(toUtf8(path))) return {};
    // The shell may delete an item outright even with FOF_ALLOWUNDO, for instance when the bin is
    // turned off. A bin that did not grow is read that way: 5,000 bytes before and after gives
    // Freed, while 5,200 after goes on to look for the record.
    if (driveBinBytes(path) <= before) return {RecycleOutcome::Freed, {}, {}};
    // The record this move wrote is the one that was not there before; an
    // older or later-dated record of the same path is another item.
    std::vector<std::wstring> newRecords;
    for (auto& record : recycledRecords(path))
        if (std::find(earlierRecords.begin(), earlierRecords.end(), record) == earlierRecords.end())
            newRecords.push_back(std::move(record));
    // With no new record, or with several, the item cannot be told apart. It is then reported as
    // in the trash without a place, and nothing is purged.
    if (newRecords.size() != 1) return {RecycleOutcome::LeftInTrash, {}, {}};
    // A purge that fails falls through, so the item is reported with its place in the bin like one
    // that was to be kept.
    if (!keep && purgeRecycledItem(newRecords.front(), progress))
        return {RecycleOutcome::Freed, {}, {}};
    const auto record = readRecordFile(newRecords.front());
    std::wstring origin =
        record ? std::wstring(record->originalPath.begin(), record->originalPath.end())
               : std::wstring();
    // The place handed out is the "$R" path, the form that holds and restore expect; the origin is
    // empty when the record cannot be read.
    return {RecycleOutcome::LeftInTrash, toUtf8(dataPathOf(newRecords.front())), toUtf8(origin)};
}

// A path outside a bin, an unreadable record and an empty original path all give nullopt, so holds
// and restore turn them down alike.
std::optional<std::wstring> ShellRecycleBin::recordedOrigin(const std::wstring& data) {
    const std::wstring index = indexPathOf(data);
    if (index.empty()) return std::nullopt;
    const auto record = readRecordFile(index);
    if (!record || record->originalPath.empty()) return std::nullopt;
    return std::wstring(record->originalPath.begin(), record->originalPath.end());
}

bool ShellRecycleBin::holds(const std::string& where, const std::string& origin) {
    const auto recorded = recordedOrigin(toUtf16(where));
    return recorded && normalised(*recorded) == normalised(toUtf16(origin)) &&
           !platform::isAbsent(where);
}

Restoral ShellRecycleBin::restore(const std::string& where, const std::string& origin,
                                  bool dryRun) {
    const std::wstring data = toUtf16(where);
    const auto recorded = recordedOrigin(data);
    // The same conditions as in holds, tested again before anything is touched because the bin may
    // have changed since.
    if (!recorded || normalised(*recorded) != normalised(toUtf16(origin)) ||
        platform::isAbsent(where))
        return {RestoreOutcome::Gone, {}};
    // The target follows the record's spelling rather than the caller's, which may differ in case
    // or slashes.
    const std::wstring target = platform::extendedPath(*recorded);
    if (target.empty()) return {RestoreOutcome::Failed, std::string(history_reason::kOther)};
    // A dry run answers before any folder is made. It looks only at whether the target is free, so
    // a link on the way or missing rights show up only in the real run.
    if (dryRun)
        return {platform::isAbsent(toUtf8(*recorded)) ? RestoreOutcome::Restored
                                                      : RestoreOutcome::Conflict,
                {}};
    if (const DWORD error = makeParents(*recorded); error != ERROR_SUCCESS)
        return restoreFailure(error);
    // Flags of 0 allow neither replacing nor copying: an occupied target comes back as a conflict,
    // another volume as kOtherDevice.
    if (!MoveFileExW(platform::extendedPath(data).c_str(), target.c_str(), 0))
        return restoreFailure(GetLastError());
    // Deleted only after the move, because a failed move would otherwise leave an item whose
    // origin is lost.
    DeleteFileW(platform::extendedPath(indexPathOf(data)).c_str());
    return {RestoreOutcome::Restored, {}};
}

std::unique_ptr<Trash> openUserTrash() {
    return std::make_unique<ShellRecycleBin>();
}

} // namespace orvane::host::services
