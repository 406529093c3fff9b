/*
 * Computes SHA-256 digests piece by piece through the functions of a LibCrypto table, and reads
 * regular files in sequence along with the stamp taken when they were opened. A stream keeps one
 * failed flag: once it is set, add does nothing and finish returns nullopt, so a caller needs to
 * check only the end. FileReader makes its checks in the constructor, and a file that does not
 * pass them leaves the reader closed, which isOpen and stamp report.
 */
#include "../content_digest.h"
#include "libcrypto_linux.h"
#include "unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace orvane::host::platform {
namespace {

// Fetched once: an implicit fetch on every digest costs a lookup in the
// provider's tables.
const EVP_MD* sha256Method(const LibCrypto& crypto) {
    static EVP_MD* const method = crypto.mdFetch(nullptr, "SHA256", nullptr);
    return method;
}

// The free function is known only through the table, so the deleter carries it. unique_ptr does
// not call its deleter for a null context, so the null default does no harm.
struct ContextDeleter {
    decltype(&EVP_MD_CTX_free) free = nullptr;
    void operator()(EVP_MD_CTX* context) const { free(context); }
};

using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

Context newContext(const LibCrypto* crypto) {
    if (!crypto) return Context(nullptr);
    return Context(crypto->contextNew(), ContextDeleter{crypto->contextFree});
}

} // namespace

// Without the library every stream fails, and says so when finished.
struct Sha256Stream::State {
    // The order of these members matters: context is made from crypto, and failed is read from
    // context.
    const LibCrypto* crypto = libCrypto();
    Context context = newContext(crypto);
    bool failed = !context;
};

Sha256Stream::Sha256Stream() : m_state(std::make_unique<State>()) {
    if (m_state->failed) return;
    const EVP_MD* method = sha256Method(*m_state->crypto);
    m_state->failed =
        !method || !m_state->crypto->digestInit(m_state->context.get(), method, nullptr);
}

// Carries over the bytes hashed so far, after which the two streams go on independently. No
// digestInit is needed, as the copied context brings its method along.
Sha256Stream::Sha256Stream(const Sha256Stream& other) : m_state(std::make_unique<State>()) {
    m_state->failed =
        m_state->failed || other.m_state->failed ||
        !m_state->crypto->contextCopy(m_state->context.get(), other.m_state->context.get());
}

Sha256Stream::Sha256Stream(Sha256Stream&& other) noexcept = default;
Sha256Stream::~Sha256Stream() = default;

void Sha256Stream::add(const std::uint8_t* bytes, std::size_t count) {
    if (!m_state->failed && count > 0)
        m_state->failed = !m_state->crypto->digestUpdate(m_state->context.get(), bytes, count);
}

std::optional<Sha256> Sha256Stream::finish() {
    Sha256 digest{};
    unsigned int written = 0;
    if (m_state->failed ||
        !m_state->crypto->digestFinal(m_state->context.get(), digest.data(), &written) ||
        written != digest.size())
        return std::nullopt;
    // A finished context takes no more data, so a second finish gives nullopt.
    m_state->failed = true;
    return digest;
}

// Below this, the kernel's own read-ahead covers the whole file and the
// sequential hint would only cost a call.
constexpr off_t kHintAbove = 128 * 1024;

std::int64_t nanoseconds(const struct timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

struct FileReader::State {
    UniqueFd fd;
    struct stat info {};
    std::int64_t position = 0;
};

FileReader::FileReader(const std::string& path) : m_state(std::make_unique<State>()) {
    // O_NONBLOCK: a FIFO put in a file's place must not block the open.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat& info = m_state->info;
    // The checks ask the open descriptor, not the path, so the file checked is the file read. On
    // return the local fd closes and the state's stays empty.
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    if (info.st_size > kHintAbove) ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    m_state->fd = std::move(fd);
}

std::optional<FileStamp> FileReader::stamp() const {
    if (!isOpen()) return std::nullopt;
    const struct stat& info = m_state->info;
    FileStamp stamp;
    stamp.volume = static_cast<std::uint64_t>(info.st_dev);
    stamp.index = static_cast<std::uint64_t>(info.st_ino);
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modifiedNs = nanoseconds(info.st_mtim);
    stamp.changedNs = nanoseconds(info.st_ctim);
    return stamp;
}

FileReader::~FileReader() = default;

bool FileReader::isOpen() const {
    return static_cast<bool>(m_state->fd);
}

std::int64_t FileReader::read(std::uint8_t* buffer, std::size_t bytes) {
    std::size_t filled = 0;
    while (filled < bytes) {
        const ssize_t got = ::read(m_state->fd.get(), buffer + filled, bytes - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
        m_state->position += got;
        // Saves the extra call that would only return 0. For a 100-byte file and a 64-byte buffer,
        // the second read gets 36 bytes, position reaches 100 and 36 is returned.
        if (filled < bytes && m_state->position == m_state->info.st_size) break;
    }
    return static_cast<std::int64_t>(filled);
}

} // namespace orvane::host::platform
