/*
 * Queries the console through the standard handles and remembers its first settings in g_found.
 * keepConsoleAsFound() fills g_found and registers restoreConsole() for exit; it has to run before
 * colourWanted() or a change of code page, or the changed settings would be the ones put back.
 * GetConsoleMode fails on files and pipes, which is how redirected streams are recognised.
 */
#include "cli/platform/terminal.h"

#include <windows.h>

#include <cstdlib>

namespace orvane::cli {
namespace {

HANDLE handleOf(Stream stream) {
    return GetStdHandle(stream == Stream::In    ? STD_INPUT_HANDLE
                        : stream == Stream::Out ? STD_OUTPUT_HANDLE
                                                : STD_ERROR_HANDLE);
}

struct ConsoleState {
    UINT outputCodePage = 0;
    DWORD outMode = 0, errMode = 0;
    bool outIsConsole = false, errIsConsole = false;
};

// Zero and false stand for "nothing noted", so restoreConsole() changes nothing if
// keepConsoleAsFound() has not run.
ConsoleState g_found;

} // namespace

void keepConsoleAsFound() {
    g_found.outputCodePage = GetConsoleOutputCP();
    g_found.outIsConsole = GetConsoleMode(handleOf(Stream::Out), &g_found.outMode) != 0;
    g_found.errIsConsole = GetConsoleMode(handleOf(Stream::Err), &g_found.errMode) != 0;
    std::atexit(restoreConsole);
}

void restoreConsole() {
    if (g_found.outputCodePage != 0) SetConsoleOutputCP(g_found.outputCodePage);
    if (g_found.outIsConsole) SetConsoleMode(handleOf(Stream::Out), g_found.outMode);
    if (g_found.errIsConsole) SetConsoleMode(handleOf(Stream::Err), g_found.errMode);
}

bool isTerminal(Stream stream) {
    DWORD mode = 0;
    return GetConsoleMode(handleOf(stream), &mode) != 0;
}

int terminalColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    // Uses the visible window, not the wider buffer behind it. Both edges are inclusive: 0 to 119
    // makes 120 columns.
    if (GetConsoleScreenBufferInfo(handleOf(Stream::Err), &info))
        return info.srWindow.Right - info.srWindow.Left + 1;
    return 80;
}

// More than a query: it may switch on escape code processing, which then stays on until
// restoreConsole().
bool colourWanted() {
    if (std::getenv("NO_COLOR") != nullptr) return false;
    const HANDLE out = handleOf(Stream::Out);
    DWORD mode = 0;
    if (!GetConsoleMode(out, &mode)) return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

} // namespace orvane::cli
