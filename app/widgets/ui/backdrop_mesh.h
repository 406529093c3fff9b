#pragma once

// A smooth picture drawn as a grid of triangles with a colour at each
// vertex. A software rasteriser (Mesa's llvmpipe, on machines without a
// GPU) fills vertex colours for a fraction of what sampling a texture over
// the whole window costs, and pays for every triangle it sets up; a backdrop
// this blurred loses nothing between grid points a cell apart.
//
// Contract: the grid has meshGridSize(itemSize) points across and down, the
// first and last on the item's edges; `grid` is the picture sampled at those
// points, pixel (i, j) holding the colour of point (i, j), as
// meshGridTransform() maps the item onto it. Colours must be opaque.

#include <QImage>
#include <QSizeF>
#include <QTransform>

class QSGGeometry;

namespace orvane::app::ui {

// Points about kBackdropMeshCell pixels apart, farther where a huge item would
// need more of them than 16-bit indices reach.
inline constexpr double kBackdropMeshCell = 48;
QSize meshGridSize(QSizeF itemSize);

// Maps the item's coordinates onto a picture of gridSize pixels so that each
// pixel's centre is its grid point.
QTransform meshGridTransform(QSize gridSize, QSizeF itemSize);

// A geometry of QSGGeometry::defaultAttributes_ColoredPoint2D() with 16-bit
// indices, triangles, made for or refilled from the grid's colours.
QSGGeometry* newBackdropMesh(const QImage& grid, QSizeF itemSize);
void fillBackdropMesh(QSGGeometry& mesh, const QImage& grid, QSizeF itemSize);

} // namespace orvane::app::ui
