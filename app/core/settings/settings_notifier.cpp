/*
 * Reads the preferences from the store once, at construction, and from then on serves them from
 * m_state. A setter copies that state, alters the copy, passes it to setState, which emits the
 * matching signals, and then writes the key to the store. Day counts pass through the same limits
 * when loaded and when set, so the state never holds one out of range.
 */
#include "settings_notifier.h"

#include "core/providers/app_lifetime.h"

#include <QDateTime>
#include <algorithm>

namespace orvane::app {
namespace {

const QString kThemeMode = QStringLiteral("themeMode");
const QString kToTrash = QStringLiteral("toTrash");
const QString kKeepInTrash = QStringLiteral("keepInTrash");
const QString kConfirmDeletes = QStringLiteral("confirmDeletes");
const QString kLargeMinBytes = QStringLiteral("largeMinBytes");
const QString kTotalFreed = QStringLiteral("totalFreed");
const QString kLastCleaned = QStringLiteral("lastCleaned");
const QString kCheckUpdates = QStringLiteral("checkUpdates");
const QString kKeepDigests = QStringLiteral("keepDigests");
const QString kTempAgeDays = QStringLiteral("tempAgeDays");
const QString kTrashAgeOn = QStringLiteral("trashAgeOn");
const QString kTrashAgeDays = QStringLiteral("trashAgeDays");
const QString kDownloadsAgeDays = QStringLiteral("downloadsAgeDays");

// Limits a day count to least..kMostAgeDays. The clamp works on 64 bits before narrowing: a stored
// 4294967297 gives kMostAgeDays, where narrowing first would make it 1. A negative count becomes
// least.
int ageDays(qint64 days, int least = 0) {
    return int(std::clamp<qint64>(days, least, Settings::kMostAgeDays));
}

} // namespace

// load() reads m_store, so m_store must stay declared before m_state in the class: members are
// initialised in that order.
SettingsNotifier::SettingsNotifier(QObject* parent) : QObject(parent), m_state(load()) {}

SettingsNotifier& SettingsNotifier::instance() {
    static SettingsNotifier* settings = keepForRun(new SettingsNotifier(nullptr));
    return *settings;
}

SettingsNotifier* SettingsNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

bool SettingsNotifier::checkUpdatesByDefault() {
    return ORVANE_CHECK_UPDATES_DEFAULT;
}

Settings SettingsNotifier::load() {
    Settings read;
    const int theme = m_store.value(kThemeMode, int(ThemeMode::Dark)).toInt();
    // Keeps the cast within the enum's values: a stored 7 becomes 2 (Dark) and -1 becomes 0
    // (System). Text that is no number reads as 0, while a missing key gives Dark.
    read.themeMode = static_cast<ThemeMode::Value>(std::clamp(theme, 0, 2));
    read.toTrash = m_store.value(kToTrash, false).toBool();
    read.keepInTrash = m_store.value(kKeepInTrash, false).toBool();
    read.confirmDeletes = m_store.value(kConfirmDeletes, true).toBool();
    read.largeMinBytes =
        m_store.value(kLargeMinBytes, Settings::kDefaultLargeMinBytes).toLongLong();
    read.totalFreed = m_store.value(kTotalFreed, 0).toLongLong();
    read.lastCleaned = m_store.value(kLastCleaned, 0).toLongLong();
    // With no stored choice the build's default decides, not the true that Settings starts with.
    read.checkUpdates = m_store.value(kCheckUpdates, checkUpdatesByDefault()).toBool();
    read.keepDigests = m_store.value(kKeepDigests, true).toBool();
    // The field still holds its default from Settings here, so it serves as the fallback for a
    // missing key; the other two ages work the same way.
    read.tempAgeDays = ageDays(m_store.value(kTempAgeDays, read.tempAgeDays).toLongLong());
    read.trashAgeOn = m_store.value(kTrashAgeOn, false).toBool();
    read.trashAgeDays = ageDays(m_store.value(kTrashAgeDays, read.trashAgeDays).toLongLong());
    read.downloadsAgeDays =
        ageDays(m_store.value(kDownloadsAgeDays, read.downloadsAgeDays).toLongLong(),
                Settings::kLeastDownloadsAgeDays);
    return read;
}

// One preference changed: the new value is shown and stored at once.
template <typename T>
void SettingsNotifier::change(T Settings::*field, T value, const QString& key) {
    // Works on a copy so that setState can compare old with new. Setting the value already held
    // emits nothing but still writes the key.
    Settings next = m_state;
    next.*field = value;
    setState(next);
    m_store.setValue(key, QVariant::fromValue(value));
}

// Does not use change(), which would store the enum type itself; the mode is written as a plain
// int, the form load() reads back.
void SettingsNotifier::setThemeMode(ThemeMode::Value mode) {
    Settings next = m_state;
    next.themeMode = mode;
    setState(next);
    m_store.setValue(kThemeMode, int(mode));
}

void SettingsNotifier::setToTrash(bool toTrash) {
    change(&Settings::toTrash, toTrash, kToTrash);
}

void SettingsNotifier::setKeepInTrash(bool keep) {
    change(&Settings::keepInTrash, keep, kKeepInTrash);
}

void SettingsNotifier::setConfirmDeletes(bool confirm) {
    change(&Settings::confirmDeletes, confirm, kConfirmDeletes);
}

void SettingsNotifier::setLargeMin(qint64 bytes) {
    change(&Settings::largeMinBytes, bytes, kLargeMinBytes);
}

void SettingsNotifier::setCheckUpdates(bool check) {
    change(&Settings::checkUpdates, check, kCheckUpdates);
}

void SettingsNotifier::setKeepDigests(bool keep) {
    change(&Settings::keepDigests, keep, kKeepDigests);
}

void SettingsNotifier::setTempAgeDays(int days) {
    // Limited before change(), so the state and the store receive the same number.
    change(&Settings::tempAgeDays, ageDays(days), kTempAgeDays);
}

void SettingsNotifier::setTrashAgeOn(bool on) {
    change(&Settings::trashAgeOn, on, kTrashAgeOn);
}

void SettingsNotifier::setTrashAgeDays(int days) {
    change(&Settings::trashAgeDays, ageDays(days), kTrashAgeDays);
}

void SettingsNotifier::setDownloadsAgeDays(int days) {
    change(&Settings::downloadsAgeDays, ageDays(days, Settings::kLeastDownloadsAgeDays),
           kDownloadsAgeDays);
}

void SettingsNotifier::recordFreed(qint64 bytes) {
    if (bytes <= 0) return;
    Settings next = m_state;
    next.totalFreed += bytes;
    // Whole seconds, the unit of lastCleaned: 1999 ms gives 1.
    next.lastCleaned = QDateTime::currentMSecsSinceEpoch() / 1000;
    // Both figures go in together, so statsChanged is emitted once and its handlers see a total
    // and a time that belong together.
    setState(next);
    m_store.setValue(kTotalFreed, next.totalFreed);
    m_store.setValue(kLastCleaned, next.lastCleaned);
}

void SettingsNotifier::resetStats() {
    Settings next = m_state;
    next.totalFreed = 0;
    next.lastCleaned = 0;
    // Zeroes match the defaults load() uses for missing keys, so this state equals what the next
    // start will read.
    setState(next);
    m_store.remove(kTotalFreed);
    m_store.remove(kLastCleaned);
}

void SettingsNotifier::setState(const Settings& next) {
    // The new state is in place before the first signal, so a handler reads all the new values.
    // The comparisons use previous and next, not m_state, so a handler that sets another
    // preference midway does not alter which signals follow.
    const Settings previous = std::exchange(m_state, next);
    if (previous.themeMode != next.themeMode) emit themeModeChanged();
    if (previous.toTrash != next.toTrash) emit toTrashChanged();
    if (previous.keepInTrash != next.keepInTrash) emit keepInTrashChanged();
    if (previous.confirmDeletes != next.confirmDeletes) emit confirmDeletesChanged();
    if (previous.largeMinBytes != next.largeMinBytes) emit largeMinBytesChanged();
    if (previous.totalFreed != next.totalFreed || previous.lastCleaned != next.lastCleaned)
        emit statsChanged();
    if (previous.checkUpdates != next.checkUpdates) emit checkUpdatesChanged();
    if (previous.keepDigests != next.keepDigests) emit keepDigestsChanged();
    // The four junk scan fields share one signal, so changing any of them tells listeners to read
    // all four again.
    if (previous.tempAgeDays != next.tempAgeDays || previous.trashAgeOn != next.trashAgeOn ||
        previous.trashAgeDays != next.trashAgeDays ||
        previous.downloadsAgeDays != next.downloadsAgeDays)
        emit junkAgesChanged();
}

} // namespace orvane::app
