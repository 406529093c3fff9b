/*
 * Answers from the standard file descriptors and the environment at each call and keeps no state.
 */
#include "cli/platform/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace orvane::cli {

bool isTerminal(Stream stream) {
    const int fd = stream == Stream::In    ? STDIN_FILENO
                   : stream == Stream::Out ? STDOUT_FILENO
                                           : STDERR_FILENO;
    return ::isatty(fd) == 1;
}

int terminalColumns() {
    winsize size{};
    // A terminal whose size was never set can report zero columns, which counts as unknown.
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    return 80;
}

bool colourWanted() {
    const char* term = std::getenv("TERM");
    // An unset TERM does not rule colour out; only the exact value "dumb" does.
    return isTerminal(Stream::Out) && std::getenv("NO_COLOR") == nullptr &&
           !(term && std::strcmp(term, "dumb") == 0);
}

void keepConsoleAsFound() {}

void restoreConsole() {}

} // namespace orvane::cli
