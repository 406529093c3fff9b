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
    void themeCodeIsClampedIntoRange_data();
    void themeCodeIsClampedIntoRange();
    void recordFreedAddsAndStampsTheTime();
    void recordFreedOfNothingChangesNothing();
    void resetStatsRemovesTheKeys();
    void onlyChangedFieldsAreAnnounced();

  private:
    std::unique_ptr<QTemporaryDir> m_config;
};

void SettingsTest::init() {
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
}

void SettingsTest::firstRunGivesTheDefaults() {
    const SettingsNotifier settings(nullptr);
    Settings defaults;
    defaults.checkUpdates = SettingsNotifier::checkUpdatesByDefault();
    QCOMPARE(settings.state(), defaults);
    QCOMPARE(settings.themeMode(), ThemeMode::Dark);
    QCOMPARE(settings.toTrash(), false);
    QCOMPARE(settings.keepInTrash(), false);
    QCOMPARE(settings.confirmDeletes(), true);
    QCOMPARE(settings.largeMinBytes(), 104857600);
    QCOMPARE(settings.totalFreed(), 0);
    QCOMPARE(settings.lastCleaned(), 0);
    QCOMPARE(settings.keepDigests(), true);
}

void SettingsTest::everySetterIsRememberedAcrossARestart() {
    {
        SettingsNotifier settings(nullptr);
        settings.setThemeMode(ThemeMode::Light);
        settings.setToTrash(true);
        settings.setKeepInTrash(true);
        settings.setConfirmDeletes(false);
        settings.setLargeMin(5000000000LL);
        settings.recordFreed(300);
        settings.setCheckUpdates(!SettingsNotifier::checkUpdatesByDefault());
        settings.setKeepDigests(false);
    }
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
}

void SettingsTest::themeCodeIsClampedIntoRange_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<ThemeMode::Value>("expected");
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
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    settings.recordFreed(300);
    settings.recordFreed(200);
    QCOMPARE(settings.totalFreed(), 500);
    QVERIFY(settings.lastCleaned() >= before);
    QVERIFY(settings.lastCleaned() <= QDateTime::currentSecsSinceEpoch());
    QCOMPARE(stats.count(), 2);
    const QSettings store("Orvane", "Orvane");
    QCOMPARE(store.value("totalFreed").toLongLong(), 500);
    QCOMPARE(store.value("lastCleaned").toLongLong(), settings.lastCleaned());
}

void SettingsTest::recordFreedOfNothingChangesNothing() {
    SettingsNotifier settings(nullptr);
    QSignalSpy stats(&settings, &SettingsNotifier::statsChanged);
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
    settings.setThemeMode(ThemeMode::Dark);
    settings.setToTrash(true);
    QCOMPARE(theme.count(), 0);
    QCOMPARE(trash.count(), 1);
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "settings_test.moc"
