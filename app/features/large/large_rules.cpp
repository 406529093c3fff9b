/*
 * Holds the fixed choices and the arithmetic behind the size chips, kind filter and size bars.
 */
#include "large_rules.h"

#include "core/settings/settings.h"
#include "widgets/ui/ext_tables.h"

#include <algorithm>

namespace orvane::app::large {

const QList<int>& minSizeChoices() {
    static const QList<int> choices(Settings::kLargeMinChoicesMiB.begin(),
                                    Settings::kLargeMinChoicesMiB.end());
    return choices;
}

qint64 choiceBytes(int megabytes) {
    // Widened before multiplying: 2048 * 1048576 is 2147483648, one more than a 32-bit int holds.
    return qint64(megabytes) * 1048576;
}

ChoiceLabel choiceLabel(int megabytes) {
    // Integer division drops the remainder, so 1024 reads as 1 and 500 stays 500 megabytes.
    if (megabytes < 1000) return {megabytes, false};
    return {megabytes / 1000, true};
}

const QStringList& filters() {
    // Apart from "all", these must equal the names ui::extCategory() returns.
    static const QStringList all = {"all", "video", "image", "archive", "disk", "doc", "other"};
    return all;
}

bool shownUnder(const QString& filter, const QString& ext) {
    return filter == QLatin1String("all") || ui::extCategory(ext) == filter;
}

SizeBar sizeBar(qint64 size, qint64 largest) {
    const double share = largest > 0 ? double(size) / double(largest) : 0.0;
    return {std::clamp(share, 0.02, 1.0), std::clamp(1.0 - share, 0.0, 1.0)};
}

} // namespace orvane::app::large
