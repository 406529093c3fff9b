/*
 * Runs the junk cycle on top of ScanTool: settings become scan ages, the report becomes category
 * rows, and the selection is a set of paths checked against the report's items. A deletion is
 * split by category into an ordinary part and an elevated part that runs second, and their results
 * are added up before the caller hears back.
 */
#include "junk_notifier.h"

#include "app_lifetime.h"

#include <algorithm>

namespace orvane::app {

// Ids are matched exactly against JunkCategory::id, so a renamed category drops out of the default
// selection without an error.
const QStringList JunkNotifier::kDefaultCategories = {
    "userCache",    "userLogs",   "systemCache", "temp",        "developer",   "browsers",
    "crashReports", "thumbnails", "journal",     "rotatedLogs", "flatpakCache"};

JunkNotifier::JunkNotifier(NativeBridge& bridge, SettingsNotifier& settings,
                           SystemInfoNotifier& systemInfo, QObject* parent)
    : ScanTool(QStringLiteral("junk"), bridge, settings, systemInfo, parent) {}

JunkNotifier& JunkNotifier::instance() {
    static JunkNotifier* notifier =
        keepForRun(new JunkNotifier(NativeBridge::instance(), SettingsNotifier::instance(),
                                    SystemInfoNotifier::instance(), nullptr));
    return *notifier;
}

JunkNotifier* JunkNotifier::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

void JunkNotifier::scan() {
    // The ages are captured by value, so a setting changed while the scan runs doesn't affect it.
    // A trash age that is switched off goes as nullopt, not as 0.
    const JunkScanAges ages{m_settings.tempAgeDays(),
                            m_settings.trashAgeOn() ? std::optional(m_settings.trashAgeDays())
                                                    : std::nullopt,
                            m_settings.downloadsAgeDays()};
    runScan([this, ages](QObject* context, Done<JunkReport> done) {
        m_bridge.scanJunk(context, ages, std::move(done));
    });
}

qint64 JunkNotifier::selectedBytes() const {
    if (!state().result) return 0;
    qint64 sum = 0;
    for (const JunkCategory& category : state().result->categories)
        for (const FileItem& item : category.items)
            if (state().selected.contains(item.path)) sum += item.size;
    return sum;
}

void JunkNotifier::toggleCategory(const QString& categoryId) {
    if (!state().result) return;
    const auto& categories = state().result->categories;
    const auto category = std::find_if(categories.begin(), categories.end(),
                                       [&](const JunkCategory& c) { return c.id == categoryId; });
    if (category == categories.end()) return;
    auto next = state().next();
    // With two of three items selected this is false and all three end up selected; the next call
    // finds it true and clears them.
    const bool allSelected =
        std::all_of(category->items.begin(), category->items.end(),
                    [&](const FileItem& item) { return next.selected.contains(item.path); });
    for (const FileItem& item : category->items) {
        if (allSelected)
            next.selected.remove(item.path);
        else
            next.selected.add(item.path);
    }
    setState(std::move(next));
}

QStringList JunkNotifier::allPaths() const {
    QStringList paths;
    if (!state().result) return paths;
    for (const JunkCategory& category : state().result->categories)
        for (const FileItem& item : category.items)
            paths << item.path;
    return paths;
}

PathSelection JunkNotifier::defaultSelection(const JunkReport& report) const {
    PathSelection selection;
    for (const JunkCategory& category : report.categories) {
        // Selecting what only an administrator can remove would end every
        // clean of a normal user with a list of failures.
        if (!kDefaultCategories.contains(category.id) || category.needsAdmin) continue;
        for (const FileItem& item : category.items)
            selection.add(item.path);
    }
    return selection;
}

JunkReport JunkNotifier::afterDelete(const JunkReport& report, const QSet<QString>& removed) const {
    JunkReport kept;
    for (const JunkCategory& category : report.categories) {
        // The size starts at 0 and grows with each kept item: of files of 100 and 50 bytes with
        // the second removed, the category keeps 100 and adds 100 to the total. needsAdmin is
        // carried over because startDeletion() reads it from the current report.
        JunkCategory rest{category.id, 0, {}, category.needsAdmin};
        for (const FileItem& item : category.items) {
            if (removed.contains(item.path)) continue;
            rest.items.append(item);
            rest.size += item.size;
        }
        if (rest.items.isEmpty()) continue;
        kept.total += rest.size;
        kept.categories.append(std::move(rest));
    }
    return kept;
}

void JunkNotifier::onResultChanged() {
    // The rows go in before the selection, so that the nested lists built for them receive it as
    // well.
    m_categories.replace(state().result ? state().result->categories : QList<JunkCategory>());
    m_categories.setSelection(state().selected);
    emit selectedBytesChanged();
}

void JunkNotifier::onSelectionChanged() {
    m_categories.setSelection(state().selected);
    emit selectedBytesChanged();
}

namespace {

// The merged result is ok only if both parts were, and when both carry an error the first one is
// kept.
DeleteResult sumOf(DeleteResult first, const DeleteResult& second) {
    first.freed += second.freed;
    first.failed += second.failed;
    first.inTrash += second.inTrash;
    first.inTrashBytes += second.inTrashBytes;
    first.ok = first.ok && second.ok;
    if (first.error.isEmpty()) first.error = second.error;
    return first;
}

} // namespace

// Needs a result to be present, since the report decides which paths are elevated.
void JunkNotifier::startDeletion(const QStringList& paths, const DeletionMode& mode,
                                 Done<DeleteResult> done) {
    QStringList adminPaths;
    QStringList adminCategories;
    const QSet<QString> chosen(paths.begin(), paths.end());
    for (const JunkCategory& category : state().result->categories) {
        if (!category.needsAdmin) continue;
        // A category is named only if it gained a path: with 2 paths before and 2 after it is left
        // out, with 3 after it is listed.
        const qsizetype before = adminPaths.size();
        for (const FileItem& item : category.items)
            if (chosen.contains(item.path)) adminPaths << item.path;
        if (adminPaths.size() > before) adminCategories << category.id;
    }
    QStringList userPaths;
    for (const QString& path : paths)
        if (!adminPaths.contains(path)) userPaths << path;
    // Takes the ordinary part's result and adds the elevated one. Without admin paths it passes
    // the first result on unchanged and starts no elevated run.
    auto elevated = [this, adminCategories, adminPaths, done](const DeleteResult& first) {
        if (adminPaths.isEmpty()) return done(Outcome<DeleteResult>::success(first));
        m_bridge.cleanAsAdmin(
            this, adminCategories, adminPaths,
            [first, done, adminPaths](const Outcome<DeleteResult>& outcome) {
                if (outcome.ok())
                    return done(Outcome<DeleteResult>::success(sumOf(first, outcome.value())));
                // A run that never answered removed nothing.
                DeleteResult none = DeleteResult::failure(outcome.error());
                // All admin paths count as failed, yet the sum is sent as a success so that what
                // the ordinary part freed is still reported along with the error.
                none.failed = adminPaths;
                done(Outcome<DeleteResult>::success(sumOf(first, none)));
            });
    };
    // With only admin paths chosen the ordinary deletion is skipped. If it does run and its
    // outcome is an error, that goes straight to done and the elevated run doesn't start.
    if (userPaths.isEmpty()) return elevated(DeleteResult::nothing());
    ScanTool::startDeletion(userPaths, mode,
                            [elevated, done](const Outcome<DeleteResult>& outcome) {
                                outcome.ok() ? elevated(outcome.value()) : done(outcome);
                            });
}

} // namespace orvane::app
