#pragma once

// Every number, size, date and path the interface shows passes through these
// functions, so figures read the same on every screen. They hold no state; the
// texts tell them the language (Persian digits in Persian) and give the unit
// words.

#include "core/i18n/translations.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvane::app {

// ASCII digits become Extended Arabic-Indic digits (U+06F0..U+06F9) in Persian.
QString localizeDigits(const Translations& texts, const QString& text);

// A program's version. One made of digits and dots only ("115.6.0") takes the
// language's digits; any other ("115.6.0esr-1~deb12u1") is a name more than a
// number and stays as it is, isolated left to right in Persian so that a
// right-to-left line keeps its order.
QString localizeVersion(const Translations& texts, const QString& version);

// What stands between the parts of a line ("9.0 GB · 12%"): " · " in English,
// the Persian comma "، " in Persian, where a middle dot beside Persian digits
// reads as a zero ("· ۷۲۴" as ۷۲۴۰).
QString listSeparator(const Translations& texts);

// A name, two spaces and a figure ("Videos  33.3 GB") on one line that reads
// in the language's direction whatever the name's script: the name is
// isolated in its own direction, so it stays beside what precedes the line
// (an icon at its start) and the figure keeps the language's order.
QString nameThenFigure(const Translations& texts, const QString& name, const QString& figure);

// Decimal units (powers of 1000); one decimal below 100 of a unit above bytes.
// A negative count is shown without its sign.
QString fmtBytes(const Translations& texts, qint64 bytes);

// Whole percent, halves away from zero; "٪" in Persian, "%" otherwise.
QString fmtPercent(const Translations& texts, double fraction);

// Thousands separated by ",".
QString fmtCount(const Translations& texts, qint64 count);

// "" below 1; today, yesterday or n days ago up to 29 days; else yyyy/MM/dd.
QString fmtDate(const Translations& texts, qint64 seconds,
                const QDateTime& now = QDateTime::currentDateTime());

// A span of whole days: "7 days", "1 day", "0 days"; "۷ روز" in Persian.
QString fmtDays(const Translations& texts, qint64 days);

// The whole number in a text typed by the user, in ASCII, Persian or
// Arabic-Indic digits; what is not a digit is skipped, so "۱۲ روز" reads 12.
// Nullopt without a digit. A number too long to be meant saturates at
// kMostParsedCount rather than wrapping around.
inline constexpr qint64 kMostParsedCount = 999'999'999'999;
std::optional<qint64> parseCount(const QString& text);

// Hours and minutes within the first day, days and hours after.
QString fmtUptime(const Translations& texts, qint64 seconds);

// The path, or "…" and its last maximum - 1 characters when it is longer.
QString shortPath(const QString& path, int maximum);

// The hint about administrator (on Linux, root) rights.
QString platformPermissionHint(const Translations& texts);

} // namespace orvane::app
