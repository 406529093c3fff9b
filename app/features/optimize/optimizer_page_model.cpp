/*
 * Turns the memory and startup notifiers' data into display values, computed afresh on each read.
 * The page's own state is just m_freeing and m_result. freeMemory() starts a run through
 * NativeBridge, whose answer arrives in finishFreeing(); that stores the result, asks
 * MemoryNotifier to refresh and ends the run. Startup changes are handed to StartupNotifier, and
 * its finished signals come back to refused(), which speaks up only on failure.
 */
#include "optimizer_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/memory_notifier.h"
#include "core/providers/startup_notifier.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/theme.h"
#include "optimizer_rules.h"

namespace orvane::app {
namespace {

constexpr int kStartupPathLength = 70;

const Translations& texts() {
    return I18n::instance().texts();
}

MemoryInfo memory() {
    return MemoryNotifier::instance().valueOrEmpty();
}

QVariantMap figureRow(const char* key, qint64 bytes, const QColor& color) {
    return {{QStringLiteral("label"), texts().tr(QString::fromLatin1(key))},
            {QStringLiteral("value"), fmtBytes(texts(), bytes)},
            {QStringLiteral("color"), color}};
}

// The label of a kind: this platform's startup-place name first, then the
// general one.
QString kindLabel(const QString& kind) {
    // For "daemon" this looks up "optimize.kindsWin.daemon" with the platform's suffix, then
    // without it. Only when both are absent does the label come from "optimize.kinds.daemon".
    const QString place = QStringLiteral("optimize.kindsWin.") + kind;
    if (texts().text(place + platformKeySuffix()) || texts().text(place))
        return texts().trPlatform(place);
    return texts().trPlatform(QStringLiteral("optimize.kinds.") + kind);
}

} // namespace

OptimizerPageModel::OptimizerPageModel(QObject* parent) : QObject(parent) {
    connect(&MemoryNotifier::instance(), &MemoryNotifier::stateChanged, this,
            &OptimizerPageModel::memoryChanged);
    // The cached row is drawn in the theme's faint text.
    connect(Theme::instance(), &Theme::velChanged, this, &OptimizerPageModel::memoryChanged);
    // No run changes here, but the button label and result line are translated too and are
    // announced through `freeingChanged`.
    connect(&I18n::instance(), &I18n::localeChanged, this, [this] {
        emit memoryChanged();
        emit freeingChanged();
    });
    // The notifier is shared and outlives this page, so both connections name `this` as context:
    // they end when the page model is destroyed. The item is ignored because the message is the
    // same for each one.
    StartupNotifier& startup = StartupNotifier::instance();
    connect(&startup, &StartupNotifier::setEnabledFinished, this,
            [this](const StartupItem&, bool ok) { refused(ok); });
    connect(&startup, &StartupNotifier::removeFinished, this,
            [this](const StartupItem&, bool ok) { refused(ok); });
}

bool OptimizerPageModel::memoryReady() const {
    return MemoryNotifier::instance().hasValue();
}

double OptimizerPageModel::usedShare() const {
    const MemoryInfo info = memory();
    return optimizer::usedShare(info.used, info.total);
}

bool OptimizerPageModel::pressureHigh() const {
    return optimizer::pressureHigh(memory().pressure);
}

QString OptimizerPageModel::percentText() const {
    return fmtPercent(texts(), usedShare());
}

QString OptimizerPageModel::usedOfText() const {
    const MemoryInfo info = memory();
    return fmtBytes(texts(), info.used) + QStringLiteral(" / ") + fmtBytes(texts(), info.total);
}

QVariantList OptimizerPageModel::figures() const {
    const MemoryInfo info = memory();
    QVariantList rows;
    // shownFigures() settles which rows appear and in what order; the switch only attaches label,
    // value and colour.
    for (const optimizer::Figure figure : optimizer::shownFigures(info.wired, info.compressed)) {
        switch (figure) {
        case optimizer::Figure::Free:
            rows.append(figureRow("optimize.free", info.free, fixed::color(fixed::accent)));
            break;
        case optimizer::Figure::Wired:
            rows.append(figureRow("optimize.wired", info.wired, fixed::color(fixed::sky)));
            break;
        case optimizer::Figure::Compressed:
            rows.append(
                figureRow("optimize.compressed", info.compressed, fixed::color(fixed::violet)));
            break;
        case optimizer::Figure::Cached:
            rows.append(
                figureRow("optimize.cached", info.cached, Theme::instance()->vel().textFaint));
            break;
        }
    }
    return rows;
}

QVariantList OptimizerPageModel::processes() const {
    const MemoryInfo info = memory();
    QList<qint64> mems;
    for (const ProcInfo& process : info.topProcesses)
        mems.append(process.mem);
    // Measured over the full list before it is cut, so a large process beyond the shown rows still
    // sets the scale.
    const qint64 largest = optimizer::largestMem(mems);
    QVariantList rows;
    // first(n) requires n to be no more than the list's size, hence the minimum: 5 processes give
    // 5 rows, 20 give 8.
    for (const ProcInfo& process : info.topProcesses.first(
             std::min<qsizetype>(info.topProcesses.size(), optimizer::kShownProcesses)))
        rows.append(QVariantMap{
            {QStringLiteral("name"), process.name},
            {QStringLiteral("memText"), fmtBytes(texts(), process.mem)},
            {QStringLiteral("share"), optimizer::processBarShare(process.mem, largest)}});
    return rows;
}

QString OptimizerPageModel::freeLabel() const {
    return texts().tr(m_freeing ? QStringLiteral("optimize.freeing")
                                : QStringLiteral("optimize.freeMemory"));
}

QString OptimizerPageModel::resultText() const {
    if (!m_result) return {};
    switch (optimizer::resultLineFor(m_result->ok, m_result->freed)) {
    case optimizer::ResultLine::Freed:
        return texts().tr(QStringLiteral("optimize.freed"),
                          {{QStringLiteral("size"), fmtBytes(texts(), m_result->freed)}});
    case optimizer::ResultLine::NoChange:
        return texts().tr(QStringLiteral("optimize.noChange"));
    // Leaves the switch for the return below, which hands out the host's error text untranslated.
    case optimizer::ResultLine::Error:
        break;
    }
    return m_result->error;
}

bool OptimizerPageModel::resultFreed() const {
    // The optional is tested first because reading an empty one is undefined; it is empty before
    // the first run and during each run.
    return m_result &&
           optimizer::resultLineFor(m_result->ok, m_result->freed) == optimizer::ResultLine::Freed;
}

bool OptimizerPageModel::sideBySide(double width) const {
    return optimizer::sideBySide(width);
}

QColor OptimizerPageModel::kindColor(const QString& kind) const {
    return fixed::color(optimizer::kindColor(kind));
}

QString OptimizerPageModel::startupLead(const QString& kind, const QString& path) const {
    return path.isEmpty() ? kindLabel(kind) : kindLabel(kind) + listSeparator(texts());
}

QString OptimizerPageModel::startupPath(const QString& path) const {
    return shortPath(path, kStartupPathLength);
}

// U+2066 opens a left-to-right isolate and U+2069 closes it. They must stay paired, or the
// direction would spill into text that follows.
QString OptimizerPageModel::startupDetail(const QString& kind, const QString& path) const {
    // Kept left to right in both languages, so the path's separators stay put.
    return QChar(0x2066) + startupLead(kind, path) + startupPath(path) + QChar(0x2069);
}

// The flag is set and the old result dropped before the signal, so bindings that read on it see
// "freeing" and no stale line. Both also precede the bridge call, so nothing here can overwrite
// what finishFreeing() sets.
void OptimizerPageModel::freeMemory() {
    if (m_freeing) return;
    m_freeing = true;
    m_result.reset();
    emit freeingChanged();
    NativeBridge::instance().optimizeMemory(
        this, [this](const Outcome<MemoryOptimizeResult>& outcome) { finishFreeing(outcome); });
}

void OptimizerPageModel::setEnabled(const StartupItem& item, bool enabled) {
    StartupNotifier::instance().setEnabled(item, enabled);
}

void OptimizerPageModel::remove(const StartupItem& item) {
    StartupNotifier::instance().remove(item);
}

void OptimizerPageModel::finishFreeing(const Outcome<MemoryOptimizeResult>& outcome) {
    // Two failures are told apart. A failed outcome carries no result, so only a toast appears and
    // the result line stays empty. An outcome that arrived may still hold a result that is not ok,
    // and that one is kept for the line.
    if (outcome.ok()) {
        m_result = outcome.value();
        MemoryNotifier::instance().refresh();
        // Independent of the result line: a run that is not ok but freed some bytes shows the
        // freed size and also toasts its error.
        if (!m_result->ok && !m_result->error.isEmpty()) emit toast(m_result->error, true);
    } else {
        emit toast(outcome.error(), true);
    }
    // Reached from both branches; otherwise the guard in freeMemory() would block each later
    // press. The signal comes last, so readers see the final flag and result together.
    m_freeing = false;
    emit freeingChanged();
}

void OptimizerPageModel::refused(bool ok) {
    if (!ok) emit toast(texts().trPlatform(QStringLiteral("optimize.requiresAdmin")), true);
}

} // namespace orvane::app
