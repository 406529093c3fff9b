/*
 * Checks how the preferences are read, clamped, stored and announced by SettingsNotifier. A test
 * sets values through the notifier or writes them straight into the store with QSettings, then
 * compares the notifier, the stored keys and the signals. Both sides meet in the store named
 * "Orvane", which init() points at a new folder first, so that order matters.
 */
#include "core/settings/settings_notifier.h"

#include <QDateTime>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace orvane::app;

// Each case runs on an empty store in a temporary folder; a "restart" is a
// second notifier built after the first is gone.
class SettingsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void firstRunGivesTheDefaults();
    void everySetterIsRememberedAcrossARestart();
    void junkAgesAreClampedToTheHostsRanges_data();
    void junkAgesAreClampedToTheHostsRanges();
    void themeCodeIsClampedIntoRange_data();
    void themeCodeIsClampedIntoRange();
    void recordFreedAddsAndStampsTheTime();
    void recordFreedOfNothingChangesNothing();
    void resetStatsRemovesTheKeys();
    void onlyChangedFieldsAreAnnounced();

  private:
    std::unique_ptr<QTemporaryDir> m_config;
};

// Qt Test calls this before every test and before every row of a table, so the rows of the
// clamping tests do not see each other's values. Assigning the new folder deletes the previous
// one. The path has to be set before a test opens its store, since setPath does not move QSettings
// objects that already exist.
void SettingsTest::init() {
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
}

void SettingsTest::firstRunGivesTheDefaults() {
    const SettingsNotifier settings(nullptr);
    Settings defaults;
    // This default comes from a function, so it is filled in before the whole state is compared.
    // The lines after it pin the actual values, which a comparison with a default Settings would
    // not.
    defaults.checkUpdates = SettingsNotifier::checkUpdatesByDefault();
    QCOMPARE(settings.state(), defaults);
    QCOMPARE(settings.themeMode(), ThemeMode::Dark);
    QCOMPARE(settings.toTrash(), false);
    QCOMPARE(settings.keepInTrash(), false);
    QCOMPARE(settings.confirmDeletes(), true);
    // 100 MiB: 100 * 1024 * 1024.
    QCOMPARE(settings.largeMinBytes(), 104857600);
    QCOMPARE(settings.totalFreed(), 0);
    QCOMPARE(settings.lastCleaned(), 0);
    QCOMPARE(settings.keepDigests(), true);
    // The host's defaults, so that the app and orvane-cli offer the same.
#ifdef Q_OS_WIN
    QCOMPARE(settings.tempAgeDays(), 0);
#else
    QCOMPARE(settings.tempAgeDays(), 1);
#endif
    QCOMPARE(settings.trashAgeOn(), false);
    QCOMPARE(settings.trashAgeDays(), 30);
    QCOMPARE(settings.downloadsAgeDays(), 60);
}

void SettingsTest::everySetterIsRememberedAcrossARestart() {
    {
        // The inner block ends this notifier before the next one is built, so the second can know
        // the values only from the store. The values set here differ from the defaults, or a lost
        // write would go unnoticed.
        SettingsNotifier settings(nullptr);
        settings.setThemeMode(ThemeMode::Light);
        settings.setToTrash(true);
        settings.setKeepInTrash(true);
        settings.setConfirmDeletes(false);
        // More than 32 bits can hold, so a size cut to an int on its way would show.
        settings.setLargeMin(5000000000LL);
        settings.recordFreed(300);
        // The opposite of the default, whatever that is on this platform.
        settings.setCheckUpdates(!SettingsNotifier::checkUpdatesByDefault());
        settings.setKeepDigests(false);
        settings.setTempAgeDays(7);
        settings.setTrashAgeOn(true);
        // Zero is a valid age and must come back as 0, not as the default of 30.
        settings.setTrashAgeDays(0);
        settings.setDownloadsAgeDays(365);
    }
    // Read past the notifier: the mode is stored as its number, and Light is 1.
    QCOMPARE(QSettings("Orvane", "Orvane").value("themeMode").toInt(), 1);
    const SettingsNotifier restarted(nullptr);
    QCOMPARE(restarted.themeMode(), ThemeMode::Light);
    QCOMPARE(restarted.toTrash(), true);
    QCOMPARE(restarted.keepInTrash(), true);
    QCOMPARE(QSettings("Orvane", "Orvane").value("keepInTrash").toBool(), true);
    QCOMPARE(restarted.confirmDeletes(), false);
    QCOMPARE(restarted.largeMinBytes(), 5000000000LL);
    QCOMPARE(restarted.totalFreed(), 300);
    QVERIFY(restarted.lastCleaned() > 0);
    QCOMPARE(restarted.checkUpdates(), !SettingsNotifier::checkUpdatesByDefault());
    QCOMPARE(restarted.keepDigests(), false);
    QCOMPARE(restarted.tempAgeDays(), 7);
    QCOMPARE(restarted.trashAgeOn(), true);
    QCOMPARE(restarted.trashAgeDays(), 0);
    QCOMPARE(restarted.downloadsAgeDays(), 365);
}

// Each age as set and as read from a store written by hand: the host takes
// 0..36500 days, and at least one day for downloads (a download still
// arriving is no old download).
void SettingsTest::junkAgesAreClampedToTheHostsRanges_data() {
    // The key serves twice: as the name in the store and as the name of the notifier's property.
    QTest::addColumn<QString>("key");
    QTest::addColumn<qint64>("given");
    QTest::addColumn<int>("expected");
    QTest::newRow("temp below") << "tempAgeDays" << qint64(-3) << 0;
    QTest::newRow("temp zero") << "tempAgeDays" << qint64(0) << 0;
    QTest::newRow("temp at most") << "tempAgeDays" << qint64(36500) << 36500;
    QTest::newRow("temp above") << "tempAgeDays" << qint64(36501) << 36500;
    QTest::newRow("trash below") << "trashAgeDays" << qint64(-1) << 0;
    QTest::newRow("trash above") << "trashAgeDays" << qint64(1000000) << 36500;
    QTest::newRow("downloads zero") << "downloadsAgeDays" << qint64(0) << 1;
    QTest::newRow("downloads one") << "downloadsAgeDays" << qint64(1) << 1;
    QTest::newRow("downloads above") << "downloadsAgeDays" << qint64(99999) << 36500;
    // Does not fit an int, so it can reach the notifier only through the store and must still end
    // at the upper limit.
    QTest::newRow("downloads far above int")
        << "downloadsAgeDays" << qint64(5'000'000'000) << 36500;
}

void SettingsTest::junkAgesAreClampedToTheHostsRanges() {
    QFETCH(QString, key);
    QFETCH(qint64, given);
    QFETCH(int, expected);
    const auto read = [&](const SettingsNotifier& settings) {
        return settings.property(qPrintable(key)).toInt();
    };
    // First half: a value written by hand is clamped when a notifier reads it.
    QSettings("Orvane", "Orvane").setValue(key, given);
    QCOMPARE(read(SettingsNotifier(nullptr)), expected);
    // Narrowing 5000000000 to an int changes it, so the comparison fails and the row ends here.
    if (given != qint64(int(given))) return; // no setter takes it
    // Second half: without the stored value the notifier starts from its default, so the result
    // below must come from the setter.
    QSettings("Orvane", "Orvane").remove(key);
    SettingsNotifier settings(nullptr);
    // Builds the setter's name from the key: "tempAgeDays" gives "setTempAgeDays".
    const QString setter = QStringLiteral("set") + key.front().toUpper() + key.mid(1);
    // The call goes by name and returns false if no invokable method has that name and an int
    // argument, so renaming a setter or a key breaks this test.
    QVERIFY(QMetaObject::invokeMethod(&settings, qPrintable(setter), Q_ARG(int, int(given))));
    QCOMPARE(read(settings), expected);
    // The store gets the clamped value, not the one given: -3 is kept as 0.
    QCOMPARE(QSettings("Orvane", "Orvane").value(key).toInt(), expected);
}

void SettingsTest::themeCodeIsClampedIntoRange_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<ThemeMode::Value>("expected");
    // A code out of range goes to the nearest end, not to the default: 7 to Dark, the highest, and
    // -1 to System, the lowest.
    QTest::newRow("above") << 7 << ThemeMode::Dark;
    QTest::newRow("below") << -1 << ThemeMode::System;
    QTest::newRow("light") << 1 << ThemeMode::Light;
}

void SettingsTest::themeCodeIsClampedIntoRange() {
    QFETCH(int, stored);
    QFETCH(ThemeMode::Value, expected);
    QSettings("Orvane", "Orvane").setValue("themeMode", stored);
    QCOMPARE(SettingsNotifier(nullptr).themeMode(), expected);
}

void SettingsTest::recordFreedAddsAndStampsTheTime() {
    SettingsNotifier settings(nullptr);
    QSignalSpy stats(&settings, &SettingsNotifier::statsChanged);
    // Taken before recording, so the stamp must lie between two readings of the clock, in whole
    // seconds.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    settings.recordFreed(300);
    settings.recordFreed(200);
    QCOMPARE(settings.totalFreed(), 500);
    QVERIFY(settings.lastCleaned() >= before);
    QVERIFY(settings.lastCleaned() <= QDateTime::currentSecsSinceEpoch());
    // One signal for each call, though the total and the time both change.
    QCOMPARE(stats.count(), 2);
    // Opened while the notifier still lives: the values are in the store at once, not only when it
    // is destroyed.
    const QSettings store("Orvane", "Orvane");
    QCOMPARE(store.value("totalFreed").toLongLong(), 500);
    QCOMPARE(store.value("lastCleaned").toLongLong(), settings.lastCleaned());
}

void SettingsTest::recordFreedOfNothingChangesNothing() {
    SettingsNotifier settings(nullptr);
    QSignalSpy stats(&settings, &SettingsNotifier::statsChanged);
    // Zero and negative amounts are ignored whole: no lower total, no new time, no signal and no
    // key written.
    settings.recordFreed(0);
    settings.recordFreed(-5);
    QCOMPARE(stats.count(), 0);
    QCOMPARE(settings.lastCleaned(), 0);
    QVERIFY(!QSettings("Orvane", "Orvane").contains("lastCleaned"));
}

void SettingsTest::resetStatsRemovesTheKeys() {
    {
        SettingsNotifier settings(nullptr);
        settings.recordFreed(1000);
        settings.resetStats();
        QCOMPARE(settings.totalFreed(), 0);
        QCOMPARE(settings.lastCleaned(), 0);
    }
    const QSettings store("Orvane", "Orvane");
    // The keys are gone rather than set to 0, so the next start finds the store as on a first run.
    QVERIFY(!store.contains("totalFreed"));
    QVERIFY(!store.contains("lastCleaned"));
    const SettingsNotifier restarted(nullptr);
    QCOMPARE(restarted.totalFreed(), 0);
    QCOMPARE(restarted.lastCleaned(), 0);
}

void SettingsTest::onlyChangedFieldsAreAnnounced() {
    SettingsNotifier settings(nullptr);
    QSignalSpy theme(&settings, &SettingsNotifier::themeModeChanged);
    QSignalSpy trash(&settings, &SettingsNotifier::toTrashChanged);
    QSignalSpy ages(&settings, &SettingsNotifier::junkAgesChanged);
    // Dark is already the default, so this sends no signal.
    settings.setThemeMode(ThemeMode::Dark);
    settings.setToTrash(true);
    // The value is compared after clamping: the default 60 becomes 1 and is announced, then -5
    // gives 1 again and is not.
    settings.setDownloadsAgeDays(0);  // clamped to 1
    settings.setDownloadsAgeDays(-5); // 1 again: no change
    QCOMPARE(theme.count(), 0);
    QCOMPARE(trash.count(), 1);
    QCOMPARE(ages.count(), 1);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
