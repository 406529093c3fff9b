/*
 * Answers the questions QML components ask, either by passing them on to the free rule functions
 * or by composing a text in the current language. Numbers, sizes and dates are formatted first,
 * and the finished strings then go into a translated sentence as named parameters. No answer is
 * kept between calls, so a text already shown changes only when its binding asks again. The
 * anonymous helpers supply the translations, the test for optional inputs and the direction marks
 * around paths.
 */
#include "ui_rules.h"

#include "component_rules.h"
#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "ext_tables.h"

#include <algorithm>

namespace orvane::app::ui {
namespace {

const Translations& texts() {
    return I18n::instance().texts();
}

QString translate(const char* key, const QVariantMap& params = {}) {
    return I18n::instance().tr(QString::fromLatin1(key), params);
}

bool given(const QVariant& value) {
    // An undefined from QML arrives as an invalid variant and a null as a null one, so both tests
    // are needed. An empty string passes both and counts as given.
    return value.isValid() && !value.isNull();
}

// Paths read left to right in both languages; the isolate keeps a Persian
// layout from reordering their separators.
QString leftToRight(const QString& text) {
    // U+2066 opens the isolate and U+2069 closes it. They must stay paired, or the left-to-right
    // run would reach on into the text that follows.
    return QChar(0x2066) + text + QChar(0x2069);
}

} // namespace

QString UiRules::leftToRight(const QString& text) const {
    return ui::leftToRight(text);
}

QString UiRules::iconForExt(const QString& ext) const {
    return ui::iconForExt(ext);
}

QString UiRules::extCategory(const QString& ext) const {
    return ui::extCategory(ext);
}

QList<int> UiRules::segmentFlex(const QVariantList& segments) const {
    QList<double> values;
    values.reserve(segments.size());
    // A segment without a "value" becomes 0 instead of being skipped, so the weights keep the
    // positions of the segments they belong to.
    for (const QVariant& segment : segments)
        values.append(segment.toMap().value(QStringLiteral("value")).toDouble());
    return ui::segmentFlex(values);
}

bool UiRules::bannerIsDanger(qint64 freed, qint64 failed) const {
    return ui::bannerIsDanger(freed, failed);
}

QString UiRules::bannerMessage(qint64 freed, qint64 failed) const {
    // bannerMessageParts decides which pieces appear. The separator stands only between two
    // pieces, so one alone reads plainly and none gives an empty message.
    const BannerMessageParts parts = bannerMessageParts(freed, failed);
    QStringList pieces;
    if (parts.freed) pieces.append(translate("common.freed", {{"size", fmtBytes(texts(), freed)}}));
    if (parts.failed)
        pieces.append(translate("common.failedCount", {{"count", fmtCount(texts(), failed)}}));
    return pieces.join(listSeparator(texts()));
}

QString UiRules::bannerHint(qint64 failed, const QString& detail) const {
    if (!bannerHasHint(failed)) return {};
    return bannerHintText(platformPermissionHint(texts()), detail);
}

QString UiRules::selectionText(qint64 count, qint64 bytes) const {
    return translate("common.selected",
                     {{"count", fmtCount(texts(), count)}, {"size", fmtBytes(texts(), bytes)}});
}

QString UiRules::cleaningText(qint64 position, qint64 total, qint64 freed) const {
    return translate("common.cleaningProgress", {{"count", fmtCount(texts(), position)},
                                                 {"total", fmtCount(texts(), total)},
                                                 {"size", fmtBytes(texts(), freed)}});
}

bool UiRules::selectionHasAction(qint64 count) const {
    return ui::selectionHasAction(count);
}

bool UiRules::buttonEnabled(bool hasAction, bool busy) const {
    return ui::buttonEnabled(hasAction, busy);
}

QString UiRules::fileRowIcon(bool isDir, const QString& ext) const {
    return ui::fileRowIcon(isDir, ext);
}

bool UiRules::fileRowShowsDate(qint64 modified, bool dense) const {
    return ui::fileRowShowsDate(modified, dense);
}

QString UiRules::fileRowDate(qint64 modified) const {
    return fmtDate(texts(), modified);
}

QString UiRules::fileRowSubtitle(const QVariant& subtitle, const QString& path) const {
    // A given subtitle replaces the path even when it is empty. The result then still holds the
    // two isolate marks, so it is not an empty string.
    return leftToRight(given(subtitle) ? subtitle.toString() : shortPath(path, 90));
}

QString UiRules::fileRowSize(qint64 size) const {
    return fmtBytes(texts(), size);
}

QString UiRules::fileRowAccessibleName(const QString& name, qint64 size, bool selected) const {
    return translate(
        selected ? "common.fileRowSelected" : "common.fileRow",
        {{QStringLiteral("name"), name}, {QStringLiteral("size"), fmtBytes(texts(), size)}});
}

UiRules::TaskStage UiRules::stageOf(bool failed, bool running, bool finished) {
    // The order settles overlapping flags: failed with finished gives Failed, and running with
    // finished, as when a scan is repeated, gives Running.
    return failed ? Failed : running ? Running : finished ? Finished : Idle;
}

QString UiRules::taskAnnouncement(int stage, const QString& detail) const {
    const char* key = nullptr;
    switch (stage) {
    case Running:
        key = "common.scanStarted";
        break;
    case Finished:
        key = "common.scanFinished";
        break;
    case Failed:
        key = "common.scanFailed";
        break;
    // Covers Idle and, since the stage comes from QML as a plain int, any number outside the enum.
    default:
        return {};
    }
    // spokenName drops an empty detail, so the announcement does not end in a dangling separator.
    return spokenName({translate(key), detail});
}

QString UiRules::spokenName(const QVariantList& parts) const {
    QStringList spoken;
    for (const QVariant& part : parts) {
        // The type is tested before toString because a number would convert without complaint and
        // be read out. An undefined part fails the test too.
        if (part.typeId() != QMetaType::QString) {
            qWarning("spokenName: a part of type %s is not a text", part.typeName());
            continue;
        }
        if (const QString text = part.toString(); !text.isEmpty()) spoken.append(text);
    }
    return spoken.join(translate("common.spokenSeparator"));
}

QString UiRules::appIconLetter(const QString& name) const {
    return ui::appIconLetter(name);
}

QString UiRules::folderPillText(const QString& path) const {
    // Only the path is isolated; the prompt is translated text and follows the direction of its
    // language.
    return path.isEmpty() ? translate("common.chooseFolder") : leftToRight(shortPath(path, 40));
}

QString UiRules::scanHeadline(const QVariant& headline, bool hasProgress, qint64 bytes) const {
    // A given headline wins even when empty, which lets a caller blank the line while bytes are
    // still being counted.
    if (given(headline)) return headline.toString();
    return hasProgress ? fmtBytes(texts(), bytes) : QString();
}

QString UiRules::scanItemsText(qint64 count) const {
    return translate("common.items", {{"count", fmtCount(texts(), count)}});
}

QString UiRules::scanPathLine(bool hasProgress, const QString& path) const {
    // Progress can exist before any path is known; the general scanning text fills the line until
    // both are there.
    if (hasProgress && !path.isEmpty()) return leftToRight(shortPath(path, 80));
    return translate("common.scanning");
}

QString UiRules::scanErrorText(const QString& error) const {
    if (error.isEmpty()) return {};
    return translate("common.error") + QStringLiteral(": ") + error;
}

QString UiRules::deleteConfirmTitle(qint64 count, const QVariant& title) const {
    // A given title is used as it stands, without the count being put into it.
    if (given(title)) return title.toString();
    return translate("common.deleteConfirmTitle", {{"count", fmtCount(texts(), count)}});
}

QString UiRules::deleteConfirmBody(qint64 bytes, bool toTrash, const QVariant& body) const {
    if (given(body)) return body.toString();
    const char* key = toTrash ? "common.deleteConfirmTrash" : "common.deleteConfirmPermanent";
    return translate(key, {{"size", fmtBytes(texts(), bytes)}});
}

double UiRules::clampUnit(double value) const {
    // For example, 1.3 becomes 1.0 and -0.2 becomes 0.0.
    return std::clamp(value, 0.0, 1.0);
}

bool UiRules::trashWarningNeeded(qint64 inTrashCount) const {
    return inTrashCount > 0;
}

QString UiRules::trashWarningBody(qint64 inTrashCount, qint64 inTrashBytes) const {
    return translate("common.trashLeftBodyWin", {{"count", fmtCount(texts(), inTrashCount)},
                                                 {"size", fmtBytes(texts(), inTrashBytes)}});
}

} // namespace orvane::app::ui
