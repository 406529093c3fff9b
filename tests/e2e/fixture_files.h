#pragma once

// What the journeys' fixtures do before the application starts: point the
// environment into their folder and lay files there.
//
// Contract: no failure is reported here; a fixture's isValid() and the
// journey's own checks on the files catch what could not be written.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace orvane::e2e {

// Sets the variable `name` to `path`, in the system's encoding of file names.
void setEnvPath(const char* name, const QString& path);

// Makes the folders up to `file` and opens it for writing, emptied.
bool openNewFile(QFile& file);

void writeFile(const QString& file, const QByteArray& content);

} // namespace orvane::e2e
