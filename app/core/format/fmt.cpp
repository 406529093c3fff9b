/*
 * Forwards formatting calls from QML to the free functions in format.h, passing the texts that
 * I18n holds at that moment. No result is kept, so a call made after a change of language answers
 * in the new one.
 */
#include "fmt.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/providers/app_lifetime.h"

namespace orvane::app {

Fmt::Fmt(const I18n& languages, QObject* parent) : QObject(parent), m_languages(languages) {}

// The static is set on the first call, and later calls get the same object; both engine arguments
// are ignored.
Fmt* Fmt::create(QQmlEngine*, QJSEngine*) {
    static Fmt* fmt = keepForRun(new Fmt(I18n::instance()));
    return fmt;
}

// The app:: prefix is needed: inside the class the plain name finds this member first, which hides
// the free function.
QString Fmt::fmtBytes(qint64 bytes) const {
    return app::fmtBytes(m_languages.texts(), bytes);
}

QString Fmt::fmtPercent(double fraction) const {
    return app::fmtPercent(m_languages.texts(), fraction);
}

QString Fmt::fmtCount(qint64 count) const {
    return app::fmtCount(m_languages.texts(), count);
}

QString Fmt::fmtDate(qint64 seconds) const {
    return app::fmtDate(m_languages.texts(), seconds);
}

QString Fmt::fmtUptime(qint64 seconds) const {
    return app::fmtUptime(m_languages.texts(), seconds);
}

QString Fmt::localizeDigits(const QString& text) const {
    return app::localizeDigits(m_languages.texts(), text);
}

QString Fmt::localizeVersion(const QString& version) const {
    return app::localizeVersion(m_languages.texts(), version);
}

QString Fmt::listSeparator() const {
    return app::listSeparator(m_languages.texts());
}

// Takes no texts, because cutting a path does not depend on the language.
QString Fmt::shortPath(const QString& path, int maximum) const {
    return app::shortPath(path, maximum);
}

QString Fmt::platformPermissionHint() const {
    return app::platformPermissionHint(m_languages.texts());
}

} // namespace orvane::app
