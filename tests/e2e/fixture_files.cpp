/*
 * Creates files with their parent folders and sets environment variables for the fixtures;
 * writeFile() silently skips a file that cannot be opened.
 */
#include "fixture_files.h"

#include <QDir>
#include <QFileInfo>

namespace orvane::e2e {

void setEnvPath(const char* name, const QString& path) {
    qputenv(name, QFile::encodeName(path));
}

bool openNewFile(QFile& file) {
    QDir().mkpath(QFileInfo(file.fileName()).path());
    return file.open(QIODevice::WriteOnly);
}

void writeFile(const QString& file, const QByteArray& content) {
    QFile out(file);
    if (openNewFile(out)) out.write(content);
}

} // namespace orvane::e2e
