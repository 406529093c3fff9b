#pragma once

// A smooth picture drawn as a grid of triangles with a colour at each
// vertex. A software rasteriser (Mesa's llvmpipe, on machines without a
// GPU) fills vertex colours for a fraction of what sampling a texture over
// the whole window costs; a backdrop this blurred loses nothing between
// vertices a cell apart.
//
// Contract: `samples` is the picture at meshSampleSize(itemSize), pixel (i, j)
// standing for the point at its centre; the mesh spans (0, 0)–itemSize, its
// border taking the colour of the nearest sample, as a texture clamped to its
// edge would. Colours must be opaque.

#include <QImage>
#include <QSizeF>

class QSGGeometry;

namespace orvane::app::ui {

// One sample per cell of about kBackdropMeshCell pixels, coarser where a huge
// item would need more vertices than 16-bit indices reach.
inline constexpr double kBackdropMeshCell = 24;
QSize meshSampleSize(QSizeF itemSize);

// A geometry of QSGGeometry::defaultAttributes_ColoredPoint2D() with 16-bit
// indices, triangles, made for or refilled from samples.
QSGGeometry* newBackdropMesh(const QImage& samples, QSizeF itemSize);
void fillBackdropMesh(QSGGeometry& mesh, const QImage& samples, QSizeF itemSize);

} // namespace orvane::app::ui
