#include "duplicates_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/duplicates_notifier.h"
#include "core/theme/app_fonts.h"
#include "duplicates_rules.h"

#include <QFontDatabase>

namespace orvane::app {
namespace {

DuplicatesNotifier& notifier() {
    return DuplicatesNotifier::instance();
}

const ScanState<QList<DuplicateGroup>>& dupesState() {
    return notifier().state();
}

const QList<DuplicateGroup>& groups() {
    static const QList<DuplicateGroup> none;
    const auto& result = dupesState().result;
    return result ? *result : none;
}

duplicates::PageFacts pageFacts() {
    const auto& state = dupesState();
    return {state.status == ScanStatus::Scanning, state.result.has_value(), int(groups().size())};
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

DuplicatesPageModel::DuplicatesPageModel(QObject* parent) : QObject(parent) {
    DuplicatesNotifier& dupes = notifier();
    for (auto signal :
         {&ScanNotifier::statusChanged, &ScanNotifier::progressChanged, &ScanNotifier::errorChanged,
          &ScanNotifier::lastFreedChanged, &ScanNotifier::lastFailedChanged})
        connect(&dupes, signal, this, &DuplicatesPageModel::changed);
    for (auto signal : {&ScanNotifier::resultChanged, &ScanNotifier::selectedChanged})
        connect(&dupes, signal, this, [this] {
            countSelectedBytes();
            emit changed();
        });
    connect(&I18n::instance(), &I18n::localeChanged, this, &DuplicatesPageModel::changed);
    connect(&dupes, &DuplicatesNotifier::keptCopiesMissing, this, [this](int count) {
        if (!m_cleaning) return;
        emit heldBack(I18n::instance().tr(QStringLiteral("dupes.keptCopyChanged"),
                                          {{QStringLiteral("count"), fmtCount(texts(), count)}}));
    });
    connect(&dupes, &ScanNotifier::deleteFinished, this, [this](const DeleteResult& result) {
        if (!m_cleaning) return;
        m_cleaning = false;
        emit cleaned(outcome(result));
    });
    countSelectedBytes();

    m_folder = dupes.lastRoot();
    if (m_folder.isEmpty())
        NativeBridge::instance().homeDir(this, [this](const Outcome<QString>& home) {
            if (home.ok() && m_folder.isEmpty()) setFolder(home.value());
        });
}

DuplicatesPageModel::Body DuplicatesPageModel::body() const {
    switch (duplicates::bodyFor(pageFacts())) {
    case duplicates::Body::Scanning:
        return Scanning;
    case duplicates::Body::AllClear:
        return AllClear;
    case duplicates::Body::Results:
        return Results;
    case duplicates::Body::Invitation:
        break;
    }
    return Invitation;
}

bool DuplicatesPageModel::hasResults() const {
    return duplicates::hasResults(pageFacts());
}

bool DuplicatesPageModel::selectionBarShown() const {
    return duplicates::selectionBarShown(pageFacts());
}

bool DuplicatesPageModel::busy() const {
    return dupesState().isBusy();
}

bool DuplicatesPageModel::cleaning() const {
    return dupesState().status == ScanStatus::Cleaning;
}

QString DuplicatesPageModel::subtitle() const {
    if (!hasResults()) return I18n::instance().tr(QStringLiteral("dupes.subtitle"));
    qint64 wasted = 0;
    for (const DuplicateGroup& group : groups())
        wasted += group.wasted;
    return I18n::instance().tr(QStringLiteral("dupes.found"),
                               {{QStringLiteral("groups"), fmtCount(texts(), groups().size())},
                                {QStringLiteral("size"), fmtBytes(texts(), wasted)}});
}

QVariant DuplicatesPageModel::progress() const {
    return ScanProgress::toVariant(dupesState().progress);
}

QVariant DuplicatesPageModel::headline() const {
    const auto& progress = dupesState().progress;
    if (!progress) return {};
    return fmtCount(texts(), progress->count);
}

QString DuplicatesPageModel::error() const {
    const auto& state = dupesState();
    return state.status == ScanStatus::Error ? state.error : QString();
}

qint64 DuplicatesPageModel::lastFreed() const {
    return dupesState().lastFreed;
}

qint64 DuplicatesPageModel::lastFailed() const {
    return dupesState().lastFailed;
}

QString DuplicatesPageModel::bannerDetail() const {
    return dupesState().error;
}

int DuplicatesPageModel::selectedCount() const {
    return int(dupesState().selected.size());
}

// The first face of the list that this machine has, else the system's own.
QString DuplicatesPageModel::hashFamily() const {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : monospaceFamilies())
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QString DuplicatesPageModel::copiesText(int count) const {
    return I18n::instance().tr(QStringLiteral("dupes.copies"),
                               {{QStringLiteral("count"), fmtCount(texts(), count)}});
}

QString DuplicatesPageModel::wastedText(qint64 wasted) const {
    return QStringLiteral("· ") + fmtBytes(texts(), wasted);
}

QString DuplicatesPageModel::shortHash(const QString& hash) const {
    return duplicates::shortHash(hash);
}

bool DuplicatesPageModel::bannerShown(qint64 lastFreed, qint64 lastFailed,
                                      bool bannerVisible) const {
    return duplicates::bannerShown(lastFreed, lastFailed, bannerVisible);
}

bool DuplicatesPageModel::leavesNoCopy() const {
    return !notifier().fullySelectedGroups().isEmpty();
}

void DuplicatesPageModel::scan() {
    if (!m_folder.isEmpty()) notifier().scan(m_folder);
}

void DuplicatesPageModel::cancel() {
    notifier().cancel();
}

void DuplicatesPageModel::chooseFolder() {
    if (busy()) return;
    NativeBridge::instance().pickFolder(
        this, [this](const Outcome<std::optional<QString>>& picked) {
            if (picked.ok() && picked.value() && !picked.value()->isEmpty())
                setFolder(*picked.value());
        });
}

void DuplicatesPageModel::autoSelect(bool keepNewest) {
    notifier().autoSelect(keepNewest);
}

void DuplicatesPageModel::keepCopiesInChosenFolder() {
    NativeBridge::instance().pickFolder(this, [](const Outcome<std::optional<QString>>& picked) {
        if (picked.ok() && picked.value() && !picked.value()->isEmpty())
            notifier().keepCopiesIn(*picked.value());
    });
}

void DuplicatesPageModel::toggle(const QString& path) {
    notifier().toggle(path);
}

void DuplicatesPageModel::deselectAll() {
    notifier().setSelected({});
}

void DuplicatesPageModel::reveal(const QString& path) {
    NativeBridge::instance().reveal(path);
}

void DuplicatesPageModel::deleteSelected(bool toTrash) {
    m_cleaning = true;
    notifier().deleteSelected(toTrash);
}

void DuplicatesPageModel::setFolder(const QString& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    emit folderChanged();
    emit changed();
}

void DuplicatesPageModel::countSelectedBytes() {
    const PathSelection& selected = dupesState().selected;
    qint64 bytes = 0;
    if (!selected.isEmpty())
        for (const DuplicateGroup& group : groups())
            for (const FileItem& file : group.files)
                if (selected.contains(file.path)) bytes += file.size;
    m_selectedBytes = bytes;
}

} // namespace orvane::app
