/*
 * Feeds bytes through the Windows CNG library to get a SHA-256 digest, and reads files in order to
 * supply such bytes. A stream keeps one failure flag: the first call that fails sets it, later
 * calls then do no hashing, and the caller learns of it from finish(). A reader reports a failed
 * open through isOpen(), to be asked before read().
 */
#include "../content_digest.h"
#include "handle_stamp.h"
#include "text.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>

namespace orvane::host::platform {
namespace {

// One provider per stream and its copies: a copied hash object must not
// outlive the provider it came from.
struct Provider {
    BCRYPT_ALG_HANDLE handle = nullptr;
    Provider() {
        if (!BCRYPT_SUCCESS(
                BCryptOpenAlgorithmProvider(&handle, BCRYPT_SHA256_ALGORITHM, nullptr, 0)))
            handle = nullptr;
    }
    ~Provider() {
        if (handle) BCryptCloseAlgorithmProvider(handle, 0);
    }
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;
};

} // namespace

struct Sha256Stream::State {
    std::shared_ptr<Provider> provider;
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool failed = false;
    // This body runs before the members are destroyed, so the hash goes first and its share of the
    // provider after it.
    ~State() {
        if (hash) BCryptDestroyHash(hash);
    }
};

Sha256Stream::Sha256Stream() : m_state(std::make_unique<State>()) {
    m_state->provider = std::make_shared<Provider>();
    m_state->failed = !m_state->provider->handle ||
                      !BCRYPT_SUCCESS(BCryptCreateHash(m_state->provider->handle, &m_state->hash,
                                                       nullptr, 0, nullptr, 0, 0));
}

Sha256Stream::Sha256Stream(const Sha256Stream& other) : m_state(std::make_unique<State>()) {
    m_state->provider = other.m_state->provider;
    // A copy of a failed or finished stream is failed too; otherwise both go on separately from
    // the bytes added so far.
    m_state->failed =
        other.m_state->failed ||
        !BCRYPT_SUCCESS(BCryptDuplicateHash(other.m_state->hash, &m_state->hash, nullptr, 0, 0));
}

Sha256Stream::Sha256Stream(Sha256Stream&& other) noexcept = default;
Sha256Stream::~Sha256Stream() = default;

void Sha256Stream::add(const std::uint8_t* bytes, std::size_t count) {
    if (m_state->failed || count == 0) return;
    m_state->failed = !BCRYPT_SUCCESS(
        BCryptHashData(m_state->hash, const_cast<PUCHAR>(bytes), static_cast<ULONG>(count), 0));
}

std::optional<Sha256> Sha256Stream::finish() {
    Sha256 digest{};
    if (m_state->failed || !BCRYPT_SUCCESS(BCryptFinishHash(m_state->hash, digest.data(),
                                                            static_cast<ULONG>(digest.size()), 0)))
        return std::nullopt;
    // Finishing spends the hash object, so a second finish() gives nothing and add() is ignored.
    // For a running digest, finish a copy.
    m_state->failed = true;
    return digest;
}

struct FileReader::State {
    HANDLE file = INVALID_HANDLE_VALUE;
    ~State() {
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
};

FileReader::FileReader(const std::string& path) : m_state(std::make_unique<State>()) {
    m_state->file =
        CreateFileW(toUtf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

FileReader::~FileReader() = default;

std::optional<FileStamp> FileReader::stamp() const {
    if (!isOpen()) return std::nullopt;
    return stampOfHandle(m_state->file);
}

bool FileReader::isOpen() const {
    return m_state->file != INVALID_HANDLE_VALUE;
}

std::int64_t FileReader::read(std::uint8_t* buffer, std::size_t bytes) {
    std::size_t filled = 0;
    while (filled < bytes) {
        // ReadFile takes a 32-bit count, so a large request goes in pieces of at most 1 GiB: 3 GiB
        // needs at least three reads.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes - filled, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(m_state->file, buffer + filled, want, &got, nullptr)) return -1;
        // Zero bytes mean the end of the file, so a short count says the file ended; a failed read
        // gives -1 even after earlier pieces arrived.
        if (got == 0) break;
        filled += got;
    }
    return static_cast<std::int64_t>(filled);
}

} // namespace orvane::host::platform
