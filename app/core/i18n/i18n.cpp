/*
 * Holds the current language's texts and switches them. The constructor and setLocale() both go
 * through apply(), which loads the table, raises the revision and sets Qt's defaults; only
 * setLocale() also stores the choice and emits localeChanged().
 */
#include "i18n.h"

#include "core/providers/app_lifetime.h"

#include <QGuiApplication>
#include <QLocale>

namespace orvane::app {
namespace {

const QString kLocaleKey = QStringLiteral("locale");

bool isSupported(const QString& locale) {
    return locale == QLatin1String("en") || locale == QLatin1String("fa");
}

} // namespace

QString firstRunLanguage(const QLocale& system) {
    return system.language() == QLocale::Persian ? QStringLiteral("fa") : QStringLiteral("en");
}

// A missing or unsupported stored value falls back to the system's language without being
// overwritten, so later runs keep following the system until setLocale() stores a choice.
I18n::I18n(QObject* parent) : QObject(parent) {
    const QString stored = m_store.value(kLocaleKey).toString();
    apply(isSupported(stored) ? stored : firstRunLanguage(QLocale::system()));
}

I18n& I18n::instance() {
    static I18n* languages = keepForRun(new I18n(nullptr));
    return *languages;
}

I18n* I18n::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

// The direction mark is added here and not in Translations, so callers that use texts() directly
// get the text without it.
QString I18n::tr(const QString& key, const QVariantMap& params) const {
    const QString text = m_texts.tr(key, params);
    return isRtl() ? rightToLeftLine(text) : text;
}

QString I18n::trPlatform(const QString& key, const QVariantMap& params) const {
    const QString text = m_texts.trPlatform(key, params);
    return isRtl() ? rightToLeftLine(text) : text;
}

Qt::LayoutDirection I18n::layoutDirection() const {
    return isRtl() ? Qt::RightToLeft : Qt::LeftToRight;
}

void I18n::setLocale(const QString& locale) {
    if (!isSupported(locale) || locale == this->locale()) return;
    m_store.setValue(kLocaleKey, locale);
    apply(locale);
    // Emitted last, because bindings read the texts and the revision again in response.
    emit localeChanged();
}

void I18n::apply(const QString& locale) {
    m_texts = Translations::fromResource(locale);
    ++m_revision;
    // Qt's own controls (number input, text direction) follow the language too.
    QLocale::setDefault(QLocale(locale));
    // Must follow the loading of the table, from which layoutDirection() is derived. Without a
    // QGuiApplication this step is skipped.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(layoutDirection());
}

} // namespace orvane::app
