/*
 * Hands paths to Explorer and the Windows shell as UTF-16, and shows the common file dialog set to
 * pick folders. The launches ignore ShellExecuteW's answer. In the dialog, a cancel or a failed
 * call comes out as nothing or as an empty path.
 */
#include "shell_win32.h"

#include "../../platform/win32/text.h"
#include "shell_platform.h"

#include <windows.h>

#include <shellapi.h>
#include <shobjidl.h>

namespace orvane::host::services {
namespace {

using platform::toUtf16;
using platform::toUtf8;

// Releases a COM interface on every path.
template <typename Interface> class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr() {
        if (m_pointer) m_pointer->Release();
    }
    Interface* operator->() const { return m_pointer; }
    Interface& operator*() const { return *m_pointer; }
    // For calls that fill in an interface; use it while empty, since an overwritten pointer would
    // not be released.
    Interface** out() { return &m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

  private:
    Interface* m_pointer = nullptr;
};

std::string filesystemPathOf(IShellItem& item) {
    wchar_t* text = nullptr;
    if (FAILED(item.GetDisplayName(SIGDN_FILESYSPATH, &text)) || !text) return {};
    std::string path = toUtf8(text);
    // The shell allocated the text for the caller, so it is freed once path holds its own copy.
    CoTaskMemFree(text);
    return path;
}

} // namespace

std::wstring revealParameters(const std::wstring& path) {
    // The quotes keep a path with spaces or commas in one piece; Windows file names cannot hold a
    // quote themselves.
    return L"/select,\"" + path + L"\"";
}

void revealInFileManager(const std::string& path) {
    ShellExecuteW(nullptr, L"open", L"explorer.exe", revealParameters(toUtf16(path)).c_str(),
                  nullptr, SW_SHOWNORMAL);
}

void openWithDefaultHandler(const std::string& path) {
    ShellExecuteW(nullptr, L"open", toUtf16(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// Needs the main thread's single-threaded apartment; a thread without COM
// gets no dialog.
std::optional<std::string> showFolderDialog() {
    ComPtr<IFileOpenDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IFileOpenDialog, reinterpret_cast<void**>(dialog.out()))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // Added to the options already set so that the defaults stay; FOS_FORCEFILESYSTEM keeps out
    // items that have no file system path.
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM);
    // A cancel is reported as a failure code too.
    if (FAILED(dialog->Show(GetActiveWindow()))) return std::nullopt;
    ComPtr<IShellItem> item;
    if (FAILED(dialog->GetResult(item.out())) || !item) return std::nullopt;
    return filesystemPathOf(*item);
}

} // namespace orvane::host::services
