#include "../content_digest.h"
#include "text.h"

#include <windows.h>

#include <bcrypt.h>

#include <limits>
#include <vector>

namespace orvane::host::platform {
namespace {

constexpr DWORD kReadBytes = 1024 * 1024;

struct FileHandle {
    HANDLE handle;
    ~FileHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

struct Provider {
    BCRYPT_ALG_HANDLE handle = nullptr;
    ~Provider() {
        if (handle) BCryptCloseAlgorithmProvider(handle, 0);
    }
};

struct Hash {
    BCRYPT_HASH_HANDLE handle = nullptr;
    ~Hash() {
        if (handle) BCryptDestroyHash(handle);
    }
};

bool feed(HANDLE file, BCRYPT_HASH_HANDLE hash, std::int64_t limit, ContentDigest& result) {
    std::vector<UCHAR> buffer(kReadBytes);
    std::int64_t remaining = limit < 0 ? std::numeric_limits<std::int64_t>::max() : limit;
    while (remaining > 0) {
        const DWORD want = remaining < static_cast<std::int64_t>(kReadBytes)
                               ? static_cast<DWORD>(remaining)
                               : kReadBytes;
        DWORD got = 0;
        if (!ReadFile(file, buffer.data(), want, &got, nullptr)) return false;
        if (got == 0) break;
        if (!BCRYPT_SUCCESS(BCryptHashData(hash, buffer.data(), got, 0))) return false;
        remaining -= got;
        result.length += got;
    }
    return true;
}

} // namespace

struct ContentHasher::State {};

ContentHasher::ContentHasher() = default;
ContentHasher::~ContentHasher() = default;

// The provider, the hash object and the buffer live for one digest.
std::optional<ContentDigest> ContentHasher::digest(const std::string& path, std::int64_t limit) {
    FileHandle file{CreateFileW(toUtf16(path).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) return std::nullopt;
    Provider provider;
    if (!BCRYPT_SUCCESS(
            BCryptOpenAlgorithmProvider(&provider.handle, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
        return std::nullopt;
    Hash hash;
    if (!BCRYPT_SUCCESS(BCryptCreateHash(provider.handle, &hash.handle, nullptr, 0, nullptr, 0, 0)))
        return std::nullopt;
    ContentDigest result;
    if (!feed(file.handle, hash.handle, limit, result)) return std::nullopt;
    if (!BCRYPT_SUCCESS(BCryptFinishHash(hash.handle, result.sha256.data(),
                                         static_cast<ULONG>(result.sha256.size()), 0)))
        return std::nullopt;
    return result;
}

} // namespace orvane::host::platform
