#include "backdrop_mesh.h"

#include <QSGGeometry>
#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::app::ui {
namespace {

// Vertices per line: one at each edge and one at each sample's centre.
int verticesAcross(int samples) {
    return samples + 2;
}

// Where vertex `index` of a line of `samples` samples lies along `length`.
float vertexAt(int index, int samples, double length) {
    if (index == 0) return 0;
    if (index == samples + 1) return static_cast<float>(length);
    return static_cast<float>((index - 0.5) * length / samples);
}

} // namespace

QSize meshSampleSize(QSizeF itemSize) {
    constexpr int maxVertices = std::numeric_limits<quint16>::max();
    double cell = kBackdropMeshCell;
    auto samples = [&](double length) {
        return std::max(1, static_cast<int>(std::ceil(length / cell)));
    };
    while (verticesAcross(samples(itemSize.width())) * verticesAcross(samples(itemSize.height())) >
           maxVertices)
        cell *= 1.5;
    return {samples(itemSize.width()), samples(itemSize.height())};
}

QSGGeometry* newBackdropMesh(const QImage& samples, QSizeF itemSize) {
    auto* mesh = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                 QSGGeometry::UnsignedShortType);
    mesh->setDrawingMode(QSGGeometry::DrawTriangles);
    fillBackdropMesh(*mesh, samples, itemSize);
    return mesh;
}

void fillBackdropMesh(QSGGeometry& mesh, const QImage& samples, QSizeF itemSize) {
    const int columns = samples.width(), rows = samples.height();
    const int across = verticesAcross(columns), down = verticesAcross(rows);
    mesh.allocate(across * down, (across - 1) * (down - 1) * 6);

    QSGGeometry::ColoredPoint2D* vertex = mesh.vertexDataAsColoredPoint2D();
    for (int j = 0; j < down; ++j) {
        const int sampleRow = std::clamp(j - 1, 0, rows - 1);
        const auto* line = reinterpret_cast<const QRgb*>(samples.constScanLine(sampleRow));
        const float y = vertexAt(j, rows, itemSize.height());
        for (int i = 0; i < across; ++i) {
            const QRgb colour = line[std::clamp(i - 1, 0, columns - 1)];
            (vertex++)->set(vertexAt(i, columns, itemSize.width()), y,
                            static_cast<uchar>(qRed(colour)), static_cast<uchar>(qGreen(colour)),
                            static_cast<uchar>(qBlue(colour)), 255);
        }
    }

    quint16* index = mesh.indexDataAsUShort();
    for (int j = 0; j + 1 < down; ++j) {
        for (int i = 0; i + 1 < across; ++i) {
            const auto topLeft = static_cast<quint16>(j * across + i);
            const auto bottomLeft = static_cast<quint16>(topLeft + across);
            for (const quint16 corner : {topLeft, quint16(topLeft + 1), bottomLeft,
                                         quint16(topLeft + 1), quint16(bottomLeft + 1), bottomLeft})
                *index++ = corner;
        }
    }
    mesh.markVertexDataDirty();
    mesh.markIndexDataDirty();
}

} // namespace orvane::app::ui
