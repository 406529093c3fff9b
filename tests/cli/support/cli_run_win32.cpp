/*
 * Builds one quoted command line, starts the CLI with its output and error on pipes, and reads
 * both before waiting for the exit code. Variables are set in the test process itself, because the
 * child inherits that environment, and are removed at the end; two calls must therefore not
 * overlap. The collected text has its line ends reduced to "\n", so expectations can match those
 * on other systems.
 */
#include "cli_run.h"
#include "host/platform/win32/text.h"

#include <windows.h>

#include <thread>

namespace orvane::test {
namespace {

using host::platform::toUtf16;

// The build records the CLI's path as the build machine names it; under
// Wine a Unix path is reached through the drive Z:.
std::wstring cliPath() {
    std::wstring path = toUtf16(ORVANE_CLI_PATH);
    // The drive goes on before the slashes are turned: "/opt/cli" becomes "Z:/opt/cli", then
    // "Z:\opt\cli".
    if (!path.empty() && path.front() == L'/') path = L"Z:" + path;
    for (auto& unit : path)
        if (unit == L'/') unit = L'\\';
    return path;
}

// Quoted for CommandLineToArgvW: backslashes before a quote doubled.
std::wstring quoted(const std::wstring& word) {
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t unit : word) {
        if (unit == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows. One backslash and a quote in the word
        // come out as 1 * 2 + 1 = 3 backslashes and the quote.
        text.append(unit == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += unit;
    }
    // Trailing backslashes stand before the closing quote, so they are doubled too, or they would
    // escape it.
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

void drain(HANDLE pipe, std::string& text) {
    char buffer[4096];
    DWORD got = 0;
    // ReadFile fails once the last write handle is closed, which ends the loop.
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
}

} // namespace

CliResult runCli(const std::vector<std::string>& words,
                 const std::vector<std::string>& environment) {
    std::wstring commandLine = quoted(cliPath());
    for (const auto& word : words)
        commandLine += L" " + quoted(toUtf16(word));

    for (const auto& entry : environment) {
        const auto equals = entry.find('=');
        SetEnvironmentVariableW(toUtf16(entry.substr(0, equals)).c_str(),
                                toUtf16(entry.substr(equals + 1)).c_str());
    }

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    CreatePipe(&outRead, &outWrite, &inherit, 0);
    CreatePipe(&errRead, &errWrite, &inherit, 0);
    // Both ends were created inheritable; the read ends are taken back so that the child gets no
    // copy of them.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the mutable buffer. The null
    // environment means the child takes this process's own.
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process);
    // Closed before reading: a write handle still held here would keep drain waiting forever.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    CloseHandle(nul);

    CliResult result;
    // A second thread reads the errors, so a child filling one pipe is not stuck while the other
    // is read.
    std::thread errReader([&] { drain(errRead, result.err); });
    drain(outRead, result.out);
    errReader.join();
    CloseHandle(outRead);
    CloseHandle(errRead);
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) result.status = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    // The output is UTF-8 and may carry "\r\n" from the C runtime.
    for (std::string* text : {&result.out, &result.err}) {
        std::string plain;
        for (std::size_t i = 0; i < text->size(); ++i)
            if (!((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n'))
                plain += (*text)[i];
        *text = plain;
    }
    // A null value deletes the variable, so later runs do not inherit it.
    for (const auto& entry : environment)
        SetEnvironmentVariableW(toUtf16(entry.substr(0, entry.find('='))).c_str(), nullptr);
    return result;
}

} // namespace orvane::test
