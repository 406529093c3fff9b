#pragma once

// What the uninstaller decides from the list and the open program: which
// body the page shows, which programs a search and the system filter leave,
// how a row's second line is made, which leftovers start chosen, what the
// uninstall button sums and which text a failed uninstall shows. No texts
// of its own, no state.

#include "core/native/app_info.h"
#include "core/native/file_item.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace orvane::app::uninstaller {

enum class Body { Invitation, Loading, List };

// Loading while the list loads; the list once there is one; else the
// invitation (before the first load and after a failed one).
Body bodyFor(bool scanning, bool hasResult);

// The first showing loads the list, unless one is there or a load runs.
bool loadsOnShow(bool hasResult, bool busy);

// Name or publisher, both lower-cased, contains the lower-cased query; an
// empty query keeps every program.
bool matchesQuery(const AppInfo& app, const QString& query);

// What the list keeps: no system programs while they are hidden, and only
// the programs the query matches.
bool isVisible(const AppInfo& app, const QString& query, bool hideSystem);

// A list entry is the open program when both its path and its bundleId are.
bool sameProgram(const AppInfo& a, const AppInfo& b);

// The parts of a row's second line, in order: the version, the publisher,
// and the bundleId only when there is no publisher; empty parts left out.
QStringList rowDetailParts(const QString& version, const QString& publisher,
                           const QString& bundleId);

// Where the program lives: its path, or its bundleId when it has none.
QString location(const AppInfo& app);

// Strong matches start chosen, weak ones do not.
QStringList initiallyChosen(const QList<FileItem>& leftovers);

// The program's size plus the sizes of the chosen leftovers.
qint64 uninstallTotal(qint64 programSize, const QList<FileItem>& leftovers,
                      const QSet<QString>& chosen);

// Which text a failed uninstall leaves in the panel.
enum class FailureText { StillInstalled, PlanChanged, HostError, FailedCount };
FailureText failureTextFor(const QString& error);

// The text key of a refused removal plan ("essential", "desktop",
// "failed"), by the refusal and what the host named behind it.
QString refusalKey(const QString& refusal, const QString& refusedBy);

} // namespace orvane::app::uninstaller
