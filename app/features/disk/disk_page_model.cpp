/*
 * Joins the shared DiskNotifier state, read afresh by each getter, with what belongs to this page:
 * the folder to analyse, a copy of the tree and the stack of opened folders. Notifier signals are
 * passed on as changed, but a new result first goes through takeResult(), which replaces tree and
 * stack together because the stack holds raw pointers into the tree. Deleting, undoing and keeping
 * raise a flag before calling the notifier, and takeResult() reads those flags to tell an altered
 * tree from a new analysis. Per-child calls take an index into the shown node and resolve it
 * through child().
 */
#include "disk_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/disk_notifier.h"
#include "core/providers/keep_notifier.h"
#include "disk_rules.h"
#include "features/scan_page/scan_page_rules.h"
#include "widgets/ui/ui_rules.h"

#include <QColor>
#include <algorithm>

namespace orvane::app {
namespace {

const ScanState<DiskNode>& diskState() {
    return DiskNotifier::instance().state();
}

const Translations& texts() {
    return I18n::instance().texts();
}

QString translated(const char* key, const QVariantMap& params = {}) {
    return I18n::instance().tr(QString::fromLatin1(key), params);
}

QString filesText(qint64 files) {
    return translated("common.files", {{QStringLiteral("count"), fmtCount(texts(), files)}});
}

// The "other" entry takes its label from the translations, so it follows the language; other nodes
// show their own name.
QString nameOf(const DiskNode& node) {
    return node.isOther ? translated("disk.other") : node.name;
}

} // namespace

DiskPageModel::DiskPageModel(QObject* parent) : QObject(parent) {
    DiskNotifier& disk = DiskNotifier::instance();
    for (auto figures : {&DiskNotifier::statusChanged, &DiskNotifier::progressChanged,
                         &DiskNotifier::errorChanged})
        connect(&disk, figures, this, &DiskPageModel::changed);
    // The result is taken before changed goes out, so that bindings reading body or breadcrumb
    // again find the new stack.
    connect(&disk, &DiskNotifier::resultChanged, this, [this] {
        takeResult();
        emit changed();
    });
    for (auto figures : {&DiskNotifier::selectedChanged, &DiskNotifier::lastFreedChanged,
                         &DiskNotifier::lastFailedChanged, &DiskNotifier::undoChanged})
        connect(&disk, figures, this, &DiskPageModel::changed);
    connect(&disk, &DiskNotifier::deleteFinished, this, [this](const DeleteResult& result) {
        // The notifier is shared, so a deletion this page did not ask for may end here too; it is
        // ignored. The flag stays up until this point, so a result that arrives earlier still
        // keeps the opened folders.
        if (!m_deleting) return;
        m_deleting = false;
        m_failed = QSet<QString>(result.failed.begin(), result.failed.end());
        emit changed();
        emit cleaned(result.toVariant());
    });
    connect(&disk, &DiskNotifier::undoFinished, this, [this] { m_undoing = false; });
    connect(&I18n::instance(), &I18n::localeChanged, this, &DiskPageModel::changed);
    // A result may already be there when the page is created, and no signal would announce it
    // again.
    takeResult();

    // The last analysed root wins over the home folder, which is then not asked for.
    if (!disk.lastRoot().isEmpty()) {
        m_folder = disk.lastRoot();
        return;
    }
    NativeBridge::instance().homeDir(this, [this](const Outcome<QString>& home) {
        // The answer may come after the user has picked a folder, so it only fills an empty one.
        // If it fails, the folder stays empty and canAnalyze() stays false.
        if (home.ok() && m_folder.isEmpty()) setFolder(home.value());
    });
}

// A new analysis starts the stack at its root; the same tree after a
// deletion, or with an item newly kept, keeps the opened folders that are
// still there. A result that
// went away (a new analysis runs, or it failed) leaves the last tree where
// it was.
void DiskPageModel::takeResult() {
    const auto& result = diskState().result;
    if (!result) return;
    // Paths are noted as text because the node pointers end with the old tree. Entry 0 is left
    // out, since the new root takes its place.
    QStringList opened;
    if (m_deleting || m_keeping || m_undoing)
        for (size_t i = 1; i < m_stack.size(); ++i)
            opened.append(m_stack[i]->path);
    else
        m_failed.clear();
    // From here until the next line m_stack may point into a tree that is gone, so nothing may
    // read it or emit a signal in between.
    m_tree = std::make_shared<const DiskNode>(*result);
    m_stack = {m_tree.get()};
    // Each path is sought among the children of the node reached last, and the first one missing
    // ends the walk. With /a, /a/b and /a/b/c opened and /a/b deleted, the stack ends at /a.
    for (const QString& path : opened) {
        const auto& children = m_stack.back()->children();
        const auto next =
            std::find_if(children.begin(), children.end(),
                         [&path](const DiskNode& child) { return child.path == path; });
        if (next == children.end()) break;
        m_stack.push_back(&*next);
    }
    emit shownChanged();
}

void DiskPageModel::showStack() {
    emit changed();
    emit shownChanged();
}

// An unchanged folder emits nothing, so picking the same one again causes no refresh.
void DiskPageModel::setFolder(const QString& folder) {
    if (folder == m_folder) return;
    m_folder = folder;
    emit changed();
}

DiskPageModel::Body DiskPageModel::body() const {
    // The second argument asks for the page's own stack, not the notifier's result, so a tree kept
    // from an earlier analysis still counts.
    switch (disk::bodyFor(diskState().status == ScanStatus::Scanning, !m_stack.empty())) {
    case disk::Body::Scanning:
        return Scanning;
    case disk::Body::Map:
        return Map;
    case disk::Body::Invitation:
        break;
    }
    return Invitation;
}

bool DiskPageModel::canAnalyze() const {
    return !m_folder.isEmpty() && !diskState().isBusy();
}

bool DiskPageModel::folderEnabled() const {
    return !diskState().isBusy();
}

// Asks the notifier's result, unlike body(), which asks the stack. subtitle() relies on this check
// before it dereferences the result.
bool DiskPageModel::reanalyzeShown() const {
    const auto& state = diskState();
    return state.result.has_value() && state.status != ScanStatus::Scanning;
}

QString DiskPageModel::subtitle() const {
    if (!reanalyzeShown()) return translated("disk.subtitle");
    const DiskNode& root = *diskState().result;
    return fmtBytes(texts(), root.size) + listSeparator(texts()) + filesText(root.files);
}

QString DiskPageModel::scanningTitle() const {
    return translated("disk.scanningHint", {{QStringLiteral("root"), m_folder}});
}

QVariant DiskPageModel::progress() const {
    return ScanProgress::toVariant(diskState().progress);
}

// The text is passed on only in the Error state, so one left from an earlier failure does not show
// in another.
QString DiskPageModel::error() const {
    const auto& state = diskState();
    return state.status == ScanStatus::Error ? state.error : QString();
}

// Follows the stack from the root down. With three folders opened only entry 2 is marked last, and
// only entry 0 has the home icon.
QVariantList DiskPageModel::breadcrumb() const {
    QVariantList entries;
    for (size_t i = 0; i < m_stack.size(); ++i) {
        const DiskNode& node = *m_stack[i];
        entries.append(
            QVariantMap{{QStringLiteral("label"),
                         nameThenFigure(texts(), node.name, fmtBytes(texts(), node.size))},
                        {QStringLiteral("iconName"),
                         i == 0 ? QStringLiteral("home") : QStringLiteral("folder")},
                        {QStringLiteral("last"), i + 1 == m_stack.size()}});
    }
    return entries;
}

QString DiskPageModel::shownPath() const {
    const DiskNode* shown = shownNode();
    return shown ? shown->path : QString();
}

// The one range check behind the per-child methods: a negative or too large index, or no shown
// node, gives null, and callers turn that into an empty text, false or no action. The pointer
// lives only as long as the current tree, so it must not be held across a new result.
const DiskNode* DiskPageModel::child(int index) const {
    const DiskNode* shown = shownNode();
    if (!shown || index < 0 || static_cast<size_t>(index) >= shown->children().size())
        return nullptr;
    return &shown->children()[static_cast<size_t>(index)];
}

QString DiskPageModel::childName(int index) const {
    const DiskNode* node = child(index);
    return node ? nameOf(*node) : QString();
}

QString DiskPageModel::childDetail(int index) const {
    const DiskNode* node = child(index);
    if (!node) return {};
    const QString separator = listSeparator(texts());
    QString detail = fmtBytes(texts(), node->size) + separator +
                     fmtPercent(texts(), disk::shareOf(*node, *shownNode()));
    // The file count is left out when it is 0, so the detail then ends with the share.
    if (node->files >= 1) detail += separator + filesText(node->files);
    return detail;
}

QString DiskPageModel::childPath(int index) const {
    const DiskNode* node = child(index);
    return node ? shortPath(node->path, 60) : QString();
}

QString DiskPageModel::childAccessibleName(int index) const {
    const DiskNode* node = child(index);
    if (!node) return {};
    // The "other" entry is tested before isDir, as it is neither a folder nor a file to the
    // reader.
    const char* kind = node->isOther ? "disk.kindOther"
                       : node->isDir ? "disk.kindFolder"
                                     : "disk.kindFile";
    const QString name = translated(
        "disk.tileName",
        {{QStringLiteral("name"), nameOf(*node)},
         {QStringLiteral("size"), fmtBytes(texts(), node->size)},
         {QStringLiteral("share"), fmtPercent(texts(), disk::shareOf(*node, *shownNode()))},
         {QStringLiteral("kind"), translated(kind)}});
    // One mark at most is spoken: a failed deletion comes before kept, and kept before selected. A
    // child that is still selected after failing to go is read as failed.
    if (failed(index))
        return name + translated("common.spokenSeparator") + translated("disk.tileFailed");
    if (isKept(index))
        return name + translated("common.spokenSeparator") + translated("disk.tileKept");
    if (isSelected(index))
        return name + translated("common.spokenSeparator") + translated("disk.tileSelected");
    return name;
}

bool DiskPageModel::canOpen(int index) const {
    const DiskNode* node = child(index);
    return node && disk::canOpen(*node);
}

void DiskPageModel::chooseFolder() {
    if (!folderEnabled()) return;
    NativeBridge::instance().pickFolder(
        this, [this](const Outcome<std::optional<QString>>& picked) {
            // A failed dialog, one that ended without a folder and an empty path all leave the
            // current folder as it was.
            if (picked.ok() && picked.value() && !picked.value()->isEmpty())
                setFolder(*picked.value());
        });
}

void DiskPageModel::analyze() {
    if (canAnalyze()) DiskNotifier::instance().analyze(m_folder);
}

void DiskPageModel::cancel() {
    DiskNotifier::instance().cancel();
}

void DiskPageModel::open(int index) {
    const DiskNode* node = child(index);
    if (!node || !disk::canOpen(*node)) return;
    // The pointer leads into the tree that m_tree holds, which is what keeps it alive on the
    // stack.
    m_stack.push_back(node);
    showStack();
}

void DiskPageModel::goTo(int entry) {
    // The last entry is refused as well, since it is already shown. With three entries goTo(2)
    // does nothing, while goTo(1) cuts the stack to two.
    if (entry < 0 || static_cast<size_t>(entry) + 1 >= m_stack.size()) return;
    m_stack.resize(static_cast<size_t>(entry) + 1);
    showStack();
}

void DiskPageModel::up() {
    // The entry before the last: three entries give 1. At the root this is -1 and on an empty
    // stack -2, both refused by goTo().
    goTo(static_cast<int>(m_stack.size()) - 2);
}

void DiskPageModel::highlight(int index) {
    if (child(index)) emit highlightRequested(index);
}

void DiskPageModel::reveal(int index) {
    const DiskNode* node = child(index);
    if (node && disk::canReveal(*node)) NativeBridge::instance().reveal(node->path);
}

int DiskPageModel::selectedCount() const {
    return DiskNotifier::instance().selectedCount();
}

// The chosen paths are measured against the page's own tree, so without one the sum is 0.
qint64 DiskPageModel::selectedBytes() const {
    if (!m_tree) return 0;
    return disk::selectedBytes(*m_tree, DiskNotifier::instance().state().selected);
}

bool DiskPageModel::cleaning() const {
    return diskState().status == ScanStatus::Cleaning;
}

qint64 DiskPageModel::lastFreed() const {
    return diskState().lastFreed;
}

qint64 DiskPageModel::lastFailed() const {
    return diskState().lastFailed;
}

// Headline and note share one test with opposite outcomes, so the news of kept items appears in
// one of them and the other stays empty.
QString DiskPageModel::bannerHeadline() const {
    const auto& state = diskState();
    return scan_page::keptNewsLeads(state.lastFreed, state.lastFailed)
               ? scan_page::keptNewsText(texts(), state.lastKept, state.lastKeptBytes,
                                         state.lastRestored)
               : QString();
}

QString DiskPageModel::bannerNote() const {
    const auto& state = diskState();
    return scan_page::keptNewsLeads(state.lastFreed, state.lastFailed)
               ? QString()
               : scan_page::keptNewsText(texts(), state.lastKept, state.lastKeptBytes,
                                         state.lastRestored);
}

bool DiskPageModel::canUndo() const {
    return diskState().canUndo();
}

bool DiskPageModel::restoring() const {
    return diskState().restoring;
}

bool DiskPageModel::bannerShown(bool bannerVisible) const {
    const auto& state = diskState();
    return scan_page::bannerShown(state.lastFreed, state.lastFailed, state.lastKept,
                                  state.lastRestored, bannerVisible);
}

void DiskPageModel::undo() {
    if (!canUndo()) return;
    // Raised before the call, so a result that arrives during it already keeps the opened folders.
    // undoFinished lowers it.
    m_undoing = true;
    DiskNotifier::instance().undoLastDelete();
}

// The "other" entry and kept items cannot be chosen. True also means that child(index) is not
// null, which toggle(), chooseOnly() and alwaysKeep() rely on when they dereference it.
bool DiskPageModel::canSelect(int index) const {
    const DiskNode* node = child(index);
    return node && !node->isOther && !node->kept;
}

bool DiskPageModel::isKept(int index) const {
    const DiskNode* node = child(index);
    return node && node->kept;
}

void DiskPageModel::alwaysKeep(int index) {
    if (!canSelect(index)) return;
    // Copied, because keepForGood() may bring a new result, and with it a new tree, while the path
    // is still in use.
    const QString path = child(index)->path;
    KeepNotifier::instance().keep(path);
    // The flag spans just this call, so it covers a result delivered while keepForGood() runs, not
    // one that comes later.
    m_keeping = true;
    DiskNotifier::instance().keepForGood({path});
    m_keeping = false;
}

// The selection goes by path rather than index, so it holds across folders and survives a rebuilt
// tree.
bool DiskPageModel::isSelected(int index) const {
    const DiskNode* node = child(index);
    return node && DiskNotifier::instance().state().selected.contains(node->path);
}

bool DiskPageModel::failed(int index) const {
    const DiskNode* node = child(index);
    return node && m_failed.contains(node->path);
}

// Refused while the notifier is busy, so the selection does not change from here under a running
// operation.
void DiskPageModel::toggle(int index) {
    if (canSelect(index) && !diskState().isBusy())
        DiskNotifier::instance().toggle(child(index)->path);
}

// setSelected() gets a list of one path, which drops choices made in other folders too.
void DiskPageModel::chooseOnly(int index) {
    if (canSelect(index) && !diskState().isBusy())
        DiskNotifier::instance().setSelected({child(index)->path});
}

bool DiskPageModel::canReveal(int index) const {
    const DiskNode* node = child(index);
    return node && disk::canReveal(*node);
}

void DiskPageModel::deselectAll() {
    DiskNotifier::instance().setSelected({});
}

void DiskPageModel::deleteSelected(bool toTrash) {
    // Returning before the flag is raised matters: with nothing to delete it would stay up, and
    // the next analysis would be taken for the result of a deletion.
    if (selectedCount() == 0 || diskState().isBusy()) return;
    m_deleting = true;
    DiskNotifier::instance().deleteSelected(toTrash);
}

void DiskPageModel::setListShown(bool shown) {
    if (shown == m_listShown) return;
    m_listShown = shown;
    emit colouringChanged();
}

void DiskPageModel::setByKind(bool byKind) {
    if (byKind == m_byKind) return;
    m_byKind = byKind;
    // Both signals are needed: byKind notifies through colouringChanged, but kindLegend through
    // changed, and the legend depends on the mode.
    emit colouringChanged();
    emit changed();
}

QVariantList DiskPageModel::kindLegend() const {
    const DiskNode* shown = shownNode();
    if (!m_byKind || !shown) return {};
    const host::KindBytes bytes = shown->kindBytes();
    std::vector<std::size_t> kinds;
    // The position in the array is the FileKind value, so indices are collected and sorted in
    // place of the byte counts. Kinds with no bytes are dropped.
    for (std::size_t kind = 0; kind < bytes.size(); ++kind)
        if (bytes[kind] > 0) kinds.push_back(kind);
    // Largest first; the stable sort keeps kinds with equal bytes in enum order, so the legend
    // does not shuffle between reads.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&bytes](std::size_t a, std::size_t b) { return bytes[a] > bytes[b]; });
    QVariantList legend;
    for (const std::size_t kind : kinds) {
        const auto fileKind = static_cast<host::FileKind>(kind);
        const QString name = QString::fromLatin1(host::fileKindName(fileKind));
        // The share is of the shown folder, not of the whole tree: 30 bytes in a folder of 120
        // give 0.25. A folder of size 0 gives 0 rather than a division by zero.
        const double share =
            shown->size > 0 ? static_cast<double>(bytes[kind]) / static_cast<double>(shown->size)
                            : 0.0;
        // The kind's name doubles as the end of a translation key, so a new kind needs a text
        // under "large.filters." as well.
        legend.append(QVariantMap{
            {QStringLiteral("kind"), name},
            {QStringLiteral("text"), I18n::instance().tr(QStringLiteral("large.filters.") + name) +
                                         listSeparator(texts()) + fmtBytes(texts(), bytes[kind]) +
                                         listSeparator(texts()) + fmtPercent(texts(), share)},
            {QStringLiteral("color"), QColor::fromRgba(disk::kindColor(fileKind))}});
    }
    return legend;
}

int DiskPageModel::taskStage() const {
    return ui::UiRules::stageOf(!error().isEmpty(), body() == Scanning, body() == Map);
}

QString DiskPageModel::taskDetail() const {
    // An error comes before the subtitle, because after a failed analysis the last tree can still
    // be on the stack.
    if (!error().isEmpty()) return error();
    return body() == Map ? subtitle() : QString();
}

} // namespace orvane::app
