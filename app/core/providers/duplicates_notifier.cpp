#include "duplicates_notifier.h"

#include "app_lifetime.h"
#include "core/native/record_list.h"

#include <algorithm>

namespace orvane::app {

DuplicatesNotifier::DuplicatesNotifier(NativeBridge& bridge, SettingsNotifier& settings,
                                       SystemInfoNotifier& systemInfo, QObject* parent)
    : ScanTool(QStringLiteral("dupes"), bridge, settings, systemInfo, parent) {}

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
        m_bridge.scanDuplicates(context, root, kMinSize, std::move(done));
    });
}

void DuplicatesNotifier::autoSelect(bool keepNewest) {
    if (!state().result) return;
    auto next = state().next();
    next.selected = PathSelection();
    for (const DuplicateGroup& group : *state().result) {
        QList<FileItem> files = group.files;
        std::stable_sort(files.begin(), files.end(), [keepNewest](const auto& a, const auto& b) {
            return keepNewest ? a.modified > b.modified : a.modified < b.modified;
        });
        for (qsizetype i = 1; i < files.size(); ++i)
            next.selected.add(files[i].path);
    }
    setState(std::move(next));
}

QList<DuplicateGroup> DuplicatesNotifier::fullySelectedGroups() const {
    QList<DuplicateGroup> full;
    if (!state().result) return full;
    for (const DuplicateGroup& group : *state().result) {
        const bool all = std::all_of(group.files.begin(), group.files.end(), [this](const auto& f) {
            return state().selected.contains(f.path);
        });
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
        if (rest.files.size() < 2) continue;
        rest.wasted = rest.size * (rest.files.size() - 1);
        kept.append(std::move(rest));
    }
    return kept;
}

void DuplicatesNotifier::onResultChanged() {
    m_groups.replace(state().result.value_or(QList<DuplicateGroup>()));
    m_groups.setSelection(state().selected);
    emit fullySelectedGroupsChanged();
}

void DuplicatesNotifier::onSelectionChanged() {
    m_groups.setSelection(state().selected);
    emit fullySelectedGroupsChanged();
}

} // namespace orvane::app
