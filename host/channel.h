#pragma once

// The in-process transport between a front end and the host: a method
// channel ("orvane/native") and an event channel ("orvane/events").
//
// Contract: everything here runs on the main thread. A call is answered
// exactly once, with one of three kinds (success, error, not implemented),
// possibly later than the handler returns. A channel with no handler answers
// not implemented. Events reach the listener in the order they are sent.

#include "value.h"

#include <functional>
#include <memory>
#include <string>

namespace orvane::host {

struct MethodResult {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    Value value; // the success value, or the error's details
    std::string errorCode;
    std::string errorMessage;
};

class MethodReply {
  public:
    using Deliver = std::function<void(MethodResult)>;
    explicit MethodReply(Deliver deliver) : m_deliver(std::move(deliver)) {}

    void success(Value value);
    void error(std::string code, std::string message, Value details = {});
    void notImplemented();
    bool answered() const { return m_answered; }

  private:
    void answer(MethodResult result);

    Deliver m_deliver;
    bool m_answered = false;
};

using MethodHandler = std::function<void(const std::string& method, const Value& arguments,
                                         std::shared_ptr<MethodReply> reply)>;

class MethodChannel {
  public:
    explicit MethodChannel(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

    // Host side.
    void setMethodCallHandler(MethodHandler handler) { m_handler = std::move(handler); }
    // Front-end side: onReply runs once, on the main thread.
    void invokeMethod(const std::string& method, Value arguments, MethodReply::Deliver onReply);

  private:
    std::string m_name;
    MethodHandler m_handler;
};

using EventSink = std::function<void(const Value&)>;

struct StreamHandler {
    std::function<void(std::unique_ptr<EventSink>)> onListen;
    std::function<void()> onCancel;
};

class EventChannel {
  public:
    explicit EventChannel(std::string name) : m_name(std::move(name)) {}
    const std::string& name() const { return m_name; }

    // Host side.
    void setStreamHandler(StreamHandler handler) { m_handler = std::move(handler); }
    // Front-end side: one listener at a time; a second listen replaces the first.
    void listen(EventSink sink);
    void cancel();

  private:
    std::string m_name;
    StreamHandler m_handler;
};

} // namespace orvane::host
