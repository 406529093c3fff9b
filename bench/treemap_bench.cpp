// What a hover change costs the disk map: laying out 41 tiles (40 children
// and the other node), and painting them as the software renderer has the
// item paint its image: the whole map, and only the two tiles whose look
// changed (what a hover change repaints). Run with QT_QUICK_BACKEND=software
// on a release build; it draws offscreen unless QT_QPA_PLATFORM says
// otherwise.

#include "testing/offscreen_app.h"
#include "treemap.h"
#include "treemap_layout.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace orvane::app;

namespace {

constexpr QSizeF mapSize(1096, 560); // the card at 1280 x 800

DiskNode folderOf41() {
    DiskNode folder;
    folder.name = QStringLiteral("/home/sara");
    folder.path = folder.name;
    folder.isDir = true;
    qint64 size = 9'000'000'000;
    for (int i = 0; i < 40; ++i) {
        DiskNode child;
        child.name = QStringLiteral("Folder number %1 with a longer name").arg(i);
        child.path = folder.path + u'/' + child.name;
        child.size = size;
        child.files = 100 + i;
        child.isDir = i % 3 != 0;
        folder.children.push_back(child);
        folder.size += size;
        size = size * 4 / 5;
    }
    DiskNode other;
    other.name = QStringLiteral("…");
    other.size = size * 3;
    other.isOther = true;
    folder.children.push_back(other);
    folder.size += other.size;
    return folder;
}

std::vector<disk::TreemapItem> itemsOf(const DiskNode& folder) {
    std::vector<disk::TreemapItem> items;
    for (const DiskNode& child : folder.children)
        items.push_back({child.size, child.isOther});
    return items;
}

struct PaintedMap {
    std::shared_ptr<const DiskNode> tree = std::make_shared<const DiskNode>(folderOf41());
    Treemap item;
    QImage image{mapSize.toSize(), QImage::Format_ARGB32_Premultiplied};

    PaintedMap() {
        item.setSize(mapSize);
        item.show(tree, tree.get());
    }

    // What the software renderer's painter node does for the item.
    void paint(const QRect& dirty) {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setClipRect(dirty);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(dirty, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        item.paint(&painter);
    }

    QRect tileBounds(int tile) const {
        return item.tiles()[size_t(tile)].rect.adjusted(-2, -2, 2, 2).toAlignedRect();
    }
};

void layout41(benchmark::State& state) {
    const DiskNode folder = folderOf41();
    const std::vector<disk::TreemapItem> items = itemsOf(folder);
    for (auto _ : state)
        benchmark::DoNotOptimize(disk::layoutTreemap(items, mapSize));
}

// Layout, then the whole map painted with the hovered tile: the cost when
// nothing is reused.
void layoutAndPaintWholeMap(benchmark::State& state) {
    PaintedMap map;
    const std::vector<disk::TreemapItem> items = itemsOf(*map.tree);
    int hovered = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(disk::layoutTreemap(items, mapSize));
        hovered = (hovered + 7) % 41;
        map.item.setCurrentTile(hovered, map.item.tiles()[size_t(hovered)].rect.center());
        map.paint(map.image.rect());
    }
}

// The hover change as the item does it: the current tile moves from one
// tile to another, and only those two are painted again.
void hoverChange(benchmark::State& state) {
    PaintedMap map;
    const int from = static_cast<int>(state.range(0));
    const int to = static_cast<int>(state.range(1));
    map.paint(map.image.rect());
    bool there = false;
    for (auto _ : state) {
        const int next = there ? from : to;
        const int previous = there ? to : from;
        there = !there;
        map.item.setCurrentTile(next, map.item.tiles()[size_t(next)].rect.center());
        map.paint(map.tileBounds(previous).united(map.tileBounds(next)));
    }
}

} // namespace

BENCHMARK(layout41)->Unit(benchmark::kMicrosecond);
BENCHMARK(layoutAndPaintWholeMap)->Unit(benchmark::kMicrosecond);
// Between the two largest tiles, and between two small ones far apart.
BENCHMARK(hoverChange)->Args({0, 1})->Args({20, 35})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    OffscreenApp::preferOffscreen();
    QGuiApplication app(argc, argv);
    const OffscreenApp offscreen;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
