#include "junk_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/junk_notifier.h"
#include "core/theme/theme.h"
#include "junk_rules.h"

namespace orvane::app {
namespace {

const JunkNotifier::State& junkState() {
    return JunkNotifier::instance().state();
}

const Translations& texts() {
    return I18n::instance().texts();
}

junk::PageFacts pageFacts() {
    const auto& state = junkState();
    return {state.status == ScanStatus::Scanning, state.result.has_value(),
            state.result ? static_cast<int>(state.result->categories.size()) : 0};
}

qint64 reportTotal() {
    const auto& result = junkState().result;
    return result ? result->total : 0;
}

QString sizeParam(const char* key, qint64 bytes) {
    return I18n::instance().tr(QString::fromLatin1(key),
                               {{QStringLiteral("size"), fmtBytes(texts(), bytes)}});
}

QVariantMap outcome(const DeleteResult& result) {
    return {{QStringLiteral("freed"), result.freed},
            {QStringLiteral("toast"),
             result.freed > 0 ? sizeParam("junk.done", result.freed) : QString()},
            {QStringLiteral("failed"), static_cast<qint64>(result.failed.size())},
            {QStringLiteral("inTrash"), QVariant(result.inTrash)},
            {QStringLiteral("inTrashBytes"), result.inTrashBytes}};
}

} // namespace

JunkPageModel::JunkPageModel(QObject* parent) : QObject(parent) {
    connect(&JunkNotifier::instance(), &JunkNotifier::stateChanged, this, &JunkPageModel::sync);
    connect(&I18n::instance(), &I18n::localeChanged, this, &JunkPageModel::sync);
    sync();
}

void JunkPageModel::sync() {
    const auto& result = junkState().result;
    m_categories.sync(result ? result->categories : QList<JunkCategory>(), junkState().selected);
    emit changed();
}

JunkPageModel::Body JunkPageModel::body() const {
    switch (junk::bodyFor(pageFacts())) {
    case junk::Body::Scanning:
        return Scanning;
    case junk::Body::AllClear:
        return AllClear;
    case junk::Body::Results:
        return Results;
    case junk::Body::Invitation:
        break;
    }
    return Invitation;
}

bool JunkPageModel::hasResults() const {
    return junk::hasResults(pageFacts());
}

bool JunkPageModel::cleaning() const {
    return junkState().status == ScanStatus::Cleaning;
}

QString JunkPageModel::subtitle() const {
    return hasResults() ? sizeParam("junk.found", reportTotal())
                        : I18n::instance().trPlatform(QStringLiteral("junk.subtitle"));
}

QVariant JunkPageModel::progress() const {
    const auto& progress = junkState().progress;
    if (!progress) return {};
    return QVariantMap{{QStringLiteral("task"), progress->task},
                       {QStringLiteral("path"), progress->path},
                       {QStringLiteral("count"), progress->count},
                       {QStringLiteral("bytes"), progress->bytes}};
}

QString JunkPageModel::error() const {
    const auto& state = junkState();
    return state.status == ScanStatus::Error ? state.error.value_or(QString()) : QString();
}

qint64 JunkPageModel::lastFreed() const {
    return junkState().lastFreed;
}

qint64 JunkPageModel::lastFailed() const {
    return junkState().lastFailed;
}

QString JunkPageModel::bannerDetail() const {
    return junkState().error.value_or(QString());
}

int JunkPageModel::selectedCount() const {
    return static_cast<int>(junkState().selected.size());
}

qint64 JunkPageModel::selectedBytes() const {
    return JunkNotifier::instance().selectedBytes();
}

QString JunkPageModel::selectedBytesText() const {
    return fmtBytes(texts(), selectedBytes());
}

QString JunkPageModel::ofTotalText() const {
    return I18n::instance().tr(QStringLiteral("common.of")) + u' ' +
           fmtBytes(texts(), reportTotal());
}

double JunkPageModel::selectedShare() const {
    const qint64 total = reportTotal();
    return total == 0 ? 0.0 : static_cast<double>(selectedBytes()) / static_cast<double>(total);
}

QString JunkPageModel::cleanLabel() const {
    return sizeParam("junk.cleanSelected", selectedBytes());
}

QVariantList JunkPageModel::categorySegments() const {
    QVariantList segments;
    const auto& result = junkState().result;
    if (!result) return segments;
    for (qsizetype i = 0; i < result->categories.size(); ++i)
        segments.append(QVariantMap{
            {QStringLiteral("value"), result->categories[i].size},
            {QStringLiteral("color"), Theme::instance()->categoryColor(static_cast<int>(i))}});
    return segments;
}

bool JunkPageModel::bannerShown(bool bannerVisible) const {
    return junk::bannerShown(lastFreed(), lastFailed(), bannerVisible);
}

bool JunkPageModel::overviewShown(double bodyWidth) const {
    return junk::overviewShown(bodyWidth);
}

void JunkPageModel::scan() {
    JunkNotifier::instance().scan();
}

void JunkPageModel::cancel() {
    JunkNotifier::instance().cancel();
}

void JunkPageModel::toggle(const QString& path) {
    JunkNotifier::instance().toggle(path);
}

void JunkPageModel::toggleCategory(const QString& categoryId) {
    const auto& result = junkState().result;
    if (!result) return;
    for (const JunkCategory& category : result->categories)
        if (category.id == categoryId) JunkNotifier::instance().toggleCategory(category);
}

void JunkPageModel::selectAll() {
    const auto& result = junkState().result;
    if (!result) return;
    QStringList paths;
    for (const JunkCategory& category : result->categories)
        for (const FileItem& item : category.items)
            paths.append(item.path);
    JunkNotifier::instance().setSelected(paths);
}

void JunkPageModel::deselectAll() {
    JunkNotifier::instance().setSelected({});
}

void JunkPageModel::reveal(const QString& path) {
    if (junk::canReveal(path)) NativeBridge::instance().reveal(path);
}

void JunkPageModel::deleteSelected(bool toTrash) {
    JunkNotifier::instance().deleteSelected(
        toTrash, this, [this](const DeleteResult& result) { emit cleaned(outcome(result)); });
}

} // namespace orvane::app
