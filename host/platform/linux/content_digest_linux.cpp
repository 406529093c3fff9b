#include "../content_digest.h"
#include "unique_fd.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <cerrno>
#include <limits>
#include <vector>

namespace orvane::host::platform {
namespace {

constexpr size_t kReadBytes = 1024 * 1024;

// Fetched once: an implicit fetch on every digest costs a lookup in the
// provider's tables.
const EVP_MD* sha256Method() {
    static EVP_MD* const method = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return method;
}

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

ssize_t readSome(int fd, std::uint8_t* buffer, size_t bytes) {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, bytes);
        if (got >= 0 || errno != EINTR) return got;
    }
}

} // namespace

struct ContentHasher::State {
    std::unique_ptr<EVP_MD_CTX, ContextDeleter> context{EVP_MD_CTX_new()};
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(kReadBytes);
};

ContentHasher::ContentHasher() : m_state(std::make_unique<State>()) {}
ContentHasher::~ContentHasher() = default;

std::optional<ContentDigest> ContentHasher::digest(const std::string& path, std::int64_t limit) {
    // O_NONBLOCK: a FIFO put in a file's place must not block the open.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd || !m_state->context || !sha256Method()) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    EVP_MD_CTX* context = m_state->context.get();
    if (!EVP_DigestInit_ex2(context, sha256Method(), nullptr)) return std::nullopt;
    std::int64_t remaining = limit < 0 ? std::numeric_limits<std::int64_t>::max() : limit;
    ContentDigest result;
    while (remaining > 0) {
        const size_t want = remaining < static_cast<std::int64_t>(kReadBytes)
                                ? static_cast<size_t>(remaining)
                                : kReadBytes;
        const ssize_t got = readSome(fd.get(), m_state->buffer.data(), want);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        if (!EVP_DigestUpdate(context, m_state->buffer.data(), static_cast<size_t>(got)))
            return std::nullopt;
        remaining -= got;
        result.length += got;
    }
    unsigned int written = 0;
    if (!EVP_DigestFinal_ex(context, result.sha256.data(), &written) ||
        written != result.sha256.size())
        return std::nullopt;
    return result;
}

} // namespace orvane::host::platform
