/*
 * Finds duplicate files through the shared scan cycle, chooses which copies to delete and checks a
 * deletion before it goes ahead. vetDeletion() stores the paths and the continuation, a pool
 * thread runs the check on copies, and onKeptCopiesChecked() resumes on the notifier's thread with
 * the paths that may go. m_vetted and m_go therefore hold one pending request at a time. Changes
 * of result or selection are passed to the group model and announced through
 * fullySelectedGroupsChanged().
 */
#include "duplicates_notifier.h"

#include "app_lifetime.h"
#include "core/native/record_list.h"

#include <QPromise>
#include <QThreadPool>
#include <algorithm>
#include <utility>

namespace orvane::app {

DuplicatesNotifier::DuplicatesNotifier(NativeBridge& bridge, SettingsNotifier& settings,
                                       SystemInfoNotifier& systemInfo, QObject* parent)
    : ScanTool(QStringLiteral("dupes"), bridge, settings, systemInfo, parent) {
    connect(&m_check, &QFutureWatcherBase::finished, this,
            &DuplicatesNotifier::onKeptCopiesChecked);
}

DuplicatesNotifier& DuplicatesNotifier::instance() {
    static DuplicatesNotifier* notifier =
        keepForRun(new DuplicatesNotifier(NativeBridge::instance(), SettingsNotifier::instance(),
                                          SystemInfoNotifier::instance(), nullptr));
    return *notifier;
}

DuplicatesNotifier* DuplicatesNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

void DuplicatesNotifier::scan(const QString& root) {
    if (root != m_lastRoot) {
        m_lastRoot = root;
        emit lastRootChanged();
    }
    runScan([this, root](QObject* context, Done<QList<DuplicateGroup>> done) {
        m_bridge.scanDuplicates(context, root, kMinSize, m_settings.keepDigests(), std::move(done));
    });
}

void DuplicatesNotifier::autoSelect(bool keepNewest) {
    if (!state().result) return;
    auto next = state().next();
    // Starts from nothing, so choices made earlier do not survive.
    next.selected = PathSelection();
    for (const DuplicateGroup& group : *state().result) {
        QList<FileItem> files = group.files;
        // Puts the copy to keep first. With dates 10, 30 and 20 and keepNewest set, the order is
        // 30, 20, 10, so the last two get selected. The stable sort leaves files of equal date in
        // the group's order, so a tie for first place keeps the one listed earlier.
        std::stable_sort(files.begin(), files.end(), [keepNewest](const auto& a, const auto& b) {
            return keepNewest ? a.modified > b.modified : a.modified < b.modified;
        });
        for (qsizetype i = 1; i < files.size(); ++i)
            next.selected.add(files[i].path);
    }
    setState(std::move(next));
}

void DuplicatesNotifier::keepCopiesIn(const QString& folder) {
    if (!state().result) return;
    auto next = state().next();
    // The qualifier is needed because this method hides the free function of the same name.
    next.selected = app::keepCopiesIn(*state().result, state().selected, folder);
    setState(std::move(next));
}

// The check reads the disk, so it runs on the pool and the deletion goes on
// from the event loop. The notifier is cleaning meanwhile, so neither the
// result nor the state can move under it. Should the notifier go first, its
// watcher goes with it and the check's answer is dropped.
void DuplicatesNotifier::vetDeletion(const QStringList& paths,
                                     std::function<void(const QStringList&)> go) {
    m_vetted = paths;
    m_go = std::move(go);
    // QPromise cannot be copied; sharing it keeps the task copyable, as std::function requires.
    auto promise = std::make_shared<QPromise<HeldBack>>();
    m_check.setFuture(promise->future());
    // The task captures copies and not the notifier itself, so the pool's thread never touches its
    // members.
    QThreadPool::globalInstance()->start([promise,
                                          groups = state().result.value_or(QList<DuplicateGroup>()),
                                          selection = PathSelection(paths), check = m_fileCheck] {
        promise->start();
        promise->addResult(withoutKeptCopy(groups, selection, check));
        promise->finish();
    });
}

void DuplicatesNotifier::onKeptCopiesChecked() {
    const HeldBack held = m_check.result();
    if (held.groups > 0) emit keptCopiesMissing(held.groups);
    // Both members are emptied before the continuation runs, so it may lead to a new check without
    // that check's values being overwritten.
    QStringList cleared = std::exchange(m_vetted, {});
    cleared.removeIf([&held](const QString& path) { return held.paths.contains(path); });
    std::exchange(m_go, {})(cleared);
}

QList<DuplicateGroup> DuplicatesNotifier::fullySelectedGroups() const {
    QList<DuplicateGroup> full;
    if (!state().result) return full;
    for (const DuplicateGroup& group : *state().result) {
        const bool all = std::all_of(group.files.begin(), group.files.end(), [this](const auto& f) {
            return state().selected.contains(f.path);
        });
        // all_of is true for an empty list, so an empty group is ruled out separately.
        if (!group.files.isEmpty() && all) full.append(group);
    }
    return full;
}

QVariantList DuplicatesNotifier::fullySelectedGroupList() const {
    return toVariantList(fullySelectedGroups());
}

QList<DuplicateGroup> DuplicatesNotifier::afterDelete(const QList<DuplicateGroup>& groups,
                                                      const QSet<QString>& removed) const {
    QList<DuplicateGroup> kept;
    for (const DuplicateGroup& group : groups) {
        DuplicateGroup rest = group;
        rest.files.removeIf(
            [&removed](const FileItem& file) { return removed.contains(file.path); });
        // A single remaining file is no longer a duplicate.
        if (rest.files.size() < 2) continue;
        // With size 100 and four files, deleting one leaves three and 200 wasted bytes.
        rest.wasted = rest.size * (rest.files.size() - 1);
        kept.append(std::move(rest));
    }
    return kept;
}

void DuplicatesNotifier::onResultChanged() {
    m_groups.replace(state().result.value_or(QList<DuplicateGroup>()));
    // Comes after replace() so that the selected counts are announced for the new rows.
    m_groups.setSelection(state().selected);
    emit fullySelectedGroupsChanged();
}

void DuplicatesNotifier::onSelectionChanged() {
    m_groups.setSelection(state().selected);
    emit fullySelectedGroupsChanged();
}

} // namespace orvane::app
