/*
 * Lays out a folder's children as tiles, paints them and turns pointer and key input into signals
 * that name a child by its index. A node comes in through show, relayout builds the tiles and
 * their labels from it, and painting, hit tests and arrow keys then read those. Hovering and arrow
 * keys both end in setCurrentTile, which marks the tile and moves the card. Opening, choosing and
 * deleting are only asked for by signal; their results come back through the model's own signals.
 * The current tile is an index into the tiles, so a new node or size resets it before the layout
 * is rebuilt.
 */
#include "treemap.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/theme/app_fonts.h"
#include "core/theme/contrast.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/theme.h"
#include "disk_rules.h"
#include "treemap_rules.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace orvane::app {
namespace {

QFont labelFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(appFontFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// One line of a label, laid out from the tile's left edge over its own
// width in either language. A name reads left to right (".cache", not
// "cache."); a size keeps its language's order, so a Persian figure stays
// before its unit. (Without a width, a right-to-left line would be laid out
// leftwards of its origin, out of the tile.)
QStaticText staticLabel(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    QStaticText label(text);
    label.setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    label.setTextOption(option);
    // Measured with the same option the label is laid out with, then rounded up with one pixel to
    // spare, so that rounding can't make the line too narrow for its text: 40.2 becomes 42.
    label.setTextWidth(std::ceil(QFontMetricsF(font).horizontalAdvance(text, option)) + 1);
    // Does the layout work now for this font, so that drawing with the same font doesn't have to.
    label.prepare(QTransform(), font);
    return label;
}

QColor withAlpha(QRgb rgb, double alpha) {
    QColor color = QColor::fromRgba(rgb);
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

Treemap::Treemap(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setAcceptHoverEvents(true);
    // Buttons not listed here bring no press or release to the item.
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // Keys arrive only while the item has the focus, so Tab has to be able to reach it.
    setActiveFocusOnTab(true);
    connect(&I18n::instance(), &I18n::localeChanged, this, &Treemap::relayout);
}

void Treemap::setModel(DiskPageModel* model) {
    if (model == m_model) return;
    // Drops every connection from the old model to this item, or its signals would go on changing
    // the map beside those of the new one.
    if (m_model) disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &DiskPageModel::shownChanged, this,
                [this] { show(m_model->tree(), m_model->shownNode()); });
        // The chosen and failed marks.
        connect(m_model, &DiskPageModel::changed, this, [this] { update(); });
        // Colours are stored in the tiles, so a plain repaint would show the old ones.
        connect(m_model, &DiskPageModel::colouringChanged, this, &Treemap::relayout);
        // The model names a child, while tiles are ordered by size, hence the search. A child
        // without a tile, such as one of size 0, changes nothing.
        connect(m_model, &DiskPageModel::highlightRequested, this, [this](int child) {
            for (size_t i = 0; i < m_tiles.size(); ++i)
                if (m_tiles[i].item == child)
                    setCurrentTile(static_cast<int>(i), m_tiles[i].rect.center());
        });
        // The signals tell only of later changes, so what the model shows already is taken here.
        show(m_model->tree(), m_model->shownNode());
    }
    emit modelChanged();
}

void Treemap::show(std::shared_ptr<const DiskNode> tree, const DiskNode* node) {
    // Holding the tree keeps the node alive: m_node is a bare pointer into it.
    m_tree = std::move(tree);
    m_node = node;
    // Cleared before the layout, since the old index would point at an unrelated tile, or past the
    // end, by the time tilesChanged is emitted.
    m_current = -1;
    relayout();
    emit currentChanged();
}

// Turns a place in the tiles into an index into the node's children. With children of sizes 10, 50
// and 30, tile 0 is child 1. Any place outside the tiles, -1 included, gives -1.
int Treemap::childOf(int tile) const {
    return tile < 0 || tile >= static_cast<int>(m_tiles.size())
               ? -1
               : m_tiles[static_cast<size_t>(tile)].item;
}

int Treemap::current() const {
    return childOf(m_current);
}

QColor Treemap::currentColor() const {
    return m_current < 0 ? QColor() : QColor::fromRgba(m_tiles[size_t(m_current)].color);
}

// Works from the last point given to setCurrentTile: the pointer's while hovering, the tile's
// centre after an arrow key.
QPointF Treemap::cardPosition() const {
    return disk::hoverCardPosition(m_pointer, size());
}

QVariantList Treemap::tileList() const {
    QVariantList list;
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        const QRectF& rect = m_tiles[i].rect;
        list.append(QVariantMap{{QStringLiteral("child"), m_tiles[i].item},
                                {QStringLiteral("x"), rect.x()},
                                {QStringLiteral("y"), rect.y()},
                                {QStringLiteral("width"), rect.width()},
                                {QStringLiteral("height"), rect.height()},
                                {QStringLiteral("labelled"), m_labels[i].shown},
                                {QStringLiteral("color"), QColor::fromRgba(m_tiles[i].color)}});
    }
    return list;
}

// The tiles and their cut labels, for the node, the size and the language.
void Treemap::relayout() {
    // Both lists are rebuilt together and must stay the same length, because painting and tileList
    // read them with one index. A language or colouring change comes here without clearing the
    // current tile, which stays right as the node and size, and so the order, are the same.
    m_tiles.clear();
    m_labels.clear();
    if (m_node) {
        std::vector<disk::TreemapItem> items;
        items.reserve(m_node->children().size());
        // Pushed in the children's order without skipping any, so that a tile's item is also its
        // index among the children.
        for (const DiskNode& child : m_node->children())
            items.push_back({child.size, child.isOther});
        m_tiles = disk::layoutTreemap(items, size());
        if (m_model && m_model->byKind())
            for (disk::TreemapTile& tile : m_tiles) {
                const auto kind = disk::mainKind(m_node->children()[size_t(tile.item)]);
                // Without a main kind the tile keeps the colour from the layout. This is how the
                // other node stays slate.
                if (kind) tile.color = disk::kindColor(*kind);
            }
    }
    const QFont nameFont = labelFont(13, true); // 12.5: whole pixels only
    const QFont sizeFont = labelFont(11, false);
    const QFontMetricsF nameMetrics(nameFont);
    const QFontMetricsF sizeMetrics(sizeFont);
    const Translations& texts = I18n::instance().texts();
    const QString otherName = I18n::instance().tr(QStringLiteral("disk.other"));
    for (const disk::TreemapTile& tile : m_tiles) {
        Label label;
        const QRectF inset = disk::insetTile(tile.rect);
        // The check is for both lines together: a tile with room for the name alone gets no label.
        if (disk::labelFits(inset, nameMetrics.height() + sizeMetrics.height())) {
            const DiskNode& child = m_node->children()[size_t(tile.item)];
            const double width = disk::labelWidth(inset);
            const QString name = child.isOther ? otherName : child.name;
            label.name = staticLabel(nameMetrics.elidedText(name, Qt::ElideRight, width), nameFont,
                                     Qt::LeftToRight);
            label.size = staticLabel(
                sizeMetrics.elidedText(fmtBytes(texts, child.size), Qt::ElideRight, width),
                sizeFont, texts.isPersian() ? Qt::RightToLeft : Qt::LeftToRight);
            label.shown = true;
        }
        // Pushed even when there is no text to show, to keep the labels in step with the tiles.
        m_labels.push_back(std::move(label));
    }
    // Painting has to use the very fonts the labels were measured and prepared with.
    m_nameFont = nameFont;
    m_sizeFont = sizeFont;
    m_nameHeight = nameMetrics.height();
    update();
    emit tilesChanged();
}

void Treemap::paint(QPainter* painter) {
    const bool clipped = painter->hasClipping();
    // Only tiles that touch the clipped area are painted, which keeps a hover change cheap.
    // Without clipping there is no area to test, so every tile is painted.
    const QRectF dirty = clipped ? painter->clipBoundingRect() : QRectF();
    for (size_t i = 0; i < m_tiles.size(); ++i)
        if (!clipped || dirty.intersects(m_tiles[i].rect)) paintTile(*painter, i);
}

void Treemap::paintTile(QPainter& painter, size_t tile) const {
    const QRectF inset = disk::insetTile(m_tiles[tile].rect);
    // A tile of 3 pixels or less in width or height has nothing left after the inset and is not
    // drawn, though hit tests still find it.
    if (inset.isNull()) return;
    const bool current = static_cast<int>(tile) == m_current;
    const QRgb color = m_tiles[tile].color;
    QLinearGradient fill(inset.topLeft(), inset.bottomRight());
    // The label's ink is chosen below against these same alphas, so change both together, or the
    // contrast is worked out for a colour that isn't drawn.
    fill.setColorAt(0, withAlpha(color, current ? 0.95 : 0.78));
    fill.setColorAt(1, withAlpha(color, current ? 0.75 : 0.5));
    painter.setBrush(fill);
    painter.setPen(QPen(withAlpha(0xFFFFFFFF, current ? 0.8 : 0.18), current ? 1.6 : 0.8));
    painter.drawRoundedRect(inset, 6, 6);
    const int child = m_tiles[tile].item;
    const bool failed = m_model && m_model->failed(child);
    // One mark at most: failed goes before chosen, and the kept edge is drawn only when neither
    // applies.
    if (failed || (m_model && m_model->isSelected(child))) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor::fromRgba(failed ? fixed::danger : fixed::accent), 3));
        // Moved in by 1.5, half the pen's width, so the stroke stays within the drawn edge.
        painter.drawRoundedRect(inset.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    } else if (m_model && m_model->isKept(child)) {
        // Kept tiles take their space all the same: a dashed edge says no
        // deletion will take them.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withAlpha(0xFFFFFFFF, 0.85), 2, Qt::DashLine));
        painter.drawRoundedRect(inset.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
    }

    const Label& label = m_labels[tile];
    if (!label.shown) return;
    const QPointF origin = disk::labelOrigin(inset);
    // The label sits where the fill is strongest: white on the dark theme's
    // tiles, the ink on the light theme's paler ones.
    QColor ink = contrast::inkOrWhiteOn(contrast::composite(withAlpha(color, current ? 0.95 : 0.78),
                                                            Theme::instance()->vel().background));
    painter.setPen(ink);
    painter.setFont(m_nameFont);
    painter.drawStaticText(origin, label.name);
    ink.setAlphaF(0.85F);
    painter.setPen(ink);
    painter.setFont(m_sizeFont);
    // Static text is placed by its top left corner, not its baseline, so the name's height alone
    // gives the second line's place.
    painter.drawStaticText(origin + QPointF(0, m_nameHeight), label.size);
}

void Treemap::repaintTile(int tile) {
    // Takes -1 quietly, so setCurrentTile can pass both the old and the new tile without checking
    // whether there is one.
    if (tile < 0 || tile >= static_cast<int>(m_tiles.size())) return;
    // The outline is stroked across the drawn edge, so a little beyond it.
    update(m_tiles[size_t(tile)].rect.adjusted(-2, -2, 2, 2).toAlignedRect());
}

void Treemap::setCurrentTile(int tile, QPointF at) {
    // A move within the same tile still goes on to emit currentChanged, because the card follows
    // the pointer; only the repaints and the cursor are skipped.
    if (tile == m_current && at == m_pointer) return;
    m_pointer = at;
    if (tile != m_current) {
        // Asked for before m_current changes, so the old tile loses its highlight as the new one
        // gains it.
        repaintTile(m_current);
        m_current = tile;
        repaintTile(m_current);
        const bool opens = m_model && m_model->canOpen(childOf(tile));
        setCursor(opens ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    emit currentChanged();
}

void Treemap::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A move without a new size leaves the tiles valid, as their coordinates are relative to the
    // item.
    if (newGeometry.size() == oldGeometry.size()) return;
    m_current = -1;
    relayout();
    emit currentChanged();
}

void Treemap::hoverMoveEvent(QHoverEvent* event) {
    const QPointF at = event->position();
    setCurrentTile(disk::tileAt(m_tiles, at), at);
}

void Treemap::hoverLeaveEvent(QHoverEvent*) {
    // Keeps the last point, so the card's position doesn't jump as the current tile is cleared.
    setCurrentTile(-1, m_pointer);
}

void Treemap::mousePressEvent(QMouseEvent* event) {
    // The release is delivered only to an item that accepted the press.
    event->accept();
}

void Treemap::mouseReleaseEvent(QMouseEvent* event) {
    // The tile is the one under the pointer at release, and a release outside all tiles does
    // nothing.
    const int child = childOf(disk::tileAt(m_tiles, event->position()));
    if (child < 0) return;
    // Tested before Ctrl, so Ctrl with the right button still asks for the menu.
    if (event->button() == Qt::RightButton)
        emit menuRequested(child, event->position());
    else if (event->modifiers() & Qt::ControlModifier)
        emit toggleRequested(child);
    else
        emit openRequested(child);
}

void Treemap::keyPressEvent(QKeyEvent* event) {
    const auto move = [this](disk::Direction direction) {
        // With no current tile this gives tile 0, the largest, so the first arrow key starts
        // there. At the map's edge it gives the same tile back; -1 comes only from an empty map.
        const int next = disk::neighbourTile(m_tiles, m_current, direction);
        if (next >= 0) setCurrentTile(next, m_tiles[size_t(next)].rect.center());
    };
    // Arrows and Enter on the keypad carry this modifier and should count as plain keys.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool up =
        key == Qt::Key_Backspace || (key == Qt::Key_Left && modifiers == Qt::AltModifier);
    const bool plain =
        modifiers == Qt::NoModifier || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
    // Other combinations are left unaccepted, so that they can travel on to the parent items. Keys
    // that need a current tile do the same further down when there is none.
    if (!up && !plain) return event->ignore();
    if (up)
        emit upRequested();
    else if (key == Qt::Key_Left)
        move(disk::Direction::Left);
    else if (key == Qt::Key_Right)
        move(disk::Direction::Right);
    else if (key == Qt::Key_Up)
        move(disk::Direction::Up);
    else if (key == Qt::Key_Down)
        move(disk::Direction::Down);
    else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current() >= 0)
        emit openRequested(current());
    else if (key == Qt::Key_Space && current() >= 0)
        emit toggleRequested(current());
    else if (key == Qt::Key_Delete)
        emit deleteRequested();
    else if ((key == Qt::Key_Menu || key == Qt::Key_F10) && current() >= 0) // F10 only with Shift
        emit menuRequested(current(), m_tiles[size_t(m_current)].rect.center());
    else
        return event->ignore();
    event->accept();
}

} // namespace orvane::app
