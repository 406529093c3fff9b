/*
 * Turns what QML passes into host values for the scripted host, and turns the recorded arguments
 * back into variants.
 */
#include "host_script.h"

#include "core/native/value_convert.h"

#include <QJSValue>

namespace orvane::app {
namespace {

// QML hands JavaScript objects and arrays over wrapped in a QJSValue.
QVariant plain(const QVariant& value) {
    // Other variants pass through unchanged, so the caller need not know which kind it got.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

} // namespace

HostScript::HostScript(ScriptedHost& host, QObject* parent) : QObject(parent), m_host(host) {}

void HostScript::answer(const QString& method, const QVariant& reply, int delayMs,
                        const QVariantList& events) {
    ScriptedAnswer answer;
    answer.reply = toHostValue(plain(reply));
    answer.delayMs = delayMs;
    // Each event is unwrapped by itself, as list items may be wrapped one by one; their order is
    // kept.
    for (const QVariant& event : events)
        answer.events.push_back(toHostValue(plain(event)));
    m_host.answer(toUtf8(method), std::move(answer));
}

void HostScript::sendEvent(const QVariant& event) {
    m_host.sendEvent(toHostValue(plain(event)));
}

void HostScript::fail(const QString& method, const QString& message) {
    ScriptedAnswer answer;
    // The pair is the error code, the same for each failure, and the message chosen by the test.
    answer.error = std::make_pair(std::string("failed"), toUtf8(message));
    m_host.answer(toUtf8(method), std::move(answer));
}

int HostScript::callCount(const QString& method) const {
    return m_host.callCount(toUtf8(method));
}

QVariant HostScript::lastArguments(const QString& method) const {
    return toVariant(m_host.lastArguments(toUtf8(method)));
}

} // namespace orvane::app
