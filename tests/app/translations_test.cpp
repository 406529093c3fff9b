/*
 * Tests text lookup from the raw tables up to the language object that the app talks to. The first
 * group compares the English and Persian resources with each other: keys, parameters, singular
 * forms and platform variants. The second feeds a small inline table through lookup, substitution
 * and fallback, where the expected text can be read off the sample. The last tests cover the
 * right-to-left mark, the language of a first run, and a choice that outlives its I18n object
 * through QSettings, which initTestCase points at a temporary directory beforehand.
 */
#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/i18n/translations.h"

#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace orvane::app;

namespace {

// The keys the C++ side looks up itself; every one must exist in both files.
const QStringList kKeysUsedByCode = {
    "common.b",        "common.kb",      "common.mb",        "common.gb",
    "common.tb",       "common.today",   "common.yesterday", "common.daysAgo",
    "dashboard.hours", "dashboard.days", "common.adminHint",
};

// Collects names into a set, so order and repetition do not count: "{a} and {b}, {a} again" gives
// a and b. Two translations may therefore arrange their parameters differently and still compare
// equal.
QSet<QString> paramsOf(const QString& text) {
    static const QRegularExpression param(QStringLiteral("\\{(\\w+)\\}"));
    QSet<QString> names;
    for (const auto& match : param.globalMatch(text))
        names.insert(match.captured(1));
    return names;
}

// The sample mixes a flat key that has a dot in its name with a nested object. Nested names are
// joined with dots, so "hint.linux" inside "nested" is found as "nested.hint.linux".
Translations sample() {
    return Translations::fromJson(R"({
        "flat.key": "Flat {a}",
        "nested": {"key": "Nested", "hint": "General", "hint.linux": "Linux only"},
        "both": "{a} and {b}, {a} again, {unknown} kept"
    })",
                                  QStringLiteral("en"));
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void bothFilesHaveTheSameKeysAndParameters();
    void singularFormsHaveTheirGeneralKey();
    void countOfOneTakesTheSingularForm_data();
    void countOfOneTakesTheSingularForm();
    void keysUsedByCodeExist();
    void platformVariantsHaveTheirGeneralKey();
    void looksUpFlatAndNestedKeys();
    void missingKeyGivesTheKey();
    void substitutesNamedParametersOnce();
    void platformVariantComesFirst();
    void rightToLeftLinesOpeningInLatinGetAMark_data();
    void rightToLeftLinesOpeningInLatinGetAMark();
    void firstRunFollowsTheSystemLanguage_data();
    void firstRunFollowsTheSystemLanguage();
    void chosenLanguageIsRememberedAndTurnsTheDirection();

  private:
    QTemporaryDir m_config;
};

// QTest runs this before the other tests. Without the redirected path, the I18n test would read
// and overwrite the locale in the user's real settings.
void TranslationsTest::initTestCase() {
    QVERIFY(m_config.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
}

// Singular forms (".one") belong to the languages that need them.
QStringList generalKeys(const QHash<QString, QString>& table) {
    // QHash returns its keys in no fixed order, which is why the caller builds sets before
    // comparing.
    QStringList keys = table.keys();
    keys.removeIf([](const QString& key) { return key.endsWith(QLatin1String(".one")); });
    return keys;
}

void TranslationsTest::bothFilesHaveTheSameKeysAndParameters() {
    const auto en = Translations::fromResource("en").table();
    const auto fa = Translations::fromResource("fa").table();
    QVERIFY(!en.isEmpty());
    const QStringList enKeys = generalKeys(en);
    const QStringList faKeys = generalKeys(fa);
    const QSet<QString> enSet(enKeys.begin(), enKeys.end());
    const QSet<QString> faSet(faKeys.begin(), faKeys.end());
    // subtract() changes the set it is called on, so a copy is used. Both directions are needed:
    // the first finds keys that Persian lacks, the second finds keys that English lacks.
    QCOMPARE(QSet<QString>(enSet).subtract(faSet), QSet<QString>());
    QCOMPARE(QSet<QString>(faSet).subtract(enSet), QSet<QString>());
    for (const QString& key : enKeys) {
        // Both tables are known to hold the key by now, so neither lookup can fall back to an
        // empty default text.
        if (paramsOf(en[key]) != paramsOf(fa[key]))
            QFAIL(qPrintable(QStringLiteral("parameters differ for %1").arg(key)));
    }
}

void TranslationsTest::singularFormsHaveTheirGeneralKey() {
    for (const QString language : {"en", "fa"}) {
        const auto table = Translations::fromResource(language).table();
        for (auto it = table.begin(); it != table.end(); ++it) {
            if (!it.key().endsWith(QLatin1String(".one"))) continue;
            // Cuts off ".one", so "common.items.one" is checked against "common.items".
            const QString general = it.key().chopped(4);
            QVERIFY2(table.contains(general), qPrintable(it.key()));
            // The singular is picked by the count parameter, so a general text without {count}
            // would have no reason to own one.
            QVERIFY2(table[general].contains(QLatin1String("{count}")), qPrintable(general));
            QSet<QString> params = paramsOf(table[general]);
            // The singular spells its number out, as in "1 item". It must use the general text's
            // other parameters and may not contain {count} itself.
            params.remove(QStringLiteral("count"));
            QVERIFY2(paramsOf(it.value()) == params, qPrintable(it.key()));
        }
    }
}

// The count may arrive as text or as a number. The "11" row shows that the whole value is compared
// and not its first digit, and the Persian row shows that a one in Persian digits keeps the
// general text.
void TranslationsTest::countOfOneTakesTheSingularForm_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << "en" << QVariant("1") << "1 item";
    QTest::newRow("one as a number") << "en" << QVariant(1) << "1 item";
    QTest::newRow("two") << "en" << QVariant("2") << "2 items";
    QTest::newRow("eleven") << "en" << QVariant("11") << "11 items";
    QTest::newRow("Persian has one form")
        << "fa" << QVariant("\u06F1") << "\u06F1 \u0645\u0648\u0631\u062F";
}

void TranslationsTest::countOfOneTakesTheSingularForm() {
    QFETCH(QString, language);
    QFETCH(QVariant, count);
    QFETCH(QString, expected);
    const Translations texts = Translations::fromResource(language);
    QCOMPARE(texts.tr("common.items", {{"count", count}}), expected);
    QCOMPARE(texts.trPlatform("common.items", {{"count", count}}), expected);
}

void TranslationsTest::keysUsedByCodeExist() {
    for (const QString language : {"en", "fa"}) {
        const Translations texts = Translations::fromResource(language);
        for (const QString& key : kKeysUsedByCode) {
            if (!texts.text(key))
                QFAIL(qPrintable(QStringLiteral("%1 lacks %2").arg(language, key)));
        }
    }
}

void TranslationsTest::platformVariantsHaveTheirGeneralKey() {
    const auto table = Translations::fromResource("en").table();
    // The suffix has to stand at the end, so "a.linux.one" is left to the singular test. English
    // alone is read here because the key comparison above already holds Persian to the same
    // general keys.
    static const QRegularExpression variant(QStringLiteral("^(.*)\\.(linux|windows)$"));
    for (auto it = table.begin(); it != table.end(); ++it) {
        const auto match = variant.match(it.key());
        if (match.hasMatch() && !table.contains(match.captured(1)))
            QFAIL(qPrintable(QStringLiteral("%1 has no general key").arg(it.key())));
    }
}

void TranslationsTest::looksUpFlatAndNestedKeys() {
    const Translations texts = sample();
    QCOMPARE(texts.tr("flat.key", {{"a", "x"}}), "Flat x");
    QCOMPARE(texts.tr("nested.key"), "Nested");
}

void TranslationsTest::missingKeyGivesTheKey() {
    QCOMPARE(sample().tr("no.such.key"), "no.such.key");
    // Input that does not parse leaves nothing to find, and lookup then behaves as for any missing
    // key.
    QCOMPARE(Translations::fromJson("not json", "en").tr("common.kb"), "common.kb");
}

// Inserted values are not scanned again. The value of a is "{b}" and stays that way, while the {b}
// of the text itself turns into 2. A name without a value keeps its braces.
void TranslationsTest::substitutesNamedParametersOnce() {
    QCOMPARE(sample().tr("both", {{"a", "{b}"}, {"b", "2"}}),
             "{b} and 2, {b} again, {unknown} kept");
}

void TranslationsTest::platformVariantComesFirst() {
    const Translations texts = sample();
    // Ties the test to a Linux build, since the lookup of "nested.hint" below expects the ".linux"
    // text. The other two keys have no variant and fall back to their general text.
    QCOMPARE(platformKeySuffix(), ".linux");
    QCOMPARE(texts.trPlatform("nested.hint"), "Linux only");
    QCOMPARE(texts.trPlatform("nested.key"), "Nested");
    QCOMPARE(texts.trPlatform("flat.key", {{"a", "y"}}), "Flat y");
}

// A line takes its direction from its first strong letter, so a Persian line that opens with a
// Latin name would be laid out left to right. U+200F in front prevents that. Digits are not
// strong, so "۲ Firefox" needs the mark too, while a line without letters is left alone.
void TranslationsTest::rightToLeftLinesOpeningInLatinGetAMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString mark(QChar(0x200F));
    QTest::newRow("a program's name first") << "Firefox حذف شد" << mark + "Firefox حذف شد";
    QTest::newRow("digits, then a name") << "۲ Firefox" << mark + "۲ Firefox";
    QTest::newRow("Persian first") << "حذف Firefox"
                                   << "حذف Firefox";
    QTest::newRow("no letters") << "۱۲ ۳"
                                << "۱۲ ۳";
}

void TranslationsTest::rightToLeftLinesOpeningInLatinGetAMark() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(rightToLeftLine(text), expected);
}

void TranslationsTest::firstRunFollowsTheSystemLanguage_data() {
    QTest::addColumn<QLocale>("system");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran) << "fa";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
    // A system language without a translation ends up in English.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "en";
}

void TranslationsTest::firstRunFollowsTheSystemLanguage() {
    QFETCH(QLocale, system);
    QFETCH(QString, expected);
    QCOMPARE(firstRunLanguage(system), expected);
}

void TranslationsTest::chosenLanguageIsRememberedAndTurnsTheDirection() {
    {
        // The block destroys this object before the next one is built, so what the second one
        // knows can only have come from the stored settings.
        I18n languages(nullptr);
        // Sets a known start before the spy is attached. The switch to Persian is then a real
        // change, whatever locale the object began with, and counts as exactly one signal.
        languages.setLocale("en");
        QSignalSpy changed(&languages, &I18n::localeChanged);
        const int revision = languages.revision();
        languages.setLocale("fa");
        QCOMPARE(changed.count(), 1);
        QVERIFY(languages.revision() != revision);
        QVERIFY(languages.isRtl());
        QCOMPARE(languages.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(languages.tr(QStringLiteral("common.today")),
                 Translations::fromResource("fa").tr("common.today"));
        // The Persian sentence starts with the inserted name, so the mark can only be decided
        // after substitution.
        QVERIFY(languages.tr(QStringLiteral("apps.done"), {{"name", "Firefox"}})
                    .startsWith(QChar(0x200F)));
        // A locale without texts is ignored: the old one stays and no signal is sent.
        languages.setLocale("de");
        QCOMPARE(languages.locale(), "fa");
        QCOMPARE(changed.count(), 1);
    }
    I18n restarted(nullptr);
    QCOMPARE(restarted.locale(), "fa");
    QCOMPARE(QSettings("Orvane", "Orvane").value("locale").toString(), "fa");
    restarted.setLocale("en");
    QVERIFY(!restarted.isRtl());
    // In English the first character is the name's own F, so no mark was put in front.
    QCOMPARE(restarted.tr(QStringLiteral("apps.done"), {{"name", "Firefox"}}).at(0), u'F');
    QCOMPARE(restarted.layoutDirection(), Qt::LeftToRight);
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
