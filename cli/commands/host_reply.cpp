/*
 * Turns the host's answers into what subcommands act on: a value or an exit status, the status
 * after an interrupt, and the folder to scan. Failures are complained about here, so a caller that
 * gets nothing back only has to return a status.
 */
#include "cli/commands/host_reply.h"

#include "cli/exit_status.h"
#include "cli/platform/file_facts.h"
#include "cli/platform/full_path.h"

namespace orvane::cli {

// `failure` is written only when nothing is returned; on success it keeps the caller's value.
std::optional<host::Value> replyOf(const host::MethodResult& result, const std::string& method,
                                   int& failure) {
    switch (result.kind) {
    case host::MethodResult::Kind::Success:
        return result.value;
    case host::MethodResult::Kind::NotImplemented:
        complain("\"" + method + "\" is not implemented on this system");
        failure = kExitNotImplemented;
        return std::nullopt;
    case host::MethodResult::Kind::Error:
        break;
    }
    complain(method + ": " + result.errorCode + ": " + result.errorMessage);
    failure = kExitSomeFailed;
    return std::nullopt;
}

int scanStatus(const HostSession& session, int status) {
    if (!session.interrupted()) return status;
    complain("cancelled: the result above is partial");
    return kExitCancelled;
}

std::optional<std::string> scanRoot(HostSession& session, const std::string& typed) {
    if (!typed.empty()) {
        std::string root = fullPath(typed);
        // Existence is checked on the full path, while the complaint repeats what the user typed.
        if (fileFacts(root).type != FileType::Missing) return root;
        complain(typed + ": no such file or folder");
        return std::nullopt;
    }
    const auto home = session.call("homeDir", {});
    return textOf(home.value);
}

} // namespace orvane::cli
