#pragma once

// OpenSSL's libcrypto, opened the first time a digest is asked for rather than
// when the program starts: most runs of the app and the command line hash
// nothing, and loading the library costs every start a few milliseconds.
//
// Contract: thread-safe. The functions stay valid until the program ends.

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace orvane::host::platform {

struct LibCrypto {
    decltype(&EVP_MD_fetch) mdFetch;
    decltype(&EVP_MD_CTX_new) contextNew;
    decltype(&EVP_MD_CTX_free) contextFree;
    decltype(&EVP_MD_CTX_copy_ex) contextCopy;
    decltype(&EVP_DigestInit_ex2) digestInit;
    decltype(&EVP_DigestUpdate) digestUpdate;
    decltype(&EVP_DigestFinal_ex) digestFinal;
    decltype(&OPENSSL_thread_stop) threadStop;
};

// The library's functions, opening it on the first call; null when it or one
// of the functions is missing.
const LibCrypto* libCrypto();

// Frees the calling thread's OpenSSL state, if the library was ever opened.
void stopLibCryptoThread();

} // namespace orvane::host::platform
