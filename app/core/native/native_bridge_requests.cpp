// The page-facing operations of NativeBridge: each outcome comes back once,
// numbered, through replied(), so a page listens with a Connections that dies
// with it.

#include "native_bridge.h"
#include "record_list.h"

namespace orvane::app {
namespace {

// The replyValue overloads turn a result into what QML can read. For an exact match the plain
// functions win over the template, which takes the remaining records.
QVariant replyValue(const QString& text) {
    return text;
}
QVariant replyValue(const std::optional<QString>& text) {
    // A missing value becomes null in QML, unlike the invalid variant sent with a failure.
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}
QVariant replyValue(const QList<FileItem>& items) {
    return toVariantList(items);
}
template <typename Record> QVariant replyValue(const Record& record) {
    return QVariant::fromValue(record);
}

} // namespace

// The bare this is valid when the lambda runs because the requests below pass the bridge itself as
// context, and call() drops answers for a context that is gone.
template <typename T> Done<T> NativeBridge::replyTo(int request) {
    return [this, request](const Outcome<T>& outcome) {
        if (outcome.ok())
            emit replied(request, replyValue(outcome.value()), QString());
        else
            emit replied(request, QVariant(), outcome.error());
    };
}

int NativeBridge::requestHomeDir() {
    // Numbers start at 1. Delivery is queued, so the page has its number before replied() fires.
    const int request = ++m_lastRequest;
    homeDir(this, replyTo<QString>(request));
    return request;
}

int NativeBridge::requestPickFolder() {
    const int request = ++m_lastRequest;
    pickFolder(this, replyTo<std::optional<QString>>(request));
    return request;
}

int NativeBridge::requestAppLeftovers(const AppInfo& app) {
    const int request = ++m_lastRequest;
    appLeftovers(this, app, replyTo<QList<FileItem>>(request));
    return request;
}

int NativeBridge::requestOptimizeMemory() {
    const int request = ++m_lastRequest;
    optimizeMemory(this, replyTo<MemoryOptimizeResult>(request));
    return request;
}

} // namespace orvane::app
