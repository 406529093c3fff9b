#include "ui_art.h"

#include "art_provider.h"
#include "soft_art.h"

#include <QColor>
#include <QQmlEngine>
#include <QStringList>

namespace orvane::app::ui {
namespace {

QString hex(const QVariant& value) {
    const QColor color = value.value<QColor>();
    // The digits are alpha, red, green, blue. Conversion to base 16 drops leading zeros, so a
    // fully transparent 19d3a2 would come out six digits long; the padding makes it "0019d3a2".
    return QString::number(color.rgba(), 16).rightJustified(8, QLatin1Char('0'));
}

// Sizes become part of an address; two decimals keep the cache small.
QString number(double value) {
    return QString::number(value, 'f', 2);
}

QUrl artUrl(const QStringList& parts) {
    return QUrl(QStringLiteral("image://%1/%2")
                    .arg(QLatin1String(artProviderId), parts.join(QLatin1Char('/'))));
}

} // namespace

UiArt* UiArt::create(QQmlEngine* engine, QJSEngine*) {
    const QString id = QString::fromLatin1(artProviderId);
    // The plugin's initializeEngine makes the same check, so whichever runs first installs the
    // provider. The engine owns it from then on.
    if (!engine->imageProvider(id)) engine->addImageProvider(id, new ArtProvider);
    return new UiArt;
}

QUrl UiArt::iconSource(const QString& name, const QVariantList& colors) const {
    QStringList codes;
    for (const QVariant& color : colors)
        codes.append(hex(color));
    // Commas keep all the colours within one part of the address, however many there are.
    return artUrl({QStringLiteral("icon"), name, codes.join(QLatin1Char(','))});
}

bool UiArt::mirrorsInRtl(const QString& name) const {
    // Arrows that point along the reading direction; Undo turns back against it.
    return name == QLatin1String("chevron_right") || name == QLatin1String("arrow_forward") ||
           name == QLatin1String("undo");
}

QUrl UiArt::glowSource(double radius, double sigma, const QVariant& color) const {
    return artUrl({QStringLiteral("glow"), number(radius), number(sigma), hex(color)});
}

bool UiArt::fitsShadowPatch(double width, double height, double cornerRadius, double sigma) const {
    // The qualifier is needed: the method's own name hides the free function.
    return ui::fitsShadowPatch(QSizeF(width, height), cornerRadius, sigma);
}

QUrl UiArt::shadowPatchSource(double cornerRadius, double sigma, const QVariant& color) const {
    return artUrl({QStringLiteral("shadow"), number(cornerRadius), number(sigma), hex(color)});
}

int UiArt::shadowPatchBorder(double cornerRadius, double sigma) const {
    return ui::shadowPatchBorder(cornerRadius, sigma);
}

QUrl UiArt::boxShadowSource(double width, double height, double cornerRadius, double sigma,
                            const QVariant& color) const {
    return artUrl({QStringLiteral("shadowbox"), number(width), number(height), number(cornerRadius),
                   number(sigma), hex(color)});
}

int UiArt::blurReach(double sigma) const {
    return ui::blurReach(sigma);
}

double UiArt::sigmaForBlurRadius(double blurRadius) const {
    return ui::sigmaForBlurRadius(blurRadius);
}

} // namespace orvane::app::ui
