/*
 * Backs the shared platform calls with libc and POSIX ones. The lookups report failure as an empty
 * string or 0, with no error code.
 */
#include "../platform.h"
#include "libcrypto_linux.h"

#include <malloc.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace orvane::host::platform {

std::string profileFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Reached when HOME is unset or empty. getpwuid returns static storage, so the folder is
    // copied into the result at once.
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

std::string envVar(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? value : "";
}

bool makeFolders(const std::string& path) {
    // Starting at 1 skips the leading slash: "/a/b" makes "/a" here and "/a/b" after the loop.
    // mkdir results are ignored because it also fails on a folder that exists; the stat below
    // decides.
    for (auto slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void returnFreedMemory() {
    ::malloc_trim(0);
}

std::int64_t modifiedTime(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return 0;
    return static_cast<std::int64_t>(info.st_mtim.tv_sec);
}

ThreadApartment::ThreadApartment() = default;

ThreadApartment::~ThreadApartment() {
    stopLibCryptoThread();
}

Poster makeMainThreadPoster(Poster frontEndPoster, std::function<void()>, std::string&) {
    return frontEndPoster;
}

} // namespace orvane::host::platform
