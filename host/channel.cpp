#include "channel.h"

namespace orvane::host {

void MethodReply::success(Value value) {
    answer({MethodResult::Kind::Success, std::move(value), {}, {}});
}

void MethodReply::error(std::string code, std::string message, Value details) {
    answer({MethodResult::Kind::Error, std::move(details), std::move(code), std::move(message)});
}

void MethodReply::notImplemented() {
    answer({});
}

void MethodReply::answer(MethodResult result) {
    // One reply per call: a second answer would be a host bug, and the front
    // end must never see it.
    if (m_answered) return;
    m_answered = true;
    if (m_deliver) m_deliver(std::move(result));
}

void MethodChannel::invokeMethod(const std::string& method, Value arguments,
                                 MethodReply::Deliver onReply) {
    auto reply = std::make_shared<MethodReply>(std::move(onReply));
    if (!m_handler) {
        reply->notImplemented();
        return;
    }
    m_handler(method, arguments, std::move(reply));
}

void EventChannel::listen(EventSink sink) {
    if (m_handler.onListen) m_handler.onListen(std::make_unique<EventSink>(std::move(sink)));
}

void EventChannel::cancel() {
    if (m_handler.onCancel) m_handler.onCancel();
}

} // namespace orvane::host
