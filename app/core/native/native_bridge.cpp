/*
 * Turns each operation into one named call on the method channel and its reply into an Outcome for
 * the caller. An operation builds its argument map and picks a reader, such as record, listUnder
 * or okFlag; call() sends the map and keeps the reader until the answer comes. readOutcome then
 * yields either the value read or a failure text, and the result is queued to the context object.
 * Operations that want no answer go through send() instead. Events take a path of their own, from
 * the event channel through onEvent to the progress signal.
 */
#include "native_bridge.h"

#include "core/providers/app_lifetime.h"
#include "host/dispatcher.h"
#include "value_convert.h"
#include "value_reader.h"

#include <QMetaObject>
#include <QPointer>

namespace orvane::app {
namespace {

// Sent with each analyzeDisk call; callers have no say in the depth.
constexpr std::int64_t kAnalyzeDepth = 5;

// Expects a result that did not succeed. Each kind but NotImplemented is taken as an error with a
// code and a message: code "io" and message "disk gone" give "io: disk gone".
QString failureText(const host::MethodResult& result, const std::string& method,
                    const std::string& channel) {
    if (result.kind == host::MethodResult::Kind::NotImplemented)
        return QStringLiteral("No implementation found for method %1 on channel %2")
            .arg(fromUtf8(method), fromUtf8(channel));
    return fromUtf8(result.errorCode) + QStringLiteral(": ") + fromUtf8(result.errorMessage);
}

template <typename T, typename Reader>
Outcome<T> readOutcome(const host::MethodResult& result, Reader& read, const std::string& method,
                       const std::string& channel) {
    // The value is read only after a success; a failed result never reaches the reader.
    if (result.kind != host::MethodResult::Kind::Success)
        return Outcome<T>::failure(failureText(result, method, channel));
    // A reply that cannot be read becomes a failed outcome here, so the caller handles it like a
    // channel error. Only ReadError is caught; a reader that throws something else lets it through
    // to the channel's callback.
    try {
        return Outcome<T>::success(read(result.value));
    } catch (const ReadError& error) {
        return Outcome<T>::failure(QString::fromStdString(error.what()));
    }
}

// Readers of whole replies; a reply that is not a map reads as an empty map.
template <typename T> T record(const host::Value& reply) {
    return T::fromMap(mapOrEmpty(reply));
}

// Makes a reader for a list of records stored under one key of the reply. The lambda keeps the
// bare pointer and runs when the answer arrives, so the key must live that long; the callers here
// pass string literals.
template <typename T> auto listUnder(const char* key) {
    return
        [key](const host::Value& reply) { return readList<T>(mapOrEmpty(reply), key, T::fromMap); };
}

// A reply with "ok" false is still a successful Outcome, one that holds false. Callers have to
// look at both: ok() says whether the call got through, value() what the host answered.
bool okFlag(const host::Value& reply) {
    return readFlag(mapOrEmpty(reply), "ok");
}

// An entry is named to the host by its id together with its kind; setting and removing share this
// map so that both name it the same way.
host::ValueMap startupArguments(const StartupItem& item) {
    return {{"id", toUtf8(item.id)}, {"kind", toUtf8(item.kind)}};
}

} // namespace

NativeBridge::NativeBridge(host::MethodChannel& methods, host::EventChannel& events,
                           QObject* parent)
    : QObject(parent), m_methods(methods), m_events(events) {
    // The listener holds a bare pointer to this bridge, which is why the destructor has to cancel
    // it.
    m_events.listen([this](const host::Value& event) { onEvent(event); });
}

NativeBridge::~NativeBridge() {
    // Without this, an event arriving later would call onEvent on a destroyed object.
    m_events.cancel();
}

NativeBridge& NativeBridge::instance() {
    auto& dispatcher = host::Dispatcher::instance();
    // The bridge is made on the first call, which also starts listening for events; later calls
    // return the same object. The dispatcher's channels are bound at that moment and stay in use
    // from then on.
    static NativeBridge* bridge = keepForRun(
        new NativeBridge(dispatcher.nativeChannel(), dispatcher.eventChannel(), nullptr));
    return *bridge;
}

// QML gets the shared instance, not one of its own, so pages and C++ code see the same signals and
// draw on one count of request numbers. Both engine arguments are ignored.
NativeBridge* NativeBridge::create(QQmlEngine*, QJSEngine*) {
    return &instance();
}

// The path of each operation that wants an answer. The template's body stands in this file and not
// in the header, so new operations that use it belong here; those in other files go through the
// public methods.
template <typename T, typename Reader>
void NativeBridge::call(QObject* context, const char* method, host::Value arguments, Reader read,
                        Done<T> done) {
    // The callback outlives this function, so it owns what it needs: a guarded pointer to the
    // context, the reader, done, and copies of the method and channel names for a failure text. It
    // is mutable because done is moved out when the answer comes, so it can deliver only once.
    auto deliver = [guard = QPointer<QObject>(context), read, done = std::move(done),
                    method = std::string(method),
                    channel = m_methods.name()](host::MethodResult result) mutable {
        // A null context counts as gone, so its answer is dropped without a word. The context may
        // also die after this check: the queued call below is bound to it, and Qt discards that
        // call together with its receiver.
        if (!guard) return;
        auto outcome = readOutcome<T>(result, read, method, channel);
        // A main-thread method answers during the call; its caller still sees
        // the answer only after the call has returned, like every other one.
        QMetaObject::invokeMethod(
            guard.data(), [done = std::move(done), outcome = std::move(outcome)] { done(outcome); },
            Qt::QueuedConnection);
    };
    m_methods.invokeMethod(method, std::move(arguments), std::move(deliver));
}

void NativeBridge::send(const char* method, host::Value arguments) {
    // The empty callback discards failures as well as answers, so a caller cannot learn whether
    // the host did anything.
    m_methods.invokeMethod(method, std::move(arguments), [](host::MethodResult) {});
}

void NativeBridge::onEvent(const host::Value& event) {
    // An event that is not a progress record is dropped: no listener could use it.
    const auto* map = event.getIf<host::ValueMap>();
    if (!map) return;
    // The whole record is read before the signal goes out, so one that fails to read reaches no
    // listener, and the events after it still come through.
    try {
        emit progress(ScanProgress::fromMap(*map));
    } catch (const ReadError&) {
    }
}

void NativeBridge::systemInfo(QObject* context, Done<SystemInfo> done) {
    call<SystemInfo>(context, "systemInfo", {}, record<SystemInfo>, std::move(done));
}

void NativeBridge::memoryInfo(QObject* context, Done<MemoryInfo> done) {
    call<MemoryInfo>(context, "memoryInfo", {}, record<MemoryInfo>, std::move(done));
}

void NativeBridge::optimizeMemory(QObject* context, Done<MemoryOptimizeResult> done) {
    call<MemoryOptimizeResult>(context, "optimizeMemory", {}, record<MemoryOptimizeResult>,
                               std::move(done));
}

void NativeBridge::listStartupItems(QObject* context, const QString& locale,
                                    Done<QList<StartupItem>> done) {
    call<QList<StartupItem>>(context, "listStartupItems",
                             host::ValueMap{{"locale", toUtf8(locale)}},
                             listUnder<StartupItem>("items"), std::move(done));
}

void NativeBridge::setStartupItem(QObject* context, const StartupItem& item, bool enabled,
                                  Done<bool> done) {
    // Starts from the map that removal sends too, and adds the wanted state.
    host::ValueMap arguments = startupArguments(item);
    arguments["enabled"] = enabled;
    call<bool>(context, "setStartupItem", std::move(arguments), okFlag, std::move(done));
}

void NativeBridge::removeStartupItem(QObject* context, const StartupItem& item, Done<bool> done) {
    call<bool>(context, "removeStartupItem", startupArguments(item), okFlag, std::move(done));
}

void NativeBridge::scanJunk(QObject* context, const JunkScanAges& ages, Done<JunkReport> done) {
    host::ValueMap arguments{{"tempAgeDays", std::int64_t(ages.tempDays)},
                             {"downloadsAgeDays", std::int64_t(ages.downloadsDays)}};
    // Tests whether an age is set, not whether it is above zero: an age of 0 is sent as 0, while
    // no age leaves the key out.
    if (ages.trashDays) arguments["trashAgeDays"] = std::int64_t(*ages.trashDays);
    call<JunkReport>(context, "scanJunk", std::move(arguments), record<JunkReport>,
                     std::move(done));
}

void NativeBridge::scanLargeFiles(QObject* context, const QString& root, qint64 minSize,
                                  Done<QList<FileItem>> done) {
    host::ValueMap arguments{{"root", toUtf8(root)}, {"minSize", std::int64_t(minSize)}};
    call<QList<FileItem>>(context, "scanLargeFiles", std::move(arguments),
                          listUnder<FileItem>("items"), std::move(done));
}

void NativeBridge::scanDuplicates(QObject* context, const QString& root, qint64 minSize,
                                  bool useCache, Done<QList<DuplicateGroup>> done) {
    host::ValueMap arguments{
        {"root", toUtf8(root)}, {"minSize", std::int64_t(minSize)}, {"useCache", useCache}};
    // Unlike the readers made by listUnder, this one is handed the whole reply and finds its
    // groups itself.
    call<QList<DuplicateGroup>>(context, "scanDuplicates", std::move(arguments),
                                DuplicateGroup::listFromReply, std::move(done));
}

void NativeBridge::analyzeDisk(QObject* context, const QString& path, Done<DiskNode> done) {
    host::ValueMap arguments{{"path", toUtf8(path)}, {"depth", kAnalyzeDepth}};
    call<DiskNode>(context, "analyzeDisk", std::move(arguments), record<DiskNode>, std::move(done));
}

void NativeBridge::listApps(QObject* context, Done<QList<AppInfo>> done) {
    call<QList<AppInfo>>(context, "listApps", {}, listUnder<AppInfo>("apps"), std::move(done));
}

void NativeBridge::appLeftovers(QObject* context, const AppInfo& app, Done<QList<FileItem>> done) {
    host::ValueMap arguments{{"bundleId", toUtf8(app.bundleId)},
                             {"name", toUtf8(app.name)},
                             {"publisher", toUtf8(app.publisher)}};
    call<QList<FileItem>>(context, "appLeftovers", std::move(arguments),
                          listUnder<FileItem>("items"), std::move(done));
}

void NativeBridge::planUninstall(QObject* context, const AppInfo& app, Done<UninstallPlan> done) {
    // The bundleId goes out as "regKey" here and in uninstallApp, but as "bundleId" in
    // appLeftovers. The key names are the host's, so they cannot be made alike on this side alone.
    host::ValueMap arguments{{"regKey", toUtf8(app.bundleId)}};
    call<UninstallPlan>(context, "planUninstall", std::move(arguments), record<UninstallPlan>,
                        std::move(done));
}

void NativeBridge::uninstallApp(QObject* context, const AppInfo& app, const QStringList& packages,
                                const QStringList& paths, const DeletionMode& mode,
                                Done<DeleteResult> done) {
    // Of the mode, toTrash, keepInTrash and run are sent, but not tool, which deleteItems does
    // send.
    host::ValueMap arguments{
        {"packages", toHostList(packages)}, {"paths", toHostList(paths)},
        {"toTrash", mode.toTrash},          {"keepInTrash", mode.keepInTrash},
        {"run", toUtf8(mode.run)},          {"command", toUtf8(app.uninstallCommand())},
        {"regKey", toUtf8(app.bundleId)}};
    call<DeleteResult>(context, "uninstallApp", std::move(arguments), record<DeleteResult>,
                       std::move(done));
}

void NativeBridge::deleteItems(QObject* context, const QStringList& paths, const DeletionMode& mode,
                               const QStringList& roots, Done<DeleteResult> done) {
    // "allowAdmin" is fixed to true for each deletion made here; callers cannot turn it off.
    host::ValueMap arguments{
        {"paths", toHostList(paths)}, {"toTrash", mode.toTrash}, {"keepInTrash", mode.keepInTrash},
        {"tool", toUtf8(mode.tool)},  {"run", toUtf8(mode.run)}, {"roots", toHostList(roots)},
        {"allowAdmin", true}};
    call<DeleteResult>(context, "deleteItems", std::move(arguments), record<DeleteResult>,
                       std::move(done));
}

void NativeBridge::cleanAsAdmin(QObject* context, const QStringList& categories,
                                const QStringList& paths, Done<DeleteResult> done) {
    // Takes no DeletionMode, so unlike deleteItems it tells the host nothing about the bin or a
    // run.
    host::ValueMap arguments{{"categories", toHostList(categories)}, {"paths", toHostList(paths)}};
    call<DeleteResult>(context, "cleanAsAdmin", std::move(arguments), record<DeleteResult>,
                       std::move(done));
}

void NativeBridge::listHistory(QObject* context, Done<QList<HistoryRunSummary>> done) {
    call<QList<HistoryRunSummary>>(context, "listHistory", {}, listUnder<HistoryRunSummary>("runs"),
                                   std::move(done));
}

void NativeBridge::historyRun(QObject* context, const QString& run, Done<HistoryRunDetail> done) {
    call<HistoryRunDetail>(context, "historyRun", host::ValueMap{{"run", toUtf8(run)}},
                           record<HistoryRunDetail>, std::move(done));
}

void NativeBridge::exportHistoryRun(QObject* context, const QString& run, const QString& folder,
                                    Done<HistoryExport> done) {
    host::ValueMap arguments{{"run", toUtf8(run)}, {"folder", toUtf8(folder)}};
    call<HistoryExport>(context, "exportHistoryRun", std::move(arguments), record<HistoryExport>,
                        std::move(done));
}

void NativeBridge::restoreItems(QObject* context, const QString& run, const QStringList& paths,
                                Done<RestoreResult> done) {
    host::ValueMap arguments{{"run", toUtf8(run)}};
    // An empty list leaves the key out, and that absence is what asks for the whole run.
    if (!paths.isEmpty()) arguments.emplace("paths", toHostList(paths));
    call<RestoreResult>(context, "restoreItems", std::move(arguments), record<RestoreResult>,
                        std::move(done));
}

void NativeBridge::keepList(QObject* context, Done<KeepList> done) {
    // As with okFlag, a list the host could not read may still come as a successful Outcome; the
    // record's own ok and error then tell.
    call<KeepList>(context, "keepList", {}, record<KeepList>, std::move(done));
}

void NativeBridge::keepAdd(QObject* context, const QStringList& paths, Done<KeepList> done) {
    call<KeepList>(context, "keepAdd", host::ValueMap{{"paths", toHostList(paths)}},
                   record<KeepList>, std::move(done));
}

void NativeBridge::keepRemove(QObject* context, const QStringList& rules, Done<KeepList> done) {
    call<KeepList>(context, "keepRemove", host::ValueMap{{"rules", toHostList(rules)}},
                   record<KeepList>, std::move(done));
}

void NativeBridge::homeDir(QObject* context, Done<QString> done) {
    // This reply is a bare value and not a map, so it bypasses the map readers.
    const auto read = [](const host::Value& reply) { return readTextValue(reply, "homeDir"); };
    call<QString>(context, "homeDir", {}, read, std::move(done));
}

void NativeBridge::pickFolder(QObject* context, Done<std::optional<QString>> done) {
    const auto read = [](const host::Value& reply) -> std::optional<QString> {
        // Has to come before the text is read, since a null would read as "" there. A cancelled
        // dialog is thus a success without a value, distinct from a failure.
        if (reply.isNull()) return std::nullopt;
        return readTextValue(reply, "pickFolder");
    };
    call<std::optional<QString>>(context, "pickFolder", {}, read, std::move(done));
}

void NativeBridge::cancel() {
    // Names no operation: what gets cancelled is up to the host.
    send("cancel", {});
}

void NativeBridge::reveal(const QString& path) {
    send("revealPath", host::ValueMap{{"path", toUtf8(path)}});
}

void NativeBridge::open(const QString& path) {
    send("openPath", host::ValueMap{{"path", toUtf8(path)}});
}

void NativeBridge::openTrash() {
    // The Windows shell's name for the Recycle Bin, sent as if it were a path, so the host's
    // "openPath" has to take such names besides files.
    open(QStringLiteral("shell:RecycleBinFolder"));
}

} // namespace orvane::app
