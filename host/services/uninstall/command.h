#pragma once

// The text work on an uninstall command, apart from any launch.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::host::services {

// An installer command turned into an uninstall command: in a command that
// names msiexec (ASCII case ignored), the first install switch — '/' or '-'
// after a space, then 'I' or 'i', then the end, '{' or a space — becomes 'X'.
// Any other command comes back unchanged. MsiExec.exe /I{code} becomes
// MsiExec.exe /X{code}.
std::string rewriteUninstallCommand(std::string command);

// Splits a command line into its argument vector the way a POSIX shell splits
// words, and does nothing else: blanks separate words; '…' keeps everything
// literally; "…" keeps everything but \" \\ \$ \` (which lose their
// backslash); outside quotes a backslash keeps the next character. Nothing is
// expanded or interpreted (; | & $ * ~ are plain characters). Empty when the
// text is blank; nullopt when a quote is left open or the text ends in a lone
// backslash.
std::optional<std::vector<std::string>> splitCommandLine(std::string_view command);

} // namespace orvane::host::services
