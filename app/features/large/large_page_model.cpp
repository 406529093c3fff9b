/*
 * Computes the page's texts, totals and choices on each read from LargeFilesNotifier's current
 * state, so nothing has to be kept in step by hand. The only state held here is the kind filter
 * inside m_shown, a proxy over the notifier's items. Signals tell the page when to read again:
 * `changed` for the figures, `filterChanged` for the filter and `choicesChanged` for the chip
 * lists.
 */
#include "large_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/providers/large_files_notifier.h"
#include "core/settings/settings_notifier.h"
#include "large_rules.h"

namespace orvane::app {
namespace {

LargeFilesNotifier& notifier() {
    return LargeFilesNotifier::instance();
}

const QList<FileItem>& items() {
    // Static because a reference is returned: a local list would be destroyed before the caller
    // could read it. Before there is a result, callers simply see an empty list.
    static const QList<FileItem> none;
    const auto& result = notifier().state().result;
    return result ? *result : none;
}

const Translations& texts() {
    return I18n::instance().texts();
}

} // namespace

LargeFilesPageModel::LargeFilesPageModel(QObject* parent)
    : FolderScanPageModel(notifier(), notifier().lastRoot(), parent) {
    m_shown.setSourceModel(notifier().items());
    connect(&SettingsNotifier::instance(), &SettingsNotifier::largeMinBytesChanged, this,
            &LargeFilesPageModel::changed);
    // The shown count depends on the filter, so a filter change must also announce `changed`.
    connect(this, &LargeFilesPageModel::filterChanged, this, &LargeFilesPageModel::changed);
    // The chip labels are translated and need their own signal; `filterChanged` brings `changed`
    // along through the connection above.
    connect(&I18n::instance(), &I18n::localeChanged, this, [this] {
        emit filterChanged();
        emit choicesChanged();
    });
}

void LargeFilesPageModel::setFilter(const QString& filter) {
    // An unknown kind is dropped here, so the filter always names one of the offered chips.
    if (filter == m_shown.kind() || !large::filters().contains(filter)) return;
    m_shown.setKind(filter);
    emit filterChanged();
}

QString LargeFilesPageModel::subtitle() const {
    if (!hasResults()) return I18n::instance().tr(QStringLiteral("large.subtitle"));
    qint64 total = 0;
    for (const FileItem& item : items())
        total += item.size;
    return I18n::instance().tr(QStringLiteral("large.found"),
                               {{QStringLiteral("count"), fmtCount(texts(), items().size())},
                                {QStringLiteral("size"), fmtBytes(texts(), total)}});
}

QString LargeFilesPageModel::scanningTitle() const {
    return I18n::instance().tr(QStringLiteral("large.scanningHint"),
                               {{QStringLiteral("root"), folder()}});
}

qint64 LargeFilesPageModel::selectedBytes() const {
    qint64 bytes = 0;
    for (const FileItem& item : items())
        if (notifier().state().selected.contains(item.path)) bytes += item.size;
    return bytes;
}

QVariantList LargeFilesPageModel::minSizeChoices() const {
    QVariantList choices;
    for (const int megabytes : large::minSizeChoices()) {
        const large::ChoiceLabel label = large::choiceLabel(megabytes);
        const QString unit = I18n::instance().tr(label.gigabytes ? QStringLiteral("common.gb")
                                                                 : QStringLiteral("common.mb"));
        choices.append(
            QVariantMap{{QStringLiteral("label"),
                         localizeDigits(texts(), QString::number(label.number)) + u' ' + unit},
                        {QStringLiteral("bytes"), large::choiceBytes(megabytes)}});
    }
    return choices;
}

QVariantList LargeFilesPageModel::filterChoices() const {
    QVariantList choices;
    for (const QString& value : large::filters())
        choices.append(
            QVariantMap{{QStringLiteral("value"), value},
                        {QStringLiteral("label"),
                         I18n::instance().tr(QStringLiteral("large.filters.") + value)}});
    return choices;
}

QVariantMap LargeFilesPageModel::sizeBar(qint64 size) const {
    // Takes the first item as the largest, which holds only while the result is ordered by size,
    // biggest first.
    const large::SizeBar bar = large::sizeBar(size, items().isEmpty() ? 0 : items().first().size);
    return {{QStringLiteral("filled"), bar.filled}, {QStringLiteral("empty"), bar.empty}};
}

void LargeFilesPageModel::scan() {
    if (folder().isEmpty()) return;
    notifier().scan(folder(), SettingsNotifier::instance().largeMinBytes());
}

void LargeFilesPageModel::setMinSize(qint64 bytes) {
    if (busy()) return;
    SettingsNotifier::instance().setLargeMin(bytes);
}

void LargeFilesPageModel::selectAllShown() {
    QStringList paths;
    // Applies the same shownUnder() test as the proxy, so the selection matches the visible rows.
    // Changing one without the other would select files the user can't see.
    for (const FileItem& item : items())
        if (large::shownUnder(m_shown.kind(), item.ext)) paths.append(item.path);
    notifier().setSelected(paths);
}

int LargeFilesPageModel::resultCount() const {
    return int(items().size());
}

} // namespace orvane::app
