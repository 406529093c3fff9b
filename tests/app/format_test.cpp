/*
 * Checks how sizes, counts, dates, versions and paths become display text in English and Persian.
 * Most tests are tables: Qt runs the function ending in _data first, then the test once per row,
 * where QFETCH reads the columns by name. Expected texts are either written out or built from the
 * same translations the formatter receives, so those rows test the chosen key and figures and not
 * the wording.
 */
#include "core/format/format.h"

#include <QTest>

using namespace orvane::app;

namespace {

// Each table is loaded once, on the first call, and lives until the program ends, so the returned
// reference stays valid. Any language other than "fa" gives English, so a mistyped language in a
// row would test English without complaint.
const Translations& texts(const QString& language) {
    static const Translations en = Translations::fromResource(QStringLiteral("en"));
    static const Translations fa = Translations::fromResource(QStringLiteral("fa"));
    return language == QLatin1String("fa") ? fa : en;
}

} // namespace

class FormatTest : public QObject {
    Q_OBJECT

  private slots:
    void bytes_data();
    void bytes();
    void percent_data();
    void percent();
    void count_data();
    void count();
    void days_data();
    void days();
    void typedCounts_data();
    void typedCounts();
    void date_data();
    void date();
    void uptime_data();
    void uptime();
    void shortPathCuts_data();
    void shortPathCuts();
    void digitsStayInEnglishAndChangeInPersian();
    void versions_data();
    void versions();
    void separators_data();
    void separators();
    void nameThenFigureReadsInTheLanguagesDirection_data();
    void nameThenFigureReadsInTheLanguagesDirection();
    void permissionHintIsThePlatformsOwn();
};

void FormatTest::bytes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("unitKey");
    const auto row = [](const char* name, const char* language, qint64 bytes, const QString& number,
                        const char* unit) {
        QTest::newRow(name) << QString::fromLatin1(language) << bytes << number
                            << QString::fromLatin1(unit);
    };
    row("zero", "en", 0, "0", "common.b");
    row("just below a kilobyte", "en", 999, "999", "common.b");
    // Units step by 1000, not 1024: with 1024 this would still read as 1000 bytes.
    row("one kilobyte", "en", 1000, "1.0", "common.kb");
    // 1536 / 1000 is 1.536, shown with one decimal.
    row("one and a half", "en", 1536, "1.5", "common.kb");
    row("no decimals from 100", "en", 250000, "250", "common.kb");
    row("exactly 100 of a unit", "en", 100000, "100", "common.kb");
    // 99.0 keeps its decimal; from 100 of a unit upwards the decimal goes.
    row("just below 100 of a unit", "en", 99000, "99.0", "common.kb");
    // 999999 is below a million, so kilobytes are chosen; 999.999 then rounds to 1000 and is not
    // moved up to 1.0 megabytes.
    row("unit chosen before rounding", "en", 999999, "1000", "common.kb");
    row("megabytes", "en", 1500000, "1.5", "common.mb");
    row("gigabytes", "en", 1500000000, "1.5", "common.gb");
    row("terabytes", "en", 2000000000000, "2.0", "common.tb");
    // The sign is dropped: 2048 / 1000 is 2.048, shown as 2.0.
    row("negative reads as its size", "en", -2048, "2.0", "common.kb");
    row("Persian digits, point kept", "fa", 1536, QStringLiteral("۱.۵"), "common.kb");
    row("Persian bytes", "fa", 42, QStringLiteral("۴۲"), "common.b");
}

void FormatTest::bytes() {
    QFETCH(QString, language);
    QFETCH(qint64, bytes);
    QFETCH(QString, number);
    QFETCH(QString, unitKey);
    const Translations& t = texts(language);
    // Without this, a unit text missing from the table could come out the same on both sides of
    // the comparison below and pass.
    QVERIFY(t.text(unitKey).has_value());
    QCOMPARE(fmtBytes(t, bytes), number + u' ' + t.tr(unitKey));
}

void FormatTest::percent_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("expected");
    QTest::newRow("half") << "en" << 0.5 << "50%";
    // 0.005 is 0.5 percent, and the half goes up to 1; 0.004 in the next row is 0.4 and goes down
    // to 0.
    QTest::newRow("half a percent rounds up") << "en" << 0.005 << "1%";
    QTest::newRow("below half a percent") << "en" << 0.004 << "0%";
    QTest::newRow("whole") << "en" << 1.0 << "100%";
    // Zero divided by zero in floating point gives this value, so an empty total must still show a
    // plain 0%.
    QTest::newRow("not a number") << "en" << qQNaN() << "0%";
    QTest::newRow("Persian") << "fa" << 0.42 << QStringLiteral("۴۲٪");
}

void FormatTest::percent() {
    QFETCH(QString, language);
    QFETCH(double, fraction);
    QFETCH(QString, expected);
    QCOMPARE(fmtPercent(texts(language), fraction), expected);
}

void FormatTest::count_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << "en" << qint64(0) << "0";
    QTest::newRow("three digits") << "en" << qint64(999) << "999";
    QTest::newRow("four digits") << "en" << qint64(1000) << "1,000";
    QTest::newRow("millions") << "en" << qint64(1234567) << "1,234,567";
    // The sign stays in front and takes no part in the grouping by three.
    QTest::newRow("negative") << "en" << qint64(-1234) << "-1,234";
    QTest::newRow("Persian keeps the commas")
        << "fa" << qint64(1234567) << QStringLiteral("۱,۲۳۴,۵۶۷");
}

void FormatTest::count() {
    QFETCH(QString, language);
    QFETCH(qint64, count);
    QFETCH(QString, expected);
    QCOMPARE(fmtCount(texts(language), count), expected);
}

void FormatTest::days_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<QString>("expected");
    // English uses the singular for exactly 1, so zero takes the plural. The Persian rows use the
    // same word for 1 and 7.
    QTest::newRow("none") << "en" << qint64(0) << "0 days";
    QTest::newRow("one") << "en" << qint64(1) << "1 day";
    QTest::newRow("several") << "en" << qint64(7) << "7 days";
    QTest::newRow("Persian") << "fa" << qint64(7) << QStringLiteral("۷ روز");
    QTest::newRow("Persian one") << "fa" << qint64(1) << QStringLiteral("۱ روز");
}

void FormatTest::days() {
    QFETCH(QString, language);
    QFETCH(qint64, days);
    QFETCH(QString, expected);
    QCOMPARE(fmtDays(texts(language), days), expected);
}

// What a user types into a day field, digits of either script, with the unit
// the field showed still around them.
void FormatTest::typedCounts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected"); // -1: no number
    QTest::newRow("plain") << "12" << qint64(12);
    QTest::newRow("with the unit") << "17 days" << qint64(17);
    QTest::newRow("Persian digits") << QStringLiteral("۱۲ روز") << qint64(12);
    // These digits are a different Unicode range from the Persian ones above, so a parser that
    // knew one range would miss the other.
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("٣٠") << qint64(30);
    QTest::newRow("mixed scripts") << QStringLiteral("1۲") << qint64(12);
    QTest::newRow("zero") << "0" << qint64(0);
    QTest::newRow("no digit") << "days" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
    // The number does not fit in 64 bits, so the result must stop at kMostParsedCount and not wrap
    // around.
    QTest::newRow("too long saturates") << "99999999999999999999999" << qint64(kMostParsedCount);
}

void FormatTest::typedCounts() {
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    // A missing number becomes -1, which keeps "no digit" apart from a typed 0.
    QCOMPARE(parseCount(text).value_or(-1), expected);
}

// A row fills either key, with count if the text needs one, or numeric, which is used when key is
// empty.
void FormatTest::date_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QDateTime>("then");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("numeric");
    // The current time is handed to the formatter, so the rows do not depend on the day the test
    // runs.
    const QDateTime now(QDate(2024, 4, 16), QTime(15, 0));
    // Three days earlier is 30 March at 12:00. Where the clock lost an hour on 31 March, only 71
    // hours lie between, and dividing by 24 would give 2 days instead of 3.
    const QDateTime afterDst(QDate(2024, 4, 2), QTime(12, 0));
    QTest::newRow("earlier today") << "en" << now.addSecs(-7200) << now << "common.today"
                                   << ""
                                   << "";
    // A time ahead of now, as a wrong clock can produce, reads as today and not as a negative
    // number of days.
    QTest::newRow("in the future") << "en" << now.addDays(3) << now << "common.today"
                                   << ""
                                   << "";
    // Only 15 hours and 1 minute before now, yet yesterday: calendar dates are compared, not
    // elapsed hours.
    QTest::newRow("late yesterday")
        << "en" << QDateTime(QDate(2024, 4, 15), QTime(23, 59)) << now << "common.yesterday"
        << ""
        << "";
    QTest::newRow("five days") << "en" << now.addDays(-5) << now << "common.daysAgo"
                               << "5"
                               << "";
    QTest::newRow("twenty-nine days") << "en" << now.addDays(-29) << now << "common.daysAgo"
                                      << "29"
                                      << "";
    // Across the 23-hour day of the switch to summer time (Europe/Berlin).
    QTest::newRow("across a short day")
        << "en" << afterDst.addDays(-3) << afterDst << "common.daysAgo"
        << "3"
        << "";
    QTest::newRow("Persian days") << "fa" << now.addDays(-5) << now << "common.daysAgo"
                                  << QStringLiteral("۵") << "";
    // Forty days back from 16 April is 7 March, far enough to switch from a day count to the
    // numeric date.
    QTest::newRow("forty days") << "en" << now.addDays(-40) << now << ""
                                << ""
                                << "2024/03/07";
    QTest::newRow("Persian date") << "fa" << now.addDays(-40) << now << ""
                                  << "" << QStringLiteral("۲۰۲۴/۰۳/۰۷");
}

void FormatTest::date() {
    QFETCH(QString, language);
    QFETCH(QDateTime, then);
    QFETCH(QDateTime, now);
    QFETCH(QString, key);
    QFETCH(QString, count);
    QFETCH(QString, numeric);
    const Translations& t = texts(language);
    const QString expected = key.isEmpty() ? numeric : t.tr(key, {{"count", count}});
    QCOMPARE(fmtDate(t, then.toSecsSinceEpoch(), now), expected);
}

void FormatTest::uptime_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariantMap>("params");
    // Seconds are dropped, not rounded: 59 of them give 0 minutes.
    QTest::newRow("under a minute")
        << "en" << qint64(59) << "dashboard.hours" << QVariantMap{{"h", "0"}, {"m", "0"}};
    // 3700 is 3600 + 100, so 1 hour and 1 minute, with 40 seconds left out.
    QTest::newRow("hour and minute")
        << "en" << qint64(3700) << "dashboard.hours" << QVariantMap{{"h", "1"}, {"m", "1"}};
    // 90000 is 86400 + 3600. From a full day on, the text has days and hours and no minutes.
    QTest::newRow("day and hour") << "en" << qint64(90000) << "dashboard.days"
                                  << QVariantMap{{"d", "1"}, {"h", "1"}};
    // The figures are already in Persian digits when they go into the translated text.
    QTest::newRow("Persian") << "fa" << qint64(3 * 86400 + 5 * 3600) << "dashboard.days"
                             << QVariantMap{{"d", QStringLiteral("۳")}, {"h", QStringLiteral("۵")}};
}

void FormatTest::uptime() {
    QFETCH(QString, language);
    QFETCH(qint64, seconds);
    QFETCH(QString, key);
    QFETCH(QVariantMap, params);
    const Translations& t = texts(language);
    QCOMPARE(fmtUptime(t, seconds), t.tr(key, params));
}

void FormatTest::shortPathCuts_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exactly the maximum") << "abcdefghij" << 10 << "abcdefghij";
    QTest::newRow("shorter") << "abc" << 10 << "abc";
    // The ellipsis counts towards the maximum: one character for it plus the last four make 5. The
    // end is kept because it holds the file's name.
    QTest::newRow("cut from the front") << "abcdefghij" << 5 << QStringLiteral("…ghij");
}

void FormatTest::shortPathCuts() {
    QFETCH(QString, path);
    QFETCH(int, maximum);
    QFETCH(QString, expected);
    QCOMPARE(shortPath(path, maximum), expected);
}

void FormatTest::digitsStayInEnglishAndChangeInPersian() {
    QCOMPARE(localizeDigits(texts("en"), "v1.20 (x9)"), "v1.20 (x9)");
    QCOMPARE(localizeDigits(texts("fa"), "v1.20 (x9)"), QStringLiteral("v۱.۲۰ (x۹)"));
}

void FormatTest::versions_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    // U+2066 and U+2069 open and close a left-to-right isolate, which keeps the parts of a mixed
    // version in order inside right-to-left Persian text.
    const QString ltr = QStringLiteral("\u2066%1\u2069");
    QTest::newRow("English number") << "en"
                                    << "115.6.0"
                                    << "115.6.0";
    QTest::newRow("English name") << "en"
                                  << "115.6.0esr-1~deb12u1"
                                  << "115.6.0esr-1~deb12u1";
    // Digits separated by single dots count as a plain number and get Persian digits without an
    // isolate.
    QTest::newRow("digits and dots") << "fa"
                                     << "115.6.0" << QStringLiteral("۱۱۵.۶.۰");
    QTest::newRow("one number") << "fa"
                                << "3" << QStringLiteral("۳");
    // Anything beyond digits and dots keeps its Latin digits and is wrapped whole, since such a
    // version is a name to be matched as written.
    QTest::newRow("a name around numbers")
        << "fa"
        << "115.6.0esr-1~deb12u1" << ltr.arg("115.6.0esr-1~deb12u1");
    QTest::newRow("an epoch") << "fa"
                              << "4:7.4.7-1" << ltr.arg("4:7.4.7-1");
    QTest::newRow("a dash") << "fa"
                            << "9.1-1" << ltr.arg("9.1-1");
    // A dot with no digit after it is enough to make the version a name.
    QTest::newRow("a trailing dot") << "fa"
                                    << "1.2." << ltr.arg("1.2.");
    // Empty text stays empty and gets no isolate marks around it.
    QTest::newRow("empty") << "fa"
                           << ""
                           << "";
}

void FormatTest::versions() {
    QFETCH(QString, language);
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(localizeVersion(texts(language), version), expected);
}

void FormatTest::separators_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << "en" << QStringLiteral(" · ");
    // A middle dot beside Persian digits reads as a zero.
    QTest::newRow("Persian") << "fa" << QStringLiteral("، ");
}

void FormatTest::separators() {
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QCOMPARE(listSeparator(texts(language)), expected);
}

void FormatTest::nameThenFigureReadsInTheLanguagesDirection_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // The leading mark, U+200E for English and U+200F for Persian, sets the direction of the whole
    // line. U+2068 to U+2069 isolates the name, which then takes its direction from its own first
    // strong letter.
    QTest::newRow("English, Latin name")
        << "en"
        << "Videos" << QStringLiteral("\u200E\u2068Videos\u2069  33.3 GB");
    QTest::newRow("English, Persian name")
        << "en" << QStringLiteral("عکس‌ها")
        << QStringLiteral("\u200E\u2068عکس‌ها\u2069  33.3 GB");
    // The figure is passed in ready-made, so its digits stay Latin here even in Persian.
    QTest::newRow("Persian, Latin path")
        << "fa"
        << "/home/sara" << QStringLiteral("\u200F\u2068/home/sara\u2069  33.3 GB");
}

void FormatTest::nameThenFigureReadsInTheLanguagesDirection() {
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(nameThenFigure(texts(language), name, "33.3 GB"), expected);
}

void FormatTest::permissionHintIsThePlatformsOwn() {
    for (const QString language : {"en", "fa"}) {
        const Translations& t = texts(language);
        QCOMPARE(platformPermissionHint(t), t.trPlatform("common.adminHint"));
        // The comparison above would also hold if both sides fell back to the bare key, so this
        // makes sure a real text was found.
        QVERIFY(platformPermissionHint(t) != "common.adminHint");
    }
}

QTEST_GUILESS_MAIN(FormatTest)
#include "format_test.moc"
