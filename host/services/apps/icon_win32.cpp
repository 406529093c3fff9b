/*
 * Turns a DisplayIcon text into a Base64 PNG: the text is split into file and index, the shell
 * supplies a large icon, GDI+ writes it as PNG into a memory stream, and the bytes are encoded. A
 * step that fails hands an empty result to the next, which ends as "". Icon, bitmap and stream sit
 * in owning pointers, so the early returns release them.
 */
#include "icon_win32.h"

#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>
#include <wincrypt.h>

// GDI+'s headers are not self-contained under WIN32_LEAN_AND_MEAN: they need
// the COM types (PROPID, IStream) first.
// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <cstdlib>
#include <memory>

namespace orvane::host::services {
namespace {

namespace gdip = Gdiplus::DllExports;

constexpr CLSID kPngEncoder = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
constexpr DWORD kBase64NoLineBreaks = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;

struct IconSource {
    std::wstring file;
    int index = 0;
};

// Icons from ExtractIconExW and SHGetFileInfoW belong to the caller, who has to destroy them.
struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using IconHandle = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

struct ImageDeleter {
    void operator()(Gdiplus::GpBitmap* bitmap) const { gdip::GdipDisposeImage(bitmap); }
};
struct StreamReleaser {
    void operator()(IStream* stream) const { stream->Release(); }
};

bool gdiplusStarted() {
    // The initializer of a local static runs once, even when several threads arrive together. A
    // failed start is remembered too and not tried again.
    static const bool started = [] {
        ULONG_PTR token = 0;
        const Gdiplus::GdiplusStartupInput input;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return started;
}

std::wstring withoutOuterQuotes(std::wstring text) {
    if (!text.empty() && text.front() == L'"') text.erase(0, 1);
    if (!text.empty() && text.back() == L'"') text.pop_back();
    return text;
}

// "file,index": the index after the last comma (a negative one names a
// resource identifier); the unquoted file when it exists, else the text as
// it stands before the comma.
IconSource iconSourceOf(const std::wstring& displayIcon) {
    // Searching from the end keeps commas inside the path: "C:\A,B\app.exe,-101" gives the file
    // "C:\A,B\app.exe" and the index -101. With a comma as the last character there is no index,
    // and 0 is used.
    const size_t comma = displayIcon.rfind(L',');
    const bool hasIndex = comma != std::wstring::npos && comma + 1 < displayIcon.size();
    IconSource source;
    source.index = hasIndex ? _wtoi(displayIcon.c_str() + comma + 1) : 0;
    const std::wstring file =
        withoutOuterQuotes(hasIndex ? displayIcon.substr(0, comma) : displayIcon);
    source.file = !file.empty() && PathFileExistsW(file.c_str())
                      ? file
                      : displayIcon.substr(0, comma); // npos keeps the whole text
    return source;
}

// Tries the icon at the given index first, then the one the shell shows for the file.
IconHandle largeIconOf(const IconSource& source) {
    HICON large = nullptr;
    // The handle is tested as well as the count, because an error is reported as UINT_MAX, which
    // is also above 0.
    if (ExtractIconExW(source.file.c_str(), source.index, &large, nullptr, 1) > 0 && large)
        return IconHandle(large);
    SHFILEINFOW info{};
    if (SHGetFileInfoW(source.file.c_str(), 0, &info, sizeof info, SHGFI_ICON | SHGFI_LARGEICON))
        return IconHandle(info.hIcon);
    return IconHandle();
}

std::string pngBytesOf(HICON icon) {
    Gdiplus::GpBitmap* rawBitmap = nullptr;
    if (!gdiplusStarted() || gdip::GdipCreateBitmapFromHICON(icon, &rawBitmap) != Gdiplus::Ok)
        return {};
    const std::unique_ptr<Gdiplus::GpBitmap, ImageDeleter> bitmap(rawBitmap);
    IStream* rawStream = nullptr;
    // TRUE makes the stream free its memory on the last release. The bytes must therefore be
    // copied out while the stream lives, and the memory handle must not be freed here.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &rawStream))) return {};
    const std::unique_ptr<IStream, StreamReleaser> stream(rawStream);
    if (gdip::GdipSaveImageToStream(bitmap.get(), stream.get(), &kPngEncoder, nullptr) !=
        Gdiplus::Ok)
        return {};
    HGLOBAL memory = nullptr;
    // The length comes from the stream because the memory block behind it can be larger than what
    // was written. STATFLAG_NONAME avoids a name string that would have to be freed.
    STATSTG stat{};
    if (FAILED(GetHGlobalFromStream(stream.get(), &memory)) ||
        FAILED(stream->Stat(&stat, STATFLAG_NONAME)))
        return {};
    const void* data = GlobalLock(memory);
    if (!data) return {};
    std::string bytes(static_cast<const char*>(data), static_cast<size_t>(stat.cbSize.QuadPart));
    GlobalUnlock(memory);
    return bytes;
}

std::string base64Of(const std::string& bytes) {
    const auto* data = reinterpret_cast<const BYTE*>(bytes.data());
    const auto size = static_cast<DWORD>(bytes.size());
    DWORD chars = 0;
    // With a null buffer the call just reports the space needed, including the terminating null;
    // the second call fills the text.
    if (bytes.empty() || !CryptBinaryToStringA(data, size, kBase64NoLineBreaks, nullptr, &chars))
        return {};
    std::string text(chars, '\0');
    if (!CryptBinaryToStringA(data, size, kBase64NoLineBreaks, text.data(), &chars)) return {};
    // The buffer was sized with room for the null, which would otherwise remain as part of the
    // string.
    while (!text.empty() && (text.back() == '\0' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

} // namespace

std::string iconAsBase64Png(const std::wstring& displayIcon) {
    if (displayIcon.empty()) return {};
    const IconSource source = iconSourceOf(displayIcon);
    // iconSourceOf can return a path it did not find on disk, so existence is checked here before
    // the shell is asked.
    if (!PathFileExistsW(source.file.c_str())) return {};
    const IconHandle icon = largeIconOf(source);
    return icon ? base64Of(pngBytesOf(icon.get())) : std::string();
}

} // namespace orvane::host::services
