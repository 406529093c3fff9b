/*
 * Turns figures, dates and paths into display text, and typed text back into a number. Rounding,
 * padding and grouping are done on ASCII digits, and localizeDigits() swaps the digits afterwards,
 * so the arithmetic never meets Persian ones. Unit words and phrases come from the Translations
 * passed in, which also decide the language.
 */
#include "format.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace orvane::app {
namespace {

struct Unit {
    double threshold;
    const char* key;
};

// Must stay ordered from largest to smallest: fmtBytes() takes the first threshold the size
// reaches, so in rising order every size from 1000 up would be shown in the smallest unit.
constexpr Unit kUnits[] = {
    {1e12, "common.tb"}, {1e9, "common.gb"}, {1e6, "common.mb"}, {1e3, "common.kb"}};

QString localNumber(const Translations& texts, qint64 value) {
    return localizeDigits(texts, QString::number(value));
}

} // namespace

// Shifts each ASCII digit by its distance from '0': '7' becomes U+06F0 + 7 = U+06F7. Other
// characters pass through, so separators, dots and minus signs may already be in the text.
QString localizeDigits(const Translations& texts, const QString& text) {
    if (!texts.isPersian()) return text;
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'0' && c <= u'9') c = QChar(char16_t(0x06F0 + (c.unicode() - u'0')));
    }
    return out;
}

QString localizeVersion(const Translations& texts, const QString& version) {
    static const QRegularExpression plainNumber(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    if (plainNumber.match(version).hasMatch()) return localizeDigits(texts, version);
    // An empty version stays empty instead of becoming a pair of invisible isolate marks.
    if (!texts.isPersian() || version.isEmpty()) return version;
    return QChar(0x2066) + version + QChar(0x2069); // left-to-right isolate
}

QString listSeparator(const Translations& texts) {
    return texts.isPersian() ? QStringLiteral("\u060C ") : QStringLiteral(" \u00B7 ");
}

QString nameThenFigure(const Translations& texts, const QString& name, const QString& figure) {
    // A mark of the language's direction first, then the name in a
    // first-strong isolate: "/home/sara" and "Videos" keep their own order
    // without turning a Persian line left to right.
    const QChar lineDirection = texts.isPersian() ? QChar(0x200F) : QChar(0x200E);
    // The closing U+2069 must come before the figure, or the figure would be laid out in the
    // name's direction.
    return QString(lineDirection) + QChar(0x2068) + name + QChar(0x2069) + QStringLiteral("  ") +
           figure;
}

// Picks the unit by size, then scales: 1,500,000 passes over 1e12 and 1e9, stops at 1e6 and gives
// 1.5 with one decimal; 150,000,000 gives 150 with none. Below 1000 no unit matches, and the plain
// byte count remains.
QString fmtBytes(const Translations& texts, qint64 bytes) {
    // Converted to double before the sign is dropped, because the lowest qint64 has no positive
    // counterpart in that type.
    const double magnitude = std::fabs(double(bytes));
    QString unit = QStringLiteral("common.b");
    double value = magnitude;
    int decimals = 0;
    for (const Unit& candidate : kUnits) {
        if (magnitude < candidate.threshold) continue;
        unit = QLatin1String(candidate.key);
        value = magnitude / candidate.threshold;
        decimals = value < 100 ? 1 : 0;
        break;
    }
    return localizeDigits(texts, QString::number(value, 'f', decimals)) + u' ' + texts.tr(unit);
}

QString fmtPercent(const Translations& texts, double fraction) {
    // 0.125 becomes 12.5 and is shown as 13. An infinite fraction also ends as 0, since converting
    // it to an integer would be undefined.
    const double percent = fraction * 100;
    // A fraction that is not a number (0 / 0 upstream) shows as 0, never as garbage.
    const qint64 whole = std::isfinite(percent) ? qint64(std::round(percent)) : 0;
    return localNumber(texts, whole) + (texts.isPersian() ? u'\u066A' : u'%');
}

QString fmtCount(const Translations& texts, qint64 count) {
    QString digits = QString::number(count);
    // Keeps a comma from landing right after a minus sign: in "-123" the first position tried is
    // 1, which is not above 1, so nothing is inserted. Working from the right leaves the positions
    // still to come unshifted: "1234567" becomes "1234,567", then "1,234,567".
    const qsizetype firstDigit = count < 0 ? 1 : 0;
    for (qsizetype at = digits.size() - 3; at > firstDigit; at -= 3)
        digits.insert(at, u',');
    return localizeDigits(texts, digits);
}

QString fmtDate(const Translations& texts, qint64 seconds, const QDateTime& now) {
    if (seconds < 1) return {};
    const QDateTime then = QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
    // Days are counted between local midnights, not as spans of 24 hours: a file from 23:50 seen
    // at 00:10 is from yesterday. A 23-hour day gives 0.96, which rounds to 1.
    const QDateTime thenMidnight(then.date(), QTime(0, 0));
    const QDateTime nowMidnight(now.toLocalTime().date(), QTime(0, 0));
    // Rounding the hours absorbs days of 23 or 25 hours.
    const auto days = qint64(std::round(double(thenMidnight.secsTo(nowMidnight)) / 3600.0 / 24.0));
    // A time in the future gives zero or negative days and so also reads as today.
    if (days < 1) return texts.tr(QStringLiteral("common.today"));
    if (days == 1) return texts.tr(QStringLiteral("common.yesterday"));
    if (days < 30)
        return texts.tr(QStringLiteral("common.daysAgo"), {{"count", localNumber(texts, days)}});
    const QDate date = then.date();
    return localizeDigits(texts, QStringLiteral("%1/%2/%3")
                                     .arg(date.year())
                                     .arg(date.month(), 2, 10, QLatin1Char('0'))
                                     .arg(date.day(), 2, 10, QLatin1Char('0')));
}

QString fmtDays(const Translations& texts, qint64 days) {
    return texts.tr(QStringLiteral("common.dayCount"), {{"count", localNumber(texts, days)}});
}

std::optional<qint64> parseCount(const QString& text) {
    // Stays empty until the first digit, which keeps "no number typed" apart from a typed 0.
    std::optional<qint64> count;
    for (const QChar c : text) {
        const int digit = c.digitValue();
        if (digit < 0) continue;
        // Capping at each step, not at the end, keeps the next multiplication by ten far inside
        // the range of qint64.
        count = std::min(count.value_or(0) * 10 + digit, kMostParsedCount);
    }
    return count;
}

// Rounds down and shows two units at most: 3,661 seconds give 1 hour and 1 minute, while 90,061
// seconds give 1 day and 1 hour, with the minute dropped.
QString fmtUptime(const Translations& texts, qint64 seconds) {
    const qint64 days = seconds / 86400;
    const qint64 hours = (seconds % 86400) / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    if (days == 0)
        return texts.tr(QStringLiteral("dashboard.hours"),
                        {{"h", localNumber(texts, hours)}, {"m", localNumber(texts, minutes)}});
    return texts.tr(QStringLiteral("dashboard.days"),
                    {{"d", localNumber(texts, days)}, {"h", localNumber(texts, hours)}});
}

QString shortPath(const QString& path, int maximum) {
    if (path.size() <= maximum) return path;
    // Keeps the end of the path, where the file name stands. With a maximum of 10, a longer path
    // becomes the ellipsis and its last 9 characters, so the result is exactly 10 long.
    return u'\u2026' + path.right(maximum - 1);
}

QString platformPermissionHint(const Translations& texts) {
    return texts.trPlatform(QStringLiteral("common.adminHint"));
}

} // namespace orvane::app
