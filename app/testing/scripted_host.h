#pragma once

// A host that answers from a script, on real channels: tests and the
// pictures of the screens run the interface against canned replies and
// progress events, and the bridge cannot tell it from the real host.
//
// Script (JSON): {"methods": {"scanJunk": ANSWER or [ANSWER, ...], ...}}
// where ANSWER is an object with
//   "reply":  the success value (any JSON; whole numbers are 64-bit integers,
//             others doubles),
//   "events": progress events sent on the event channel before the reply,
//   "delayMs": how long to wait before the events and the reply (default 0),
//   "error":  {"code": ..., "message": ...} to answer with a channel error,
//   "notImplemented": true to answer as for a method the host lacks.
// A list of answers is used in turn, its last answer repeating. A method the
// script does not name is answered "not implemented". Every answer arrives
// later, from the event loop, never during the call.
//
// Contract: GUI thread only. Construct it on the channels before the bridge
// that will listen to them (for the app: the process dispatcher's channels,
// in place of Dispatcher::setUp); destroying it removes its handlers and
// drops the answers not yet sent.

#include "host/channel.h"

#include <QObject>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::app {

struct ScriptedAnswer {
    host::Value reply;
    std::vector<host::Value> events;
    int delayMs = 0;
    bool notImplemented = false;
    std::optional<std::pair<std::string, std::string>> error; // code, message
};

struct ScriptedCall {
    std::string method;
    host::Value arguments;
};

class ScriptedHost : public QObject {
    Q_OBJECT

  public:
    ScriptedHost(host::MethodChannel& methods, host::EventChannel& events,
                 QObject* parent = nullptr);
    ~ScriptedHost() override;

    // Adds the script's methods, replacing the answers of those it names.
    bool load(const QByteArray& json, QString* error = nullptr);
    bool loadFile(const QString& path, QString* error = nullptr);
    void answer(const std::string& method, ScriptedAnswer answer);
    void answerInTurn(const std::string& method, std::vector<ScriptedAnswer> answers);

    // Sends one event now, as a running job would.
    void sendEvent(const host::Value& event);

    const std::vector<ScriptedCall>& calls() const { return m_calls; }
    int callCount(const std::string& method) const;
    // The arguments of the method's last call (null when never called).
    host::Value lastArguments(const std::string& method) const;

  signals:
    void called(const QString& method);

  private:
    void onCall(const std::string& method, const host::Value& arguments,
                std::shared_ptr<host::MethodReply> reply);
    // Shared, not copied: a canned reply can hold thousands of records.
    std::shared_ptr<const ScriptedAnswer> nextAnswer(const std::string& method);
    void deliver(const ScriptedAnswer& answer, host::MethodReply& reply);

    host::MethodChannel& m_methods;
    host::EventChannel& m_events;
    std::unique_ptr<host::EventSink> m_sink;
    std::map<std::string, std::vector<std::shared_ptr<const ScriptedAnswer>>> m_answers;
    std::map<std::string, size_t> m_nextTurn;
    std::vector<ScriptedCall> m_calls;
};

} // namespace orvane::app
