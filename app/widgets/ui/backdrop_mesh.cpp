/*
 * Lays a grid of points over an item and writes it as indexed triangles coloured from an image.
 * The grid size from meshGridSize() has to be used both for the transform and for the image
 * painted through it, or the colours land beside their points.
 */
#include "backdrop_mesh.h"

#include <QSGGeometry>
#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::app::ui {

// An item of 1000 by 480 gets 22 by 11 points: 21 and 10 cells, plus one. There are at least two
// points each way, so dividing by a count less one never divides by zero.
QSize meshGridSize(QSizeF itemSize) {
    constexpr int maxVertices = std::numeric_limits<quint16>::max();
    double cell = kBackdropMeshCell;
    auto points = [&](double length) {
        return std::max(1, static_cast<int>(std::ceil(length / cell))) + 1;
    };
    // An item of 19200 by 9600 would need 401 * 201 = 80601 points; one step to cells of 72 leaves
    // 268 * 135 = 36180.
    while (points(itemSize.width()) * points(itemSize.height()) > maxVertices)
        cell *= 1.5;
    return {points(itemSize.width()), points(itemSize.height())};
}

// Points are scaled first and then moved by half a pixel: on a grid 22 wide, the item's left edge
// maps to 0.5 and its right edge to 21.5. The item must not be empty, as its size divides.
QTransform meshGridTransform(QSize gridSize, QSizeF itemSize) {
    QTransform transform;
    transform.translate(0.5, 0.5);
    transform.scale((gridSize.width() - 1) / itemSize.width(),
                    (gridSize.height() - 1) / itemSize.height());
    return transform;
}

QSGGeometry* newBackdropMesh(const QImage& grid, QSizeF itemSize) {
    // Made empty, since the fill allocates. The index type is fixed here and must stay 16-bit,
    // which is how the fill writes.
    auto* mesh = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                 QSGGeometry::UnsignedShortType);
    mesh->setDrawingMode(QSGGeometry::DrawTriangles);
    fillBackdropMesh(*mesh, grid, itemSize);
    return mesh;
}

void fillBackdropMesh(QSGGeometry& mesh, const QImage& grid, QSizeF itemSize) {
    const int across = grid.width(), down = grid.height();
    mesh.allocate(across * down, (across - 1) * (down - 1) * 6);

    QSGGeometry::ColoredPoint2D* vertex = mesh.vertexDataAsColoredPoint2D();
    for (int j = 0; j < down; ++j) {
        // Pixels are read as QRgb, so the image needs a 32-bit format.
        const auto* line = reinterpret_cast<const QRgb*>(grid.constScanLine(j));
        const auto y = static_cast<float>(j * itemSize.height() / (down - 1));
        for (int i = 0; i < across; ++i) {
            const auto x = static_cast<float>(i * itemSize.width() / (across - 1));
            (vertex++)->set(x, y, static_cast<uchar>(qRed(line[i])),
                            static_cast<uchar>(qGreen(line[i])), static_cast<uchar>(qBlue(line[i])),
                            255);
        }
    }

    quint16* index = mesh.indexDataAsUShort();
    for (int j = 0; j + 1 < down; ++j) {
        for (int i = 0; i + 1 < across; ++i) {
            // With 22 points across, the cell at column 2, row 1 has topLeft 24 and bottomLeft 46,
            // giving triangles 24, 25, 46 and 25, 47, 46.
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
