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

// Windows: notes the console's output code page and the modes of standard
// output and error as the program found them (before it switches to UTF-8
// and escape codes), and puts them back when the program exits. Call first
// in main. Elsewhere nothing is changed, so nothing is kept.
void keepConsoleAsFound();
// Puts them back now: for the Ctrl-C path, which ends past exit handlers.
void restoreConsole();

} // namespace orvane::cli
