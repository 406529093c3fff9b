/*
 * Turns a scan notifier's state into the values and one-time outcomes that a page shows. The
 * getters here keep no copies: they read the notifier when asked, and the choice of body goes
 * through pageFacts() to the rules in scan_page. The notifier's signals are passed on as changed,
 * after refreshFigures() when the result or the selection moved. A deletion or an undo raises a
 * flag first, and its finishing signal becomes cleaned or undone only while that flag is up.
 */
#include "scan_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/keep_notifier.h"
#include "core/providers/scan_notifier.h"
#include "scan_page_rules.h"
#include "widgets/ui/ui_rules.h"

namespace orvane::app {
namespace {

// An undo that brought everything back needs no toast: the banner says so.
QVariantMap undoOutcome(const Translations& texts, const RestoreResult& result) {
    QString toast;
    // A failed undo is reported before any missed count is looked at, so one toast carries one
    // message. The error flag is derived from the toast: any text here means that something went
    // wrong.
    if (!result.ok)
        toast = texts.tr(QStringLiteral("common.error")) + QStringLiteral(": ") + result.error;
    else if (result.missedCount() > 0)
        toast = texts.tr(QStringLiteral("common.restoreMissed"),
                         {{QStringLiteral("count"), fmtCount(texts, result.missedCount())}});
    return {{QStringLiteral("toast"), toast}, {QStringLiteral("error"), !toast.isEmpty()}};
}

// The last name of a path, whichever separator the system uses.
QString lastName(const QString& path) {
    // lastIndexOf() gives -1 for a separator that is absent, so the larger index is the last
    // separator of either kind. In "C:\a\b.txt" the indexes are -1 and 4, and mid(5) gives
    // "b.txt". With no separator, mid(0) gives the whole text; a path that ends in one gives "".
    return path.mid(qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) +
                    1);
}

} // namespace

ScanPageModel::ScanPageModel(ScanNotifier& tool, QObject* parent) : QObject(parent), m_tool(tool) {
    for (auto signal : {&ScanNotifier::statusChanged, &ScanNotifier::progressChanged,
                        &ScanNotifier::errorChanged, &ScanNotifier::lastFreedChanged,
                        &ScanNotifier::lastFailedChanged, &ScanNotifier::undoChanged})
        connect(&tool, signal, this, &ScanPageModel::changed);
    // These two signals take the longer way round, so that figures a derived model keeps are up to
    // date before QML reads them on changed.
    for (auto signal : {&ScanNotifier::resultChanged, &ScanNotifier::selectedChanged})
        connect(&tool, signal, this, &ScanPageModel::resultOrSelectionChanged);
    connect(&I18n::instance(), &I18n::localeChanged, this, &ScanPageModel::changed);
    connect(&tool, &ScanNotifier::deleteFinished, this, [this](const DeleteResult& result) {
        if (!m_deleting) return;
        // Lowered before cleaned is emitted, so that a handler which starts another deletion at
        // once does not have its new flag cleared here.
        m_deleting = false;
        QVariantMap outcome = result.toVariant();
        outcome.insert(QStringLiteral("toast"), doneToast(result));
        outcome.insert(QStringLiteral("kept"), m_tool.lastKept() > 0);
        emit cleaned(outcome);
    });
    // The keep-list may have been edited by hand: a bad line is told after
    // the scan that left it out.
    connect(&tool, &ScanNotifier::scanFinished, &KeepNotifier::instance(), &KeepNotifier::reload);
    connect(&tool, &ScanNotifier::undoFinished, this, [this](const RestoreResult& result) {
        if (!m_undoing) return;
        m_undoing = false;
        emit undone(undoOutcome(I18n::instance().texts(), result));
    });
}

ScanPageBody::Value ScanPageModel::body() const {
    return scan_page::bodyFor(pageFacts());
}

bool ScanPageModel::hasResults() const {
    return scan_page::hasResults(pageFacts());
}

bool ScanPageModel::selectionBarShown() const {
    return scan_page::selectionBarShown(pageFacts());
}

bool ScanPageModel::busy() const {
    return m_tool.isBusy();
}

bool ScanPageModel::cleaning() const {
    return m_tool.status() == ScanStatus::Cleaning;
}

QVariant ScanPageModel::progress() const {
    if (!m_tool.hasProgress()) return {};
    return ScanProgress::toVariant(m_tool.progress());
}

QString ScanPageModel::error() const {
    return m_tool.status() == ScanStatus::Error ? m_tool.error() : QString();
}

int ScanPageModel::taskStage() const {
    const ScanPageBody::Value shown = body();
    // The body alone cannot tell a failure, since PageFacts carries no error, so the error is
    // passed separately. An Invitation without an error passes false three times.
    return ui::UiRules::stageOf(!error().isEmpty(), shown == ScanPageBody::Scanning,
                                shown == ScanPageBody::AllClear || shown == ScanPageBody::Results);
}

QString ScanPageModel::taskDetail() const {
    if (!error().isEmpty()) return error();
    switch (body()) {
    case ScanPageBody::AllClear:
        return I18n::instance().tr(QStringLiteral("common.nothingFound"));
    case ScanPageBody::Results:
        return subtitle();
    default:
        return {};
    }
}

qint64 ScanPageModel::lastFreed() const {
    return m_tool.lastFreed();
}

qint64 ScanPageModel::lastFailed() const {
    return m_tool.lastFailed();
}

QString ScanPageModel::bannerDetail() const {
    // Unlike error(), this does not depend on the Error status, so the notifier's text also
    // reaches the banner in other states.
    return m_tool.error();
}

int ScanPageModel::selectedCount() const {
    return m_tool.selectedCount();
}

bool ScanPageModel::bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible) const {
    // The freed and failed figures come from the caller, while the kept and restored counts are
    // read from the notifier at the time of the call.
    return scan_page::bannerShown(lastFreed, lastFailed, m_tool.lastKept(), m_tool.lastRestored(),
                                  bannerVisible);
}

QString ScanPageModel::keptNewsText() const {
    return scan_page::keptNewsText(I18n::instance().texts(), m_tool.lastKept(),
                                   m_tool.lastKeptBytes(), m_tool.lastRestored());
}

QString ScanPageModel::bannerHeadline() const {
    // bannerHeadline() and bannerNote() test the same condition with opposite branches, so the
    // text fills one of the two places and never both.
    return scan_page::keptNewsLeads(m_tool.lastFreed(), m_tool.lastFailed()) ? keptNewsText()
                                                                             : QString();
}

QString ScanPageModel::bannerNote() const {
    return scan_page::keptNewsLeads(m_tool.lastFreed(), m_tool.lastFailed()) ? QString()
                                                                             : keptNewsText();
}

bool ScanPageModel::canUndo() const {
    return m_tool.canUndo();
}

bool ScanPageModel::restoring() const {
    return m_tool.restoring();
}

void ScanPageModel::undo() {
    m_undoing = true;
    m_tool.undoLastDelete();
}

void ScanPageModel::alwaysKeep(const QString& path) {
    KeepNotifier::instance().keep(path);
    m_tool.keepForGood({path});
    emit alwaysKept(I18n::instance().texts().tr(QStringLiteral("common.keptToast"),
                                                {{QStringLiteral("name"), lastName(path)}}));
}

void ScanPageModel::cancel() {
    m_tool.cancel();
}

void ScanPageModel::toggle(const QString& path) {
    m_tool.toggle(path);
}

void ScanPageModel::deselectAll() {
    m_tool.setSelected({});
}

void ScanPageModel::reveal(const QString& path) {
    NativeBridge::instance().reveal(path);
}

void ScanPageModel::deleteSelected(bool toTrash) {
    // Raised before the call, so that an outcome delivered while deleteSelected() is still running
    // is not dropped.
    m_deleting = true;
    m_tool.deleteSelected(toTrash);
}

scan_page::PageFacts ScanPageModel::pageFacts() const {
    // The order must match the members of PageFacts. Two bools are followed by two ints, so a
    // swapped pair would still compile and show the wrong body.
    return {m_tool.status() == ScanStatus::Scanning, m_tool.hasResult(), resultCount(),
            shownCount()};
}

void ScanPageModel::resultOrSelectionChanged() {
    refreshFigures();
    emit changed();
}

} // namespace orvane::app
