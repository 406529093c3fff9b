// SHA-256 of files in the page cache through the duplicate finder's
// digests, against which `openssl speed -evp sha256` is the floor: one file
// alone, and two copies read side by side (hashed once, compared once).

#include "host/scan/file_digests.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// 64 MiB, both the length of each sample file and the figure the throughput is reckoned from.
constexpr std::int64_t kFileBytes = 64 * 1024 * 1024;

// Owns two files of equal content in the temporary directory: written on construction, removed on
// destruction.
class SampleFiles {
  public:
    SampleFiles() {
        std::string block(1024 * 1024, '\0');
        // Fills the block with varied bytes, the same on each run: the product is shifted right by
        // 24 and its low byte kept, so index 1 gives 0x9e.
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(i * 2654435761u >> 24);
        for (int copy = 0; copy < 2; ++copy) {
            const auto file = std::filesystem::temp_directory_path() /
                              ("orvane-bench-digest-" + std::to_string(copy) + ".bin");
            std::ofstream out(file, std::ios::binary);
            // 64 writes of the 1 MiB block make up one file.
            for (std::int64_t written = 0; written < kFileBytes; written += 1024 * 1024)
                out.write(block.data(), static_cast<std::streamsize>(block.size()));
            m_paths.push_back(file.string());
        }
    }
    ~SampleFiles() {
        for (const auto& path : m_paths)
            std::filesystem::remove(path);
    }
    const std::vector<std::string>& paths() const { return m_paths; }

  private:
    std::vector<std::string> m_paths;
};

const SampleFiles& samples() {
    // Built at the first call and shared by both benchmarks, so the files are written once and
    // removed when the program exits.
    static const SampleFiles files;
    return files;
}

void oneFile(benchmark::State& state) {
    std::vector<std::uint8_t> buffer;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            orvane::host::scan::digestOfFile(samples().paths()[0], -1, buffer));
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}
BENCHMARK(oneFile)->Unit(benchmark::kMillisecond);

void twoCopiesSideBySide(benchmark::State& state) {
    // Stays false, so no run is cancelled.
    const std::atomic<bool> notCancelled{false};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            orvane::host::scan::digestsSideBySide(samples().paths(), kFileBytes, notCancelled));
    // Both copies count, 128 MiB an iteration, though only one is hashed.
    state.SetBytesProcessed(state.iterations() * 2 * kFileBytes);
}
BENCHMARK(twoCopiesSideBySide)->Unit(benchmark::kMillisecond);

} // namespace
