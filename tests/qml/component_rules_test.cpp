// The decisions of the shared components, checked without any view: the
// extension tables, segment weights, banner forms and texts, the selection
// bar's action, the file row's icon, date and subtitle, the app letter and
// the folder pill's text.

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "widgets/ui/component_rules.h"
#include "widgets/ui/ext_tables.h"
#include "widgets/ui/ui_rules.h"

#include <QTest>

using namespace orvane::app;
using namespace orvane::app::ui;

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Some expected texts are built with the formatters and translations directly, so
// those checks pin which text is chosen and how parts are joined, not the wording itself.
class ComponentRulesTest : public QObject {
    Q_OBJECT

    UiRules m_rules;

    static QString text(const char* key, const QVariantMap& params = {}) {
        return I18n::instance().tr(QString::fromLatin1(key), params);
    }
    static const Translations& texts() { return I18n::instance().texts(); }

  private slots:
    // Runs before the other slots, including the _data ones that already build translated texts.
    // Literal expectations such as "1,234" and ", selected" hold only in English.
    void initTestCase() { I18n::instance().setLocale(QStringLiteral("en")); }

    // Icon and category are separate lookups, so each row pins both answers. An extension may be
    // known to one and fall back in the other, to "insert_drive_file" or "other".
    void extensionTables_data() {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("category");
        QTest::newRow("video") << "mkv"
                               << "movie"
                               << "video";
        QTest::newRow("wmv has a category but the generic icon") << "wmv"
                                                                 << "insert_drive_file"
                                                                 << "video";
        QTest::newRow("image") << "psd"
                               << "image"
                               << "image";
        QTest::newRow("bmp only categorised") << "bmp"
                                              << "insert_drive_file"
                                              << "image";
        QTest::newRow("archive") << "7z"
                                 << "folder_zip"
                                 << "archive";
        QTest::newRow("bz2 only categorised") << "bz2"
                                              << "insert_drive_file"
                                              << "archive";
        QTest::newRow("disk image") << "exe"
                                    << "album"
                                    << "disk";
        QTest::newRow("qcow2 only categorised") << "qcow2"
                                                << "insert_drive_file"
                                                << "disk";
        QTest::newRow("document") << "pptx"
                                  << "description"
                                  << "doc";
        QTest::newRow("numbers only categorised") << "numbers"
                                                  << "insert_drive_file"
                                                  << "doc";
        QTest::newRow("audio has an icon but no category") << "flac"
                                                           << "music_note"
                                                           << "other";
        // Together with the dotted row below, this fixes the precondition of both lookups: the
        // extension must come in lower case and without its dot, or it counts as unknown.
        QTest::newRow("upper case is not matched") << "MP4"
                                                   << "insert_drive_file"
                                                   << "other";
        QTest::newRow("a dot is not stripped") << ".mp4"
                                               << "insert_drive_file"
                                               << "other";
        QTest::newRow("empty") << ""
                               << "insert_drive_file"
                               << "other";
    }
    void extensionTables() {
        QFETCH(QString, ext);
        QTEST(iconForExt(ext), "icon");
        QTEST(extCategory(ext), "category");
    }

    // The expected weights follow value / sum * 1000, rounded, with at least 1 for a positive
    // value. For 3, 0, 1 the sum is 4, which gives 750, 0 and 250.
    void segmentFlexWeights_data() {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("weights");
        QTest::newRow("zero left out") << QList<double>{3, 0, 1} << QList<int>{750, 0, 250};
        // The share of 1 in 1000001 is about 0.001 and would round to 0, making the segment
        // vanish. It is raised to 1, so the weights may add up to more than 1000.
        QTest::newRow("tiny share keeps 1") << QList<double>{1e6, 1} << QList<int>{1000, 1};
        // The negative value gets no weight of its own but still lowers the sum: 10 / (10 - 5) *
        // 1000 is 2000.
        QTest::newRow("negative left out") << QList<double>{-5, 10} << QList<int>{0, 2000};
        // With a sum of 2000 the exact weights are 0.5 and 999.5, and both go up.
        QTest::newRow("half rounds up") << QList<double>{1, 1999} << QList<int>{1, 1000};
        // A sum of zero has no shares to work out, and the answer still holds one weight per
        // value.
        QTest::newRow("all zero") << QList<double>{0, 0} << QList<int>{0, 0};
    }
    void segmentFlexWeights() {
        QFETCH(QList<double>, values);
        QTEST(segmentFlex(values), "weights");
    }

    // QML passes segments as a list of maps. The weights come from "value" alone, here 3/4 and 1/4
    // of 1000, and the colours have no effect.
    void segmentFlexFromQmlSegments() {
        const QVariantList segments{QVariantMap{{"value", 3}, {"color", "red"}},
                                    QVariantMap{{"value", 1}, {"color", "blue"}}};
        QCOMPARE(m_rules.segmentFlex(segments), (QList<int>{750, 250}));
    }

    // Danger needs both nothing freed and something failed; a partial success keeps the normal
    // form but still carries the hint.
    void bannerForms_data() {
        QTest::addColumn<qint64>("freed");
        QTest::addColumn<qint64>("failed");
        QTest::addColumn<bool>("danger");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("hint");
        const QString freed5 = text("common.freed", {{"size", fmtBytes(texts(), 5'000'000)}});
        const QString failed2 = text("common.failedCount", {{"count", fmtCount(texts(), 2)}});
        QTest::newRow("nothing freed, two failed")
            << qint64(0) << qint64(2) << true << failed2 << true;
        QTest::newRow("freed and failed")
            << qint64(5'000'000) << qint64(2) << false << freed5 + " · " + failed2 << true;
        QTest::newRow("all freed") << qint64(5'000'000) << qint64(0) << false << freed5 << false;
        // With both numbers zero the banner still reports zero bytes freed rather than staying
        // blank.
        QTest::newRow("nothing at all")
            << qint64(0) << qint64(0) << false
            << text("common.freed", {{"size", fmtBytes(texts(), 0)}}) << false;
    }
    void bannerForms() {
        QFETCH(qint64, freed);
        QFETCH(qint64, failed);
        QTEST(m_rules.bannerIsDanger(freed, failed), "danger");
        QTEST(m_rules.bannerMessage(freed, failed), "message");
        // Only presence is checked here, and it depends on the failures alone; the wording is
        // checked in the next test.
        QFETCH(bool, hint);
        QCOMPARE(m_rules.bannerHint(failed, {}).isEmpty(), !hint);
    }

    void bannerHintCarriesDetailOnItsOwnLine() {
        const QString hint = platformPermissionHint(texts());
        QCOMPARE(m_rules.bannerHint(2, {}), hint);
        QCOMPARE(m_rules.bannerHint(2, QStringLiteral("disk full")), hint + "\ndisk full");
        // Without failures there is no hint at all, even when a detail is passed.
        QCOMPARE(m_rules.bannerHint(0, QStringLiteral("disk full")), QString());
    }

    // One selected item is enough for an action. The button needs its first argument true and its
    // second false, so a true second argument blocks it whatever the selection.
    void selectionActionNeedsSelectionAndIdle() {
        QVERIFY(!selectionHasAction(0));
        QVERIFY(selectionHasAction(1));
        QVERIFY(buttonEnabled(true, false));
        QVERIFY(!buttonEnabled(true, true));
        QVERIFY(!buttonEnabled(false, false));
        QCOMPARE(
            m_rules.selectionText(1234, 2'000'000),
            text("common.selected", {{"count", "1,234"}, {"size", fmtBytes(texts(), 2'000'000)}}));
    }

    void fileRowIconAndDate() {
        // The folder flag wins over the extension, so a folder named like a video keeps the folder
        // icon.
        QCOMPARE(fileRowIcon(true, QStringLiteral("mp4")), QStringLiteral("folder"));
        QCOMPARE(fileRowIcon(false, QStringLiteral("mp4")), QStringLiteral("movie"));
        QVERIFY(fileRowShowsDate(1'700'000'000, false));
        QVERIFY(!fileRowShowsDate(1'700'000'000, true));
        // A time of 0 counts as no date.
        QVERIFY(!fileRowShowsDate(0, false));
    }

    void fileRowSubtitleIsGivenTextOrShortPath() {
        // The path is 111 characters long, over the limit of 90, so the shortening really takes
        // part in the check.
        const QString path = QStringLiteral("/home/user/") + QString(100, QLatin1Char('a'));
        // U+2066 and U+2069 isolate the text as left-to-right, which keeps slashes and digits in
        // order inside a right-to-left page.
        const QString isolatedShort = QChar(0x2066) + shortPath(path, 90) + QChar(0x2069);
        QCOMPARE(m_rules.fileRowSubtitle({}, path), isolatedShort);
        // A null from QML arrives as a valid variant holding nullptr, unlike the invalid one
        // above; both must fall back to the path.
        QCOMPARE(m_rules.fileRowSubtitle(QVariant::fromValue(nullptr), path), isolatedShort);
        QCOMPARE(m_rules.fileRowSubtitle(QStringLiteral("3 copies"), path),
                 QChar(0x2066) + QStringLiteral("3 copies") + QChar(0x2069));
    }

    // The selected state is spoken only when true; an unselected row ends after its size.
    void fileRowAccessibleNameSaysWhetherSelected() {
        const QString size = fmtBytes(texts(), 4'200'000'000);
        QCOMPARE(m_rules.fileRowAccessibleName(QStringLiteral("video.mkv"), 4'200'000'000, true),
                 QStringLiteral("video.mkv, ") + size + QStringLiteral(", selected"));
        QCOMPARE(m_rules.fileRowAccessibleName(QStringLiteral("video.mkv"), 4'200'000'000, false),
                 QStringLiteral("video.mkv, ") + size);
    }

    void spokenNameJoinsOnlyTexts() {
        // The empty part is dropped along with its separator, so no double comma is left.
        QCOMPARE(m_rules.spokenName({QStringLiteral("GIMP"), QString(), QStringLiteral("305 MB")}),
                 QStringLiteral("GIMP, 305 MB"));
        // A QML id in place of its text would read as the object's address.
        QObject item;
        // Expected warnings must be announced before the call that logs them, and the test fails
        // if one never comes.
        QTest::ignoreMessage(QtWarningMsg, "spokenName: a part of type QObject* is not a text");
        QTest::ignoreMessage(QtWarningMsg, "spokenName: a part of type int is not a text");
        // The bare number 305 is skipped too: numbers have to be formatted into text before they
        // are passed.
        QCOMPARE(m_rules.spokenName({QVariant::fromValue(&item), 305, QStringLiteral("305 MB")}),
                 QStringLiteral("305 MB"));
    }

    void appIconLetter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("letter");
        QTest::newRow("lower case") << "firefox"
                                    << "F";
        QTest::newRow("empty") << ""
                               << "?";
        // The letter is a whole grapheme, not one QChar: "e" with U+0301 gives both code units,
        // upper-cased. Taking the first unit would lose the accent.
        QTest::newRow("combining mark stays with its letter")
            << QStringLiteral("e\u0301clair") << QStringLiteral("E\u0301");
        QTest::newRow("Persian") << QStringLiteral("تلگرام") << QStringLiteral("ت");
    }
    void appIconLetter() {
        QFETCH(QString, name);
        // Inside this slot the unqualified name would find the slot itself, so the namespace is
        // needed to reach the tested function.
        QTEST(ui::appIconLetter(name), "letter");
    }

    void folderPillText() {
        QCOMPARE(m_rules.folderPillText({}), text("common.chooseFolder"));
        // At 65 characters the path exceeds the pill's limit of 40, tighter than the row's 90.
        const QString path = QStringLiteral("/srv/") + QString(60, QLatin1Char('b'));
        QCOMPARE(m_rules.folderPillText(path), QChar(0x2066) + shortPath(path, 40) + QChar(0x2069));
    }

    // A given headline wins over the byte count. Without one, the bytes show only when the flag is
    // true; otherwise the headline is empty. The path line falls back to the scanning text when
    // the flag is false, even with a path at hand.
    void scanningTexts() {
        QCOMPARE(m_rules.scanHeadline(QStringLiteral("42 apps"), true, 1000),
                 QStringLiteral("42 apps"));
        QCOMPARE(m_rules.scanHeadline({}, true, 1500), fmtBytes(texts(), 1500));
        QCOMPARE(m_rules.scanHeadline({}, false, 1500), QString());
        QCOMPARE(m_rules.scanPathLine(true, {}), text("common.scanning"));
        QCOMPARE(m_rules.scanPathLine(false, QStringLiteral("/tmp/x")), text("common.scanning"));
        QCOMPARE(m_rules.scanErrorText({}), QString());
        QCOMPARE(m_rules.scanErrorText(QStringLiteral("boom")), text("common.error") + ": boom");
    }

    // A caller's title replaces the default one. For the body, the flag picks between the trash
    // and the permanent wording, with the same formatted size in both.
    void deleteDialogTexts() {
        QCOMPARE(m_rules.deleteConfirmTitle(3, {}),
                 text("common.deleteConfirmTitle", {{"count", "3"}}));
        QCOMPARE(m_rules.deleteConfirmTitle(3, QStringLiteral("Remove?")),
                 QStringLiteral("Remove?"));
        const QString size = fmtBytes(texts(), 2048);
        QCOMPARE(m_rules.deleteConfirmBody(2048, true, {}),
                 text("common.deleteConfirmTrash", {{"size", size}}));
        QCOMPARE(m_rules.deleteConfirmBody(2048, false, {}),
                 text("common.deleteConfirmPermanent", {{"size", size}}));
        // A single item is already enough for the trash warning.
        QVERIFY(!m_rules.trashWarningNeeded(0));
        QVERIFY(m_rules.trashWarningNeeded(1));
    }
};

// No rule here needs a window, so the test runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(ComponentRulesTest)
#include "component_rules_test.moc"
