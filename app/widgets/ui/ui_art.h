#pragma once

// QML's way to the drawn art of the "orvaneui" image provider: the addresses
// of icons, glows and shadows, and the geometry a shadow nine-patch needs.
//
// Contract: the QML singleton UiArt, one per engine; creating it gives its
// engine the "orvaneui" image provider, so every address it hands out can be
// loaded. Stateless otherwise. Colours may be given as colour values or
// colour texts.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QUrl>
#include <QVariantList>

class QQmlEngine;
class QJSEngine;

namespace orvane::app::ui {

class UiArt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    // The only way to make one: QML prefers a public default constructor
    // over this factory, and the factory is what installs the provider.
    static UiArt* create(QQmlEngine* engine, QJSEngine*);

    // One colour tints the icon; several paint it with a gradient.
    Q_INVOKABLE QUrl iconSource(const QString& name, const QVariantList& colors) const;
    // Icons that point along (or, as Undo, against) the reading direction
    // turn over in Persian.
    Q_INVOKABLE bool mirrorsInRtl(const QString& name) const;

    Q_INVOKABLE QUrl glowSource(double radius, double sigma, const QVariant& color) const;
    // A shadow is drawn from one stretchable nine-patch when its box is large
    // enough, else from an image made for the box's size.
    Q_INVOKABLE bool fitsShadowPatch(double width, double height, double cornerRadius,
                                     double sigma) const;
    Q_INVOKABLE QUrl shadowPatchSource(double cornerRadius, double sigma,
                                       const QVariant& color) const;
    Q_INVOKABLE int shadowPatchBorder(double cornerRadius, double sigma) const;
    Q_INVOKABLE QUrl boxShadowSource(double width, double height, double cornerRadius, double sigma,
                                     const QVariant& color) const;
    Q_INVOKABLE int blurReach(double sigma) const;
    Q_INVOKABLE double sigmaForBlurRadius(double blurRadius) const;

  private:
    UiArt() = default;
};

} // namespace orvane::app::ui
