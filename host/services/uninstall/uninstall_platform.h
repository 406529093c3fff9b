#pragma once

// The platform's half of "uninstallApp" (uninstall_win32.cpp,
// uninstall_linux.cpp).

#include "removal_plan.h"

#include <string>

namespace orvane::host::services {

// Starts the command and waits for it to end, at most 10 minutes. True when
// it was started. Windows: CreateProcessW on the whole command line, else
// cmd.exe /c through the shell without waiting. Linux: the command split by
// splitCommandLine and started as that argument vector, never through a
// shell.
bool launchUninstaller(const std::string& command);

// Whether the program recorded under this key is still installed. Windows:
// its uninstall entry still opens in one of the three places. Linux: the
// package manager named by "dpkg:" (PackageKit when its service is on the
// bus), "flatpak:" or "snap:" still has it. An
// empty key, or one no package manager could hold, is not installed.
bool isStillInstalled(const std::string& key);

// What removing the program would take besides itself. Windows: nothing.
// Linux: for "dpkg:NAME", PackageKit's simulation of removing NAME when its
// service is on the system bus, else apt's over the dpkg database; for
// "packagekit:NAME" (systems without dpkg), PackageKit's; a Flatpak or Snap
// program takes nothing (its runtimes stay).
RemovalPlan planRemoval(const std::string& key);

// Removes the program as planned; true when the removal ran. Windows, and
// plans without packageIds: launchUninstaller(removalCommand(...)). Linux
// plans with packageIds: PackageKit removes exactly those; "packagekit:"
// programs are never removed by the command.
bool runRemoval(const std::string& key, const RemovalPlan& plan, const std::string& command);

// The command that removes the program and the planned packages. Windows,
// and Linux programs that are no dpkg package: the command as given.
// "dpkg:NAME": the command with the planned packages' names after it.
std::string removalCommand(const std::string& key, const RemovalPlan& plan,
                           const std::string& command);

} // namespace orvane::host::services
