#pragma once

// What the CLI needs to know about the terminal it runs in, if any.
// POSIX: isatty and TIOCGWINSZ. Windows: GetConsoleMode and the console's
// screen buffer; escape codes are used only once the console has accepted
// virtual terminal processing.

namespace orvane::cli {

enum class Stream { In, Out, Err };

bool isTerminal(Stream stream);

// Columns of the terminal on standard error, 80 when it cannot be told.
int terminalColumns();

// Colour on standard output: a terminal that takes escape codes, TERM not
// "dumb", and NO_COLOR not set at all (set to anything, even empty, is a no).
bool colourWanted();

} // namespace orvane::cli
