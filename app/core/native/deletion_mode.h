#pragma once

// How a deletion goes: to the bin or for good, whether what goes to the bin
// stays there to be restored, and how the host's deletion history records
// it: the tool that asked ("junk", "large", "dupes", "disk", "leftovers")
// and the run's id ("" lets the host name one).

#include <QString>

namespace orvane::app {

struct DeletionMode {
    bool toTrash = false;
    bool keepInTrash = false;
    QString tool;
    QString run;

    // A fresh run id for the history: eight lower-case hexadecimal digits.
    static QString newRun();
};

} // namespace orvane::app
