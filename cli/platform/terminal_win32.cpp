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

} // namespace

bool isTerminal(Stream stream) {
    DWORD mode = 0;
    return GetConsoleMode(handleOf(stream), &mode) != 0;
}

int terminalColumns() {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (GetConsoleScreenBufferInfo(handleOf(Stream::Err), &info))
        return info.srWindow.Right - info.srWindow.Left + 1;
    return 80;
}

bool colourWanted() {
    if (std::getenv("NO_COLOR") != nullptr) return false;
    const HANDLE out = handleOf(Stream::Out);
    DWORD mode = 0;
    if (!GetConsoleMode(out, &mode)) return false;
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

} // namespace orvane::cli
