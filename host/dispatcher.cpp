/*
 * Routes the calls of the method channel and carries the answers back. A main-thread method runs
 * and is answered inside handleCall; any other name goes to a detached thread, which only enqueues
 * a closure, and the reply is made when drain runs that closure. All methods share one
 * ServiceContext, and with it one cancel flag.
 */
#include "dispatcher.h"

#include "method_table.h"
#include "platform/platform.h"

#include <exception>
#include <system_error>
#include <thread>

namespace orvane::host {
namespace {

ValueMap failure(const std::string& what) {
    return ValueMap{{"ok", false}, {"error", what}};
}

struct WorkerOutcome {
    Value result;
    bool implemented = true;
};

// Runs on the worker thread. The apartment is declared first so that it lasts for the whole
// service call, and exceptions stop here because one leaving a detached thread would end the
// process.
WorkerOutcome runWorker(ServiceContext& context, const std::string& method, const Args& args) {
    const platform::ThreadApartment apartment;
    const WorkerMethod* entry = findWorkerMethod(method);
    if (!entry) return {Value(), false};
    try {
        return {entry->run(context, args)};
    } catch (const std::exception& error) {
        // Sent through success later on, so the front end sees a normal reply whose map has ok set
        // to false.
        return {failure(error.what())};
    } catch (...) {
        return {failure("unexpected failure")};
    }
}

} // namespace

Dispatcher::Dispatcher(ServiceContext::Clock clock)
    : m_context([this](std::function<void()> callback) { m_queue.enqueue(std::move(callback)); },
                std::move(clock)) {}

Dispatcher& Dispatcher::instance() {
    static auto* dispatcher = new Dispatcher();
    return *dispatcher;
}

std::string Dispatcher::setUp(Poster frontEndPoster) {
    std::string error;
    Poster poster = platform::makeMainThreadPoster(
        std::move(frontEndPoster), [this] { m_queue.drain(); }, error);
    // Leaving before the handlers are installed means that calls after a failed first set-up are
    // answered not implemented at once.
    if (!poster) return error;
    m_queue.setPoster(std::move(poster));
    m_native.setMethodCallHandler(
        [this](const std::string& method, const Value& arguments, auto reply) {
            handleCall(method, arguments, std::move(reply));
        });
    m_events.setStreamHandler(
        {[this](std::unique_ptr<EventSink> sink) { m_context.setEventSink(std::move(sink)); },
         [this] { m_context.clearEventSink(); }});
    return {};
}

void Dispatcher::handleCall(const std::string& method, const Value& arguments,
                            std::shared_ptr<MethodReply> reply) {
    if (const MainThreadMethod* entry = findMainThreadMethod(method)) {
        reply->success(entry->run(m_context, Args(arguments)));
        return;
    }
    // Lowered here, before the thread exists, so that a cancel arriving after this call cannot be
    // wiped out by a worker that starts late.
    if (!keepsCancel(method)) m_context.clearCancel();
    startWorker(method, arguments, std::move(reply));
}

void Dispatcher::startWorker(const std::string& method, Value arguments,
                             std::shared_ptr<MethodReply> reply) {
    // The job holds its own arguments because the caller's may be gone when it runs. The reply is
    // copied, not moved, since the catch below still needs it.
    auto job = [this, method, args = Args(std::move(arguments)), reply] {
        WorkerOutcome outcome = runWorker(m_context, method, args);
        // Moved, not copied: a reply can be a tree of many thousand maps.
        m_queue.enqueue([reply, outcome = std::move(outcome)]() mutable {
            if (outcome.implemented)
                reply->success(std::move(outcome.result));
            else
                reply->notImplemented();
        });
    };
    try {
        std::thread(std::move(job)).detach();
    } catch (const std::system_error& error) {
        // The job never ran, so nothing else will answer this call; replying directly is fine
        // because this is still the calling thread.
        reply->success(failure(std::string("could not start a worker: ") + error.what()));
    }
}

} // namespace orvane::host
