// orvane-cli: a headless front end on the host's channels, for scripting,
// benchmarks and end-to-end tests. It sends a call exactly as the interface
// does and prints the reply as JSON.

#include "command_line.h"
#include "host/dispatcher.h"
#include "host/main_loop.h"
#include "json_value.h"

#include <cstdio>
#include <iostream>
#include <optional>

using namespace orvane;

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNotImplemented = 3;

int runCall(const cli::CallRequest& request) {
    auto& dispatcher = host::Dispatcher::instance();
    host::MainLoop loop([&dispatcher] { dispatcher.drain(); });
    if (const std::string error = dispatcher.setUp(loop.poster()); !error.empty()) {
        std::cerr << "orvane-cli: cannot start: " << error << '\n';
        return kExitFailure;
    }

    if (request.printEvents) {
        dispatcher.eventChannel().listen([](const host::Value& event) {
            std::cerr << cli::toJson(event) << '\n' << std::flush;
        });
    }

    std::optional<host::MethodResult> result;
    dispatcher.nativeChannel().invokeMethod(
        request.method, request.arguments,
        [&result](host::MethodResult reply) { result = std::move(reply); });

    const auto sendCancel = [&dispatcher] {
        dispatcher.nativeChannel().invokeMethod("cancel", {}, [](host::MethodResult) {});
    };
    loop.runUntil([&result] { return result.has_value(); }, request.cancelAfter,
                  request.cancelAfter.count() > 0 ? sendCancel : std::function<void()>{});

    switch (result->kind) {
    case host::MethodResult::Kind::Success:
        cli::writeJson(std::cout, result->value);
        std::cout << '\n';
        return kExitSuccess;
    case host::MethodResult::Kind::NotImplemented:
        std::cerr << "orvane-cli: method \"" << request.method << "\" is not implemented\n";
        return kExitNotImplemented;
    case host::MethodResult::Kind::Error:
        std::cerr << "orvane-cli: " << result->errorCode << ": " << result->errorMessage << '\n';
        return kExitFailure;
    }
    return kExitFailure;
}

} // namespace

int main(int argc, char** argv) {
    const cli::ParsedCommandLine parsed = cli::parseCommandLine(cli::processArguments(argc, argv));
    if (!parsed.error.empty()) {
        std::cerr << "orvane-cli: " << parsed.error << "\n"
                  << "Try 'orvane-cli --help'.\n";
        return kExitUsage;
    }
    if (parsed.showHelp) {
        std::cout << cli::helpText();
        return kExitSuccess;
    }
    return runCall(*parsed.call);
}
