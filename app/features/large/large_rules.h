#pragma once

// What the large files screen alone decides: the minimum sizes on offer and
// how their chips read, which files a kind filter shows, and the size bar of
// a file. No texts, no state.

#include <QList>
#include <QString>
#include <QStringList>

namespace orvane::app::large {

// The minimum sizes on offer, in megabytes of 1048576 bytes.
const QList<int>& minSizeChoices();
qint64 choiceBytes(int megabytes);
// A chip reads its megabytes below 1000, else whole gigabytes (n / 1000).
struct ChoiceLabel {
    int number = 0;
    bool gigabytes = false;
};
ChoiceLabel choiceLabel(int megabytes);

// The kind filters, in the order of their chips; "all" shows every file.
const QStringList& filters();
bool shownUnder(const QString& filter, const QString& ext);

// A file's size against the largest of the result, held to 2 %..100 % so
// that even the smallest file shows a sliver; `empty` is the rest.
struct SizeBar {
    double filled = 0;
    double empty = 0;
};
SizeBar sizeBar(qint64 size, qint64 largest);

} // namespace orvane::app::large
