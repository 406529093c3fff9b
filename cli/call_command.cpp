/*
 * Turns one `call` command line into a single request to the host and an exit status for the
 * process. The words are parsed first, and a usage error or a request for help ends there, before
 * the dispatcher is touched. Otherwise runCall sets up the dispatcher with the loop's poster,
 * sends the method, runs the loop until the reply callback has filled a local, and maps the kind
 * of reply to output and status.
 */
#include "cli/call_command.h"

#include "cli/command_line.h"
#include "cli/exit_status.h"
#include "cli/json_value.h"
#include "host/dispatcher.h"
#include "host/main_loop.h"

#include <iostream>
#include <optional>

namespace orvane::cli {
namespace {

int runCall(const CallRequest& request) {
    auto& dispatcher = host::Dispatcher::instance();
    host::MainLoop loop([&dispatcher] { dispatcher.drain(); });
    if (const std::string error = dispatcher.setUp(loop.poster()); !error.empty()) {
        std::cerr << "orvane-cli: cannot start: " << error << '\n';
        return kExitSomeFailed;
    }

    if (request.printEvents) {
        // Registered before the call is sent, so that events raised early in the call are not
        // missed. They go to stderr, which leaves stdout to the reply alone.
        dispatcher.eventChannel().listen([](const host::Value& event) {
            std::cerr << toJson(event) << '\n' << std::flush;
        });
    }

    // The reply callback fills this local by reference, and the switch below dereferences it
    // without a check, so the loop must not end before the reply is in.
    std::optional<host::MethodResult> result;
    dispatcher.nativeChannel().invokeMethod(
        request.method, request.arguments,
        [&result](host::MethodResult reply) { result = std::move(reply); });

    // The reply to "cancel" itself is dropped: the exit status comes from the reply to the
    // original call.
    const auto sendCancel = [&dispatcher] {
        dispatcher.nativeChannel().invokeMethod("cancel", {}, [](host::MethodResult) {});
    };
    // With cancelAfter at 0, its default, an empty function is passed and no cancel is sent, so
    // `--cancel-after 0` equals leaving the option out.
    loop.runUntil([&result] { return result.has_value(); }, request.cancelAfter,
                  request.cancelAfter.count() > 0 ? sendCancel : std::function<void()>{});

    switch (result->kind) {
    case host::MethodResult::Kind::Success:
        writeJson(std::cout, result->value);
        std::cout << '\n';
        return kExitOk;
    case host::MethodResult::Kind::NotImplemented:
        std::cerr << "orvane-cli: method \"" << request.method << "\" is not implemented\n";
        return kExitNotImplemented;
    case host::MethodResult::Kind::Error:
        std::cerr << "orvane-cli: " << result->errorCode << ": " << result->errorMessage << '\n';
        return kExitSomeFailed;
    }
    return kExitSomeFailed;
}

} // namespace

int runCallCommand(const std::vector<std::string>& words) {
    const ParsedCommandLine parsed = parseCommandLine(words);
    if (!parsed.error.empty()) {
        std::cerr << "orvane-cli: " << parsed.error << "\n"
                  << "Try 'orvane-cli --help'.\n";
        return kExitUsage;
    }
    if (parsed.showHelp) {
        std::cout << helpText();
        return kExitOk;
    }
    // The parser fills `call` whenever it reports neither an error nor help, so the dereference
    // holds only after the two checks above.
    return runCall(*parsed.call);
}

} // namespace orvane::cli
