/*
 * Supplies the settings screen with values and texts worked out from the stored settings and the
 * current language. Nothing is cached: the getters read the two singletons on every call. The
 * constructor ties the settings' signals and the language change to the one signal changed, which
 * makes QML read the properties again.
 */
#include "settings_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/settings/settings_notifier.h"
#include "settings_rules.h"

#include <algorithm>

namespace orvane::app {
namespace {

const Translations& texts() {
    return I18n::instance().texts();
}

SettingsNotifier& stored() {
    return SettingsNotifier::instance();
}

} // namespace

SettingsPageModel::SettingsPageModel(QObject* parent) : QObject(parent) {
    SettingsNotifier& notifier = stored();
    // A setting shown through this model needs its signal in this list, or its property would stay
    // stale on screen.
    for (auto each :
         {&SettingsNotifier::themeModeChanged, &SettingsNotifier::toTrashChanged,
          &SettingsNotifier::keepInTrashChanged, &SettingsNotifier::confirmDeletesChanged,
          &SettingsNotifier::largeMinBytesChanged, &SettingsNotifier::statsChanged,
          &SettingsNotifier::checkUpdatesChanged, &SettingsNotifier::junkAgesChanged})
        connect(&notifier, each, this, &SettingsPageModel::changed);
    connect(&I18n::instance(), &I18n::localeChanged, this, &SettingsPageModel::changed);
}

bool SettingsPageModel::persian() const {
    return texts().isPersian();
}

QVariantList SettingsPageModel::largeMinChoices() const {
    QVariantList choices;
    for (const int mebibytes : settings::largeMinChoices())
        choices.append(
            QVariantMap{{QStringLiteral("bytes"), mebibytes * settings::kMebibyte},
                        {QStringLiteral("label"), settings::largeMinLabel(texts(), mebibytes)},
                        {QStringLiteral("selected"),
                         settings::largeMinSelected(mebibytes, stored().largeMinBytes())}});
    return choices;
}

QString SettingsPageModel::toTrashHint() const {
    return texts().trPlatform(settings::toTrashHintKey(stored().toTrash(), stored().keepInTrash()));
}

QString SettingsPageModel::totalFreedText() const {
    return fmtBytes(texts(), stored().totalFreed());
}

QString SettingsPageModel::platformHint() const {
    return platformPermissionHint(texts());
}

QString SettingsPageModel::daysText(int days) const {
    return fmtDays(texts(), days);
}

QString SettingsPageModel::dayNumber(int days) const {
    return localizeDigits(texts(), QString::number(days));
}

int SettingsPageModel::typedDays(const QString& text, int current) const {
    const auto typed = parseCount(text);
    // The upper limit is applied while the count is still 64-bit. Narrowing to int first could
    // turn a very long number into a small or negative one. Text that gives no count leaves the
    // current value in place.
    return typed ? int(std::min<qint64>(*typed, Settings::kMostAgeDays)) : current;
}

} // namespace orvane::app
