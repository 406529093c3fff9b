/*
 * Guards the text tables against gaps in keys that are put together at run time. One test takes
 * rows of a prefix and a list of ids from its data function and looks up the joined keys in
 * English and Persian. The other reads the English table alone and asks for a Linux variant
 * wherever a text or a key speaks of Windows. A new id has to be added to its list here, or its
 * texts go unchecked.
 */
#include "core/i18n/translations.h"

#include <QRegularExpression>
#include <QTest>

using namespace orvane::app;

namespace {

// Screens build these keys from ids that the host sends.
const QStringList kJunkCategories = {
    "temp",         "userCache",     "userLogs",      "systemCache",
    "trash",        "developer",     "browsers",      "crashReports",
    "thumbnails",   "windowsOld",    "journal",       "rotatedLogs",
    "flatpakCache", "snapRevisions", "flatpakUnused", "flatpakUnusedSystem",
    "oldDownloads"};
const QStringList kLargeFilters = {"all", "video", "image", "archive", "disk", "doc", "other"};
const QStringList kStartupKinds = {"userAgent", "globalAgent", "loginItem", "daemon"};
// The deletion history's names (host/services/history/history_record.h).
const QStringList kHistoryTools = {"junk", "large", "dupes", "disk", "leftovers", "cli", "other"};
const QStringList kHistoryOutcomes = {"removed", "inTrash", "gone", "failed", "restored"};
const QStringList kHistoryReasons = {"refused", "mountInside", "denied",
                                     "inUse",   "readOnly",    "notEmptied",
                                     "link",    "otherDevice", "other"};

} // namespace

class TranslationKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void keyFamiliesAreComplete_data();
    void keyFamiliesAreComplete();
    void windowsTextsHaveALinuxTwin();
};

// The prefixes end in a dot, so an id is appended as it stands: "junk.cat." and "temp" give
// "junk.cat.temp". The junk categories fill two rows because they need both a name and a hint.
void TranslationKeysTest::keyFamiliesAreComplete_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("junk names") << "junk.cat." << kJunkCategories;
    QTest::newRow("junk hints") << "junk.catHint." << kJunkCategories;
    QTest::newRow("large filters") << "large.filters." << kLargeFilters;
    QTest::newRow("startup kinds") << "optimize.kinds." << kStartupKinds;
    QTest::newRow("history tools") << "history.tools." << kHistoryTools;
    QTest::newRow("history outcomes") << "history.outcomes." << kHistoryOutcomes;
    QTest::newRow("history reasons") << "history.reasons." << kHistoryReasons;
}

void TranslationKeysTest::keyFamiliesAreComplete() {
    QFETCH(QString, prefix);
    QFETCH(QStringList, ids);
    // QFAIL leaves the function, so a row reports its first missing key and stops there.
    for (const QString language : {"en", "fa"}) {
        const Translations texts = Translations::fromResource(language);
        for (const QString& id : ids) {
            if (!texts.text(prefix + id))
                QFAIL(qPrintable(QStringLiteral("%1 lacks %2%3").arg(language, prefix, id)));
        }
    }
}

// A text that names the Recycle Bin, administrators, Windows or Explorer reads
// wrong on Linux; so does every key of a Windows-only family ("...Win").
void TranslationKeysTest::windowsTextsHaveALinuxTwin() {
    static const QRegularExpression windowsWords(
        QStringLiteral("Recycle Bin|administrator|Windows|Explorer"));
    // The dot or end after "Win" keeps longer words out: "fooWin" and "fooWin.title" match,
    // "fooWindow" does not.
    static const QRegularExpression windowsKey(QStringLiteral("Win(\\.|$)"));
    const auto table = Translations::fromResource("en").table();
    // An empty table would let the loop below pass without checking anything.
    QVERIFY(!table.isEmpty());
    for (auto it = table.begin(); it != table.end(); ++it) {
        // Variants are skipped, or an "a.linux" that names Windows would itself be asked for an
        // "a.linux.linux".
        if (it.key().endsWith(QLatin1String(".linux")) ||
            it.key().endsWith(QLatin1String(".linux.one")))
            continue;
        const bool namesWindows =
            it.value().contains(windowsWords) || it.key().contains(windowsKey);
        // A singular form's twin is the twin's singular form.
        QString twin = it.key();
        // The four characters of ".one" stay last: "a.b.one" becomes "a.b.linux.one".
        if (twin.endsWith(QLatin1String(".one")))
            twin.insert(twin.size() - 4, QStringLiteral(".linux"));
        else
            twin += QStringLiteral(".linux");
        if (namesWindows && !table.contains(twin))
            QFAIL(qPrintable(QStringLiteral("%1 has no Linux twin").arg(it.key())));
    }
}

QTEST_MAIN(TranslationKeysTest)
#include "translation_keys_test.moc"
