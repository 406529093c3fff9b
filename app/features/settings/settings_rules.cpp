/*
 * Maps setting values to size choices, labels and translation keys, with the stored bound compared
 * in bytes and the choices given in MiB.
 */
#include "settings_rules.h"

#include "core/format/format.h"
#include "core/settings/settings.h"

namespace orvane::app::settings {

QList<int> largeMinChoices() {
    return {Settings::kLargeMinChoicesMiB.begin(), Settings::kLargeMinChoicesMiB.end()};
}

QString largeMinLabel(const Translations& texts, int mebibytes) {
    const bool gigabytes = mebibytes >= 1000;
    // Whole-number division: 5000 gives "5" with the gigabyte unit, and 500 stays "500" with the
    // megabyte unit.
    const QString number = QString::number(gigabytes ? mebibytes / 1000 : mebibytes);
    const QString unit =
        texts.tr(gigabytes ? QStringLiteral("common.gb") : QStringLiteral("common.mb"));
    return localizeDigits(texts, number) + u' ' + unit;
}

bool largeMinSelected(int mebibytes, qint64 largeMinBytes) {
    // The match is exact: choice 50 is selected only at 52,428,800 bytes.
    return mebibytes * kMebibyte == largeMinBytes;
}

QString toTrashHintKey(bool toTrash, bool keepInTrash) {
    if (!toTrash) return QStringLiteral("settings.permanent");
    return keepInTrash ? QStringLiteral("settings.toTrashHint")
                       : QStringLiteral("settings.throughTrashHint");
}

} // namespace orvane::app::settings
