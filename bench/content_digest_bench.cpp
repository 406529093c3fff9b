// SHA-256 of a file in the page cache through the duplicate finder's
// hasher, against which `openssl speed -evp sha256` is the floor.

#include "host/platform/content_digest.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::int64_t kFileBytes = 64 * 1024 * 1024;

const std::string& sampleFile() {
    static const std::string path = [] {
        const auto file = std::filesystem::temp_directory_path() / "orvane-bench-digest.bin";
        std::ofstream out(file, std::ios::binary);
        std::string block(1024 * 1024, '\0');
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 2654435761u >> 24);
        for (std::int64_t written = 0; written < kFileBytes; written += 1024 * 1024)
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        return file.string();
    }();
    return path;
}

void wholeFileDigest(benchmark::State& state) {
    orvane::host::platform::ContentHasher hasher;
    for (auto _ : state)
        benchmark::DoNotOptimize(hasher.digest(sampleFile(), -1));
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}
BENCHMARK(wholeFileDigest)->Unit(benchmark::kMillisecond);

void prefixDigest(benchmark::State& state) {
    orvane::host::platform::ContentHasher hasher;
    for (auto _ : state)
        benchmark::DoNotOptimize(hasher.digest(sampleFile(), 64 * 1024));
    state.SetBytesProcessed(state.iterations() * 64 * 1024);
}
BENCHMARK(prefixDigest)->Unit(benchmark::kMicrosecond);

} // namespace
