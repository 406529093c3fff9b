/*
 * Supplies Windows versions of small host services: folders, environment variables, file times,
 * COM set-up for a thread, and calls back to the main thread. For the last, the poster queues a
 * message to a hidden window, and the drain runs when the thread that created the window
 * dispatches it. makeMainThreadPoster must therefore be called on the thread where the drain
 * should run.
 */
#include "../platform.h"
#include "long_path.h"
#include "text.h"

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>

#include <system_error>

namespace orvane::host::platform {
namespace {

constexpr UINT kDrainMessage = WM_APP + 0x11; // 0x8011
constexpr DWORD kEnvBufferUnits = 520;

LRESULT CALLBACK drainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kDrainMessage) return DefWindowProcW(window, message, wParam, lParam);
    // Windows sends messages while the window is being created, before the pointer is stored, so a
    // missing drain has to be allowed for.
    if (auto* drain =
            reinterpret_cast<std::function<void()>*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        (*drain)();
    return 0;
}

} // namespace

std::string profileFolder() {
    return toUtf8(knownFolder(&FOLDERID_Profile));
}

std::string envVar(std::string_view name) {
    wchar_t buffer[kEnvBufferUnits];
    const DWORD units = GetEnvironmentVariableW(toUtf16(name).c_str(), buffer, kEnvBufferUnits);
    // When the buffer is too small the call returns the size it needs, so the longest value passed
    // on has 519 units. Unset, empty and overlong variables all give an empty string.
    if (units == 0 || units >= kEnvBufferUnits) return {};
    return toUtf8(std::wstring_view(buffer, units));
}

bool makeFolders(const std::string& path) {
    const std::wstring extended = extendedPath(toUtf16(path));
    if (extended.empty()) return false;
    // Past "\\?\C:\": the drive's root is there already.
    for (auto slash = extended.find(L'\\', 7); slash != std::wstring::npos;
         slash = extended.find(L'\\', slash + 1))
        CreateDirectoryW(extended.substr(0, slash).c_str(), nullptr);
    CreateDirectoryW(extended.c_str(), nullptr);
    // The results of the creations are ignored, since a folder that exists makes them fail too.
    // This check decides, and a file in the folder's place gives false.
    const DWORD attributes = GetFileAttributesW(extended.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void returnFreedMemory() {
    HeapCompact(GetProcessHeap(), 0);
}

std::int64_t modifiedTime(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS opens folders too, and the open follows links.
    HANDLE file = CreateFileW(toUtf16(path).c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    FILETIME written{};
    const BOOL ok = GetFileTime(file, nullptr, nullptr, &written);
    CloseHandle(file);
    if (!ok) return 0;
    const auto ticks = static_cast<std::int64_t>(
        (static_cast<std::uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime);
    // 11,644,473,600 seconds lie between 1601 and 1970, so 116,444,736,010,000,000 ticks give 1.
    return ticks / 10'000'000 - 11'644'473'600LL;
}

ThreadApartment::ThreadApartment() {
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE means that COM was already set up on this thread; it still has to be matched by a
    // CoUninitialize, while a failure must not be. Both ends of this object's life belong on the
    // same thread.
    m_initialised = result == S_OK || result == S_FALSE;
}

ThreadApartment::~ThreadApartment() {
    if (m_initialised) CoUninitialize();
}

// One window per dispatcher (the process has one; tests build more). The
// window and its drain live until the process exits, since detached workers
// may still post to it.
Poster makeMainThreadPoster(Poster, std::function<void()> drain, std::string& error) {
    // Registered once per process: a second registration under the same name would fail.
    static const ATOM windowClass = [] {
        WNDCLASSW description{};
        description.lpfnWndProc = drainProcedure;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"OrvaneDispatcher";
        return RegisterClassW(&description);
    }();
    (void)windowClass;
    HWND window = CreateWindowExW(0, L"OrvaneDispatcher", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    // Without it no reply would ever reach the main thread.
    if (!window) {
        error = "the window OrvaneDispatcher could not be created: " +
                std::system_category().message(static_cast<int>(GetLastError()));
        return {};
    }
    // The drain is in place before the poster is handed out, so no posted message can find it
    // missing.
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(new std::function<void()>(std::move(drain))));
    return [window] { PostMessageW(window, kDrainMessage, 0, 0); };
}

} // namespace orvane::host::platform
