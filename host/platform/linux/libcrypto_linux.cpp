/*
 * Loads OpenSSL's libcrypto at run time and hands out a table of its functions. The first
 * libCrypto call runs open, which fills the table and publishes it in `opened` only once every
 * function is found. stopLibCryptoThread reads that pointer alone, so a thread that ends never
 * causes the library to load.
 */
#include "libcrypto_linux.h"

#include <dlfcn.h>
#include <openssl/opensslv.h>

#include <atomic>
#include <string>

namespace orvane::host::platform {
namespace {

std::atomic<const LibCrypto*> opened{nullptr};

template <typename Function> bool resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

const LibCrypto* open() {
    // The major version the headers describe: its functions are the ones
    // called, with the signatures compiled here.
    const std::string soname = "libcrypto.so." + std::to_string(OPENSSL_VERSION_MAJOR);
    void* library = ::dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static LibCrypto functions{};
    // Stops at the first missing name. A partly filled table is never handed out, so callers need
    // only check the table pointer for null.
    const bool complete = resolve(library, "EVP_MD_fetch", functions.mdFetch) &&
                          resolve(library, "EVP_MD_CTX_new", functions.contextNew) &&
                          resolve(library, "EVP_MD_CTX_free", functions.contextFree) &&
                          resolve(library, "EVP_MD_CTX_copy_ex", functions.contextCopy) &&
                          resolve(library, "EVP_DigestInit_ex2", functions.digestInit) &&
                          resolve(library, "EVP_DigestUpdate", functions.digestUpdate) &&
                          resolve(library, "EVP_DigestFinal_ex", functions.digestFinal) &&
                          resolve(library, "OPENSSL_thread_stop", functions.threadStop);
    if (!complete) return nullptr;
    opened.store(&functions, std::memory_order_release);
    return &functions;
}

} // namespace

const LibCrypto* libCrypto() {
    // The language runs this initializer once, even when threads race here. A null result is kept
    // too: a failed load is not tried again.
    static const LibCrypto* const functions = open();
    return functions;
}

void stopLibCryptoThread() {
    if (const LibCrypto* functions = opened.load(std::memory_order_acquire))
        functions->threadStop();
}

} // namespace orvane::host::platform
