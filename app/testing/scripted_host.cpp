/*
 * Answers channel calls from a table of canned answers. A call is logged, announced through
 * called(), matched to its method's next answer and put on a timer; when that fires, the answer's
 * events go to the sink and the reply follows. Scripts in JSON and answers set in code both end in
 * answerInTurn(), which replaces a method's list and starts it from the beginning. The sink exists
 * only while the event channel has a listener.
 */
#include "scripted_host.h"

#include "core/native/value_convert.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>

namespace orvane::app {
namespace {

ScriptedAnswer answerFromJson(const QJsonObject& json) {
    ScriptedAnswer answer;
    answer.reply = toHostValue(json.value(QLatin1String("reply")).toVariant());
    for (const QJsonValue event : json.value(QLatin1String("events")).toArray())
        answer.events.push_back(toHostValue(event.toVariant()));
    // A missing, non-numeric or fractional delay reads as 0: 1.5 gives no delay at all.
    answer.delayMs = json.value(QLatin1String("delayMs")).toInt();
    answer.notImplemented = json.value(QLatin1String("notImplemented")).toBool();
    // The key's presence decides, so an error object without a code or message still makes this an
    // error answer.
    if (json.contains(QLatin1String("error"))) {
        const QJsonObject error = json.value(QLatin1String("error")).toObject();
        answer.error = {toUtf8(error.value(QLatin1String("code")).toString()),
                        toUtf8(error.value(QLatin1String("message")).toString())};
    }
    return answer;
}

} // namespace

ScriptedHost::ScriptedHost(host::MethodChannel& methods, host::EventChannel& events,
                           QObject* parent)
    : QObject(parent), m_methods(methods), m_events(events) {
    // The reply is passed on as a shared pointer because it has to outlive this call, until the
    // timer in onCall() has fired.
    m_methods.setMethodCallHandler(
        [this](const std::string& method, const host::Value& arguments, auto reply) {
            onCall(method, arguments, std::move(reply));
        });
    m_events.setStreamHandler(
        {[this](std::unique_ptr<host::EventSink> sink) { m_sink = std::move(sink); },
         [this] { m_sink.reset(); }});
}

ScriptedHost::~ScriptedHost() {
    // Both handlers capture this, so they are taken off the channels before the members go.
    m_methods.setMethodCallHandler(nullptr);
    m_events.setStreamHandler({});
}

bool ScriptedHost::load(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        if (error) *error = parseError.errorString();
        return false;
    }
    const QJsonObject methods = document.object().value(QLatin1String("methods")).toObject();
    for (auto it = methods.begin(); it != methods.end(); ++it) {
        std::vector<ScriptedAnswer> answers;
        // A lone object becomes a list of one and so repeats for every call. An empty array leaves
        // the method with no answers, and nextAnswer() then treats it as one the script does not
        // name.
        if (it.value().isArray()) {
            for (const QJsonValue one : it.value().toArray())
                answers.push_back(answerFromJson(one.toObject()));
        } else {
            answers.push_back(answerFromJson(it.value().toObject()));
        }
        answerInTurn(toUtf8(it.key()), std::move(answers));
    }
    return true;
}

bool ScriptedHost::loadFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    return load(file.readAll(), error);
}

void ScriptedHost::answer(const std::string& method, ScriptedAnswer answer) {
    // Not a braced list: its element would be copied, not moved.
    std::vector<ScriptedAnswer> answers;
    answers.push_back(std::move(answer));
    answerInTurn(method, std::move(answers));
}

void ScriptedHost::answerInTurn(const std::string& method, std::vector<ScriptedAnswer> answers) {
    std::vector<std::shared_ptr<const ScriptedAnswer>> shared;
    for (ScriptedAnswer& answer : answers)
        shared.push_back(std::make_shared<const ScriptedAnswer>(std::move(answer)));
    m_answers[method] = std::move(shared);
    m_nextTurn[method] = 0;
}

void ScriptedHost::sendEvent(const host::Value& event) {
    // Without a listener the event is dropped, not kept for a later one.
    if (m_sink) (*m_sink)(event);
}

int ScriptedHost::callCount(const std::string& method) const {
    return int(std::count_if(m_calls.begin(), m_calls.end(), [&method](const ScriptedCall& call) {
        return call.method == method;
    }));
}

host::Value ScriptedHost::lastArguments(const std::string& method) const {
    const auto it =
        std::find_if(m_calls.rbegin(), m_calls.rend(),
                     [&method](const ScriptedCall& call) { return call.method == method; });
    return it == m_calls.rend() ? host::Value() : it->arguments;
}

void ScriptedHost::onCall(const std::string& method, const host::Value& arguments,
                          std::shared_ptr<host::MethodReply> reply) {
    // Logged before the signal, so a directly connected slot already finds this call in calls().
    // The answer is picked after the signal, so such a slot can still set the one this call gets.
    m_calls.push_back({method, arguments});
    emit called(fromUtf8(method));
    std::shared_ptr<const ScriptedAnswer> chosen = nextAnswer(method);
    if (!chosen)
        chosen =
            std::make_shared<const ScriptedAnswer>(ScriptedAnswer{{}, {}, 0, true, std::nullopt});
    // The timer shares ownership of the answer, so replacing the method's list during the wait
    // does not change what is sent. With this as its context, it dies with the host. Delays run
    // side by side: a call with 50 ms followed by one with 0 is answered second.
    QTimer::singleShot(chosen->delayMs, this, [this, chosen, reply] { deliver(*chosen, *reply); });
}

std::shared_ptr<const ScriptedAnswer> ScriptedHost::nextAnswer(const std::string& method) {
    const auto it = m_answers.find(method);
    if (it == m_answers.end() || it->second.empty()) return nullptr;
    size_t& turn = m_nextTurn[method];
    // The index stops at the last answer while the turn counts on: with two answers, calls one to
    // four get 0, 1, 1, 1. The turn is used up when the call arrives, not when its reply is sent.
    const auto& answer = it->second[std::min(turn, it->second.size() - 1)];
    ++turn;
    return answer;
}

void ScriptedHost::deliver(const ScriptedAnswer& answer, host::MethodReply& reply) {
    for (const host::Value& event : answer.events)
        sendEvent(event);
    // When an answer sets several outcomes, notImplemented beats error, and error beats the reply.
    if (answer.notImplemented)
        reply.notImplemented();
    else if (answer.error)
        reply.error(answer.error->first, answer.error->second);
    else
        reply.success(answer.reply);
}

} // namespace orvane::app
