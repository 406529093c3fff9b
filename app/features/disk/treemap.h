#pragma once

// The map of one folder: its children as squarified tiles, painted here in
// C++ (rounded, with a two-stop gradient and an outline; the current tile
// stronger; labels only where they fit, always left to right).
//
// Painted with QPainter into the item's own image rather than built from
// scene-graph nodes: the software renderer draws no custom geometry or
// gradient materials, and C++ has no public text node before Qt 6.7, while
// a painted item looks the same on every renderer. It stays cheap because
// the tiles and their cut labels are worked out only when the node, the size
// or the language changes; a hover change repaints just the two tiles whose
// look changed.
//
// The current tile is the hovered one, or the one the arrow keys moved to;
// the hover card (QML) follows `current` and `cardPosition`. Tiles take
// the palette by place, or, when the model asks, the colour of the kind
// that holds most of their bytes (the other node keeps its own). Enter or a click
// opens it, Space or a Ctrl+click chooses it for deletion, Delete asks to
// delete what is chosen, Backspace or Alt+Left asks for the level above, a
// right click, the Menu key or Shift+F10 asks for its menu. Chosen tiles are
// outlined in accent, tiles that failed to go in danger. Children are named
// by their index in the shown node's `children`.
//
// Contract: GUI thread only. `model` gives the node; a new shown node clears
// the current tile.

#include "core/native/disk_node.h"
#include "disk_page_model.h"
#include "treemap_layout.h"

#include <QtQml/qqmlregistration.h>

#include <QFont>
#include <QQuickPaintedItem>
#include <QStaticText>

namespace orvane::app {

class Treemap : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(orvane::app::DiskPageModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int current READ current NOTIFY currentChanged)
    Q_PROPERTY(QColor currentColor READ currentColor NOTIFY currentChanged)
    Q_PROPERTY(QPointF cardPosition READ cardPosition NOTIFY currentChanged)
    // One entry per tile in placement order: child, x, y, width, height,
    // labelled (whether its label is drawn), color.
    Q_PROPERTY(QVariantList tiles READ tileList NOTIFY tilesChanged)

  public:
    explicit Treemap(QQuickItem* parent = nullptr);

    DiskPageModel* model() const { return m_model; }
    void setModel(DiskPageModel* model);
    int current() const;
    QColor currentColor() const;
    QPointF cardPosition() const;
    QVariantList tileList() const;

    // Shows `node`, a node of `tree`, directly (the model does this itself).
    void show(std::shared_ptr<const DiskNode> tree, const DiskNode* node);
    // Makes tile `tile` (placement order) current, as the pointer would at `at`.
    void setCurrentTile(int tile, QPointF at);
    const std::vector<disk::TreemapTile>& tiles() const { return m_tiles; }

    void paint(QPainter* painter) override;

  signals:
    void modelChanged();
    void currentChanged();
    void tilesChanged();
    void openRequested(int child);
    void toggleRequested(int child);
    void deleteRequested();
    // The tile's menu, at `at` in the item's coordinates.
    void menuRequested(int child, QPointF at);
    void upRequested();

  protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    struct Label {
        QStaticText name;
        QStaticText size;
        bool shown = false;
    };

    void relayout();
    void paintTile(QPainter& painter, size_t tile) const;
    void repaintTile(int tile);
    int childOf(int tile) const;

    DiskPageModel* m_model = nullptr;
    std::shared_ptr<const DiskNode> m_tree;
    const DiskNode* m_node = nullptr;
    std::vector<disk::TreemapTile> m_tiles;
    std::vector<Label> m_labels;
    QFont m_nameFont;
    QFont m_sizeFont;
    double m_nameHeight = 0;
    int m_current = -1; // placement order
    QPointF m_pointer;
};

} // namespace orvane::app
