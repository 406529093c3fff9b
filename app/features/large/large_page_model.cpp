#include "large_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/large_files_notifier.h"
#include "core/settings/settings_notifier.h"
#include "large_rules.h"

namespace orvane::app {
namespace {

LargeFilesNotifier& notifier() {
    return LargeFilesNotifier::instance();
}

const ScanState<QList<FileItem>>& largeState() {
    return notifier().state();
}

const QList<FileItem>& items() {
    static const QList<FileItem> none;
    const auto& result = largeState().result;
    return result ? *result : none;
}

large::PageFacts pageFacts(int shownCount) {
    const auto& state = largeState();
    return {state.status == ScanStatus::Scanning, state.result.has_value(), int(items().size()),
            shownCount};
}

const Translations& texts() {
    return I18n::instance().texts();
}

QVariantMap outcome(const DeleteResult& result) {
    return {{QStringLiteral("freed"), result.freed},
            {QStringLiteral("failed"), qint64(result.failed.size())},
            {QStringLiteral("inTrash"), QVariant(result.inTrash)},
            {QStringLiteral("inTrashBytes"), result.inTrashBytes}};
}

} // namespace

LargeFilesPageModel::LargeFilesPageModel(QObject* parent) : QObject(parent) {
    LargeFilesNotifier& large = notifier();
    m_shown.setSourceModel(large.items());
    for (auto signal : {&ScanNotifier::statusChanged, &ScanNotifier::resultChanged,
                        &ScanNotifier::progressChanged, &ScanNotifier::errorChanged,
                        &ScanNotifier::selectedChanged, &ScanNotifier::lastFreedChanged,
                        &ScanNotifier::lastFailedChanged})
        connect(&large, signal, this, &LargeFilesPageModel::changed);
    connect(&SettingsNotifier::instance(), &SettingsNotifier::largeMinBytesChanged, this,
            &LargeFilesPageModel::changed);
    connect(this, &LargeFilesPageModel::filterChanged, this, &LargeFilesPageModel::changed);
    connect(&I18n::instance(), &I18n::localeChanged, this, [this] {
        emit changed();
        emit folderChanged();
        emit filterChanged();
        emit choicesChanged();
    });
    connect(&large, &ScanNotifier::deleteFinished, this, [this](const DeleteResult& result) {
        if (!m_cleaning) return;
        m_cleaning = false;
        emit cleaned(outcome(result));
    });

    m_folder = large.lastRoot();
    if (m_folder.isEmpty())
        NativeBridge::instance().homeDir(this, [this](const Outcome<QString>& home) {
            if (home.ok() && m_folder.isEmpty()) setFolder(home.value());
        });
}

LargeFilesPageModel::Body LargeFilesPageModel::body() const {
    switch (large::bodyFor(pageFacts(m_shown.rowCount()))) {
    case large::Body::Scanning:
        return Scanning;
    case large::Body::AllClear:
        return AllClear;
    case large::Body::Results:
        return Results;
    case large::Body::Invitation:
        break;
    }
    return Invitation;
}

bool LargeFilesPageModel::hasResults() const {
    return large::hasResults(pageFacts(m_shown.rowCount()));
}

bool LargeFilesPageModel::selectionBarShown() const {
    return large::selectionBarShown(pageFacts(m_shown.rowCount()));
}

bool LargeFilesPageModel::busy() const {
    return largeState().isBusy();
}

bool LargeFilesPageModel::cleaning() const {
    return largeState().status == ScanStatus::Cleaning;
}

void LargeFilesPageModel::setFilter(const QString& filter) {
    if (filter == m_shown.kind() || !large::filters().contains(filter)) return;
    m_shown.setKind(filter);
    emit filterChanged();
}

QString LargeFilesPageModel::subtitle() const {
    if (!hasResults()) return I18n::instance().tr(QStringLiteral("large.subtitle"));
    qint64 total = 0;
    for (const FileItem& item : items())
        total += item.size;
    return I18n::instance().tr(QStringLiteral("large.found"),
                               {{QStringLiteral("count"), fmtCount(texts(), items().size())},
                                {QStringLiteral("size"), fmtBytes(texts(), total)}});
}

QString LargeFilesPageModel::scanningTitle() const {
    return I18n::instance().tr(QStringLiteral("large.scanningHint"),
                               {{QStringLiteral("root"), m_folder}});
}

QVariant LargeFilesPageModel::progress() const {
    return ScanProgress::toVariant(largeState().progress);
}

QVariant LargeFilesPageModel::headline() const {
    const auto& progress = largeState().progress;
    if (!progress) return {};
    return fmtCount(texts(), progress->count);
}

QString LargeFilesPageModel::error() const {
    const auto& state = largeState();
    return state.status == ScanStatus::Error ? state.error : QString();
}

qint64 LargeFilesPageModel::lastFreed() const {
    return largeState().lastFreed;
}

qint64 LargeFilesPageModel::lastFailed() const {
    return largeState().lastFailed;
}

QString LargeFilesPageModel::bannerDetail() const {
    return largeState().error;
}

int LargeFilesPageModel::selectedCount() const {
    return int(largeState().selected.size());
}

qint64 LargeFilesPageModel::selectedBytes() const {
    qint64 bytes = 0;
    for (const FileItem& item : items())
        if (largeState().selected.contains(item.path)) bytes += item.size;
    return bytes;
}

QVariantList LargeFilesPageModel::minSizeChoices() const {
    QVariantList choices;
    for (const int megabytes : large::minSizeChoices()) {
        const large::ChoiceLabel label = large::choiceLabel(megabytes);
        const QString unit = I18n::instance().tr(label.gigabytes ? QStringLiteral("common.gb")
                                                                 : QStringLiteral("common.mb"));
        choices.append(
            QVariantMap{{QStringLiteral("label"),
                         localizeDigits(texts(), QString::number(label.number)) + u' ' + unit},
                        {QStringLiteral("bytes"), large::choiceBytes(megabytes)}});
    }
    return choices;
}

QVariantList LargeFilesPageModel::filterChoices() const {
    QVariantList choices;
    for (const QString& value : large::filters())
        choices.append(
            QVariantMap{{QStringLiteral("value"), value},
                        {QStringLiteral("label"),
                         I18n::instance().tr(QStringLiteral("large.filters.") + value)}});
    return choices;
}

QVariantMap LargeFilesPageModel::sizeBar(qint64 size) const {
    const large::SizeBar bar = large::sizeBar(size, items().isEmpty() ? 0 : items().first().size);
    return {{QStringLiteral("filled"), bar.filled}, {QStringLiteral("empty"), bar.empty}};
}

bool LargeFilesPageModel::bannerShown(qint64 lastFreed, qint64 lastFailed,
                                      bool bannerVisible) const {
    return large::bannerShown(lastFreed, lastFailed, bannerVisible);
}

void LargeFilesPageModel::scan() {
    if (m_folder.isEmpty()) return;
    notifier().scan(m_folder, SettingsNotifier::instance().largeMinBytes());
}

void LargeFilesPageModel::cancel() {
    notifier().cancel();
}

void LargeFilesPageModel::setMinSize(qint64 bytes) {
    if (busy()) return;
    SettingsNotifier::instance().setLargeMin(bytes);
}

void LargeFilesPageModel::chooseFolder() {
    if (busy()) return;
    NativeBridge::instance().pickFolder(
        this, [this](const Outcome<std::optional<QString>>& picked) {
            if (picked.ok() && picked.value() && !picked.value()->isEmpty())
                setFolder(*picked.value());
        });
}

void LargeFilesPageModel::toggle(const QString& path) {
    notifier().toggle(path);
}

void LargeFilesPageModel::selectAllShown() {
    QStringList paths;
    for (const FileItem& item : items())
        if (large::shownUnder(m_shown.kind(), item.ext)) paths.append(item.path);
    notifier().setSelected(paths);
}

void LargeFilesPageModel::deselectAll() {
    notifier().setSelected({});
}

void LargeFilesPageModel::reveal(const QString& path) {
    NativeBridge::instance().reveal(path);
}

void LargeFilesPageModel::deleteSelected(bool toTrash) {
    m_cleaning = true;
    notifier().deleteSelected(toTrash);
}

void LargeFilesPageModel::setFolder(const QString& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    emit folderChanged();
    emit changed();
}

} // namespace orvane::app
