/*
 * Takes the arguments from the wide command line and returns them as UTF-8, switching console
 * output to UTF-8 first.
 */
#include "cli/command_line.h"
#include "host/platform/win32/text.h"

#include <windows.h>

#include <shellapi.h>

namespace orvane::cli {

std::vector<std::string> processArguments(int, char**) {
    SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> out;
    // Word 0 is the program; when the split fails, words is null and the list stays empty.
    for (int i = 1; words && i < count; ++i)
        out.push_back(host::platform::toUtf8(words[i]));
    LocalFree(words);
    return out;
}

} // namespace orvane::cli
