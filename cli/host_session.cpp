/*
 * Makes the host's asynchronous calls look synchronous: call() sends the method, then runs the
 * main loop until the reply callback has filled `result`. start() must succeed before the first
 * call.
 */
#include "cli/host_session.h"

#include "cli/interrupt.h"
#include "cli/output/progress_line.h"
#include "host/dispatcher.h"

#include <optional>

namespace orvane::cli {
namespace {

host::Dispatcher& dispatcher() {
    return host::Dispatcher::instance();
}

} // namespace

HostSession::HostSession() : m_loop([] { dispatcher().drain(); }) {}

std::string HostSession::start() {
    if (std::string error = dispatcher().setUp(m_loop.poster()); !error.empty()) return error;
    watchInterrupts();
    return {};
}

host::MethodResult HostSession::call(const std::string& method, host::ValueMap arguments,
                                     std::string_view progressTask) {
    ProgressLine progress{std::string(progressTask)};
    // Listening starts before the method is invoked, so that early progress is not lost. The
    // listener refers to the local `progress` and is cancelled before that goes away.
    dispatcher().eventChannel().listen(
        [&progress](const host::Value& record) { progress.show(record); });

    std::optional<host::MethodResult> result;
    dispatcher().nativeChannel().invokeMethod(
        method, std::move(arguments),
        [&result](host::MethodResult reply) { result = std::move(reply); });

    arm(mainLoopWaker(m_loop.poster()));
    // The condition can run many times during a call, but "cancel" is sent once. The loop still
    // waits for the call's own reply afterwards.
    bool cancelSent = false;
    m_loop.runUntil([&] {
        if (interruptRequested() && !cancelSent) {
            cancelSent = true;
            dispatcher().nativeChannel().invokeMethod("cancel", {}, [](host::MethodResult) {});
        }
        return result.has_value();
    });
    disarm();
    dispatcher().eventChannel().cancel();
    progress.erase();
    return std::move(*result);
}

bool HostSession::interrupted() const {
    return interruptRequested();
}

} // namespace orvane::cli
