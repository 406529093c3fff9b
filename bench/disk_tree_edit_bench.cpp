// What the disk map does after a deletion instead of a new walk, on a tree
// that lists all of 200,000 files (20 × 20 × 10 folders of 50 files): copy
// the result, take one folder out and shrink its ancestors, compare with the
// last result (as the notifier's state does) and copy it for the page. The
// copies share the nodes that did not change.
// The goal is well under 50 ms on a release build.

#include "core/native/disk_tree_edit.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace orvane::app;

namespace {

DiskNode folder(const QString& path, int depth) {
    static constexpr int kFanOut[] = {20, 20, 10};
    DiskNode node;
    node.path = path;
    node.name = path.section(u'/', -1);
    node.isDir = true;
    DiskNode::Children children;
    if (depth == 3) {
        for (int i = 0; i < 50; ++i) {
            DiskNode file;
            file.name = QStringLiteral("file-%1.bin").arg(i);
            file.path = path + u'/' + file.name;
            file.size = 4096 + i;
            file.files = 1;
            node.size += file.size;
            node.files += 1;
            children.push_back(std::move(file));
        }
        node.setChildren(std::move(children));
        return node;
    }
    for (int i = 0; i < kFanOut[depth]; ++i) {
        DiskNode child = folder(path + QStringLiteral("/dir-%1").arg(i), depth + 1);
        node.size += child.size;
        node.files += child.files;
        children.push_back(std::move(child));
    }
    node.setChildren(std::move(children));
    return node;
}

void deleteOneFolder(benchmark::State& state) {
    const DiskNode tree = folder(QStringLiteral("/home/u"), 0);
    const QSet<QString> removed{QStringLiteral("/home/u/dir-7/dir-3")};
    for (auto _ : state) {
        const DiskNode last = tree;
        DiskNode updated = removeFromTree(last, removed);
        benchmark::DoNotOptimize(updated != last);
        auto shown = std::make_shared<const DiskNode>(updated);
        benchmark::DoNotOptimize(shown);
    }
    state.counters["files"] = static_cast<double>(tree.files);
}
BENCHMARK(deleteOneFolder)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
