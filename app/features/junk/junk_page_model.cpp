/*
 * Gives the junk page its texts, figures and actions on top of the common scan page. Nothing is
 * stored here: sizes and categories are read from the notifier's state on each call, texts are
 * made in the current language, and decisions such as icons, check states and what can be revealed
 * come from the junk rules. The actions go straight to the notifier, whose signals bring the page
 * up to date.
 */
#include "junk_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/junk_notifier.h"
#include "core/theme/theme.h"
#include "junk_rules.h"

namespace orvane::app {
namespace {

const ScanState<JunkReport>& junkState() {
    return JunkNotifier::instance().state();
}

const Translations& texts() {
    return I18n::instance().texts();
}

// Counts as 0 without a report, so the callers need no check of their own, but selectedShare must
// then avoid dividing by it.
qint64 reportTotal() {
    const auto& result = junkState().result;
    return result ? result->total : 0;
}

QString sizeParam(const char* key, qint64 bytes) {
    return I18n::instance().tr(QString::fromLatin1(key),
                               {{QStringLiteral("size"), fmtBytes(texts(), bytes)}});
}

} // namespace

JunkPageModel::JunkPageModel(QObject* parent) : ScanPageModel(JunkNotifier::instance(), parent) {
    // The selected byte total is announced by a signal of its own, so it is tied to `changed`
    // here.
    connect(&JunkNotifier::instance(), &JunkNotifier::selectedBytesChanged, this,
            &JunkPageModel::changed);
}

QString JunkPageModel::subtitle() const {
    return hasResults() ? sizeParam("junk.found", reportTotal())
                        : I18n::instance().trPlatform(QStringLiteral("junk.subtitle"));
}

qint64 JunkPageModel::selectedBytes() const {
    return JunkNotifier::instance().selectedBytes();
}

QString JunkPageModel::selectedBytesText() const {
    return fmtBytes(texts(), selectedBytes());
}

QString JunkPageModel::ofTotalText() const {
    return I18n::instance().tr(QStringLiteral("common.of")) + u' ' +
           fmtBytes(texts(), reportTotal());
}

double JunkPageModel::selectedShare() const {
    const qint64 total = reportTotal();
    // Both sides become double first, since whole-number division would give 0 for a part of the
    // total: 250 of 1000 bytes gives 0.25. An empty or missing report gives 0 instead of a
    // division by zero.
    return total == 0 ? 0.0 : static_cast<double>(selectedBytes()) / static_cast<double>(total);
}

QString JunkPageModel::cleanLabel() const {
    return sizeParam("junk.cleanSelected", selectedBytes());
}

QVariantList JunkPageModel::categorySegments() const {
    // Without a report there are no segments, and the caller gets an empty list.
    QVariantList segments;
    const auto& result = junkState().result;
    if (!result) return segments;
    for (qsizetype i = 0; i < result->categories.size(); ++i)
        segments.append(QVariantMap{
            {QStringLiteral("value"), result->categories[i].size},
            {QStringLiteral("color"), Theme::instance()->categoryColor(static_cast<int>(i))}});
    return segments;
}

QString JunkPageModel::categoryName(const QString& categoryId) const {
    return I18n::instance().trPlatform(QStringLiteral("junk.cat.") + categoryId);
}

// The Windows-specific hint first (in this platform's variant), then the
// general one.
QString JunkPageModel::categoryHint(const QString& categoryId) const {
    const I18n& languages = I18n::instance();
    // The same keys in the same order as the free categoryHint of the category model, so change
    // both together or the two will word a category differently.
    const QString specific = QStringLiteral("junk.catHintWin.") + categoryId;
    if (languages.texts().text(specific) || languages.texts().text(specific + platformKeySuffix()))
        return languages.trPlatform(specific);
    return languages.trPlatform(QStringLiteral("junk.catHint.") + categoryId);
}

QString JunkPageModel::categoryIcon(const QString& categoryId) const {
    return junk::categoryIcon(categoryId);
}

QString JunkPageModel::itemsText(qint64 count) const {
    return I18n::instance().tr(QStringLiteral("common.items"),
                               {{QStringLiteral("count"), fmtCount(texts(), count)}});
}

int JunkPageModel::checkState(int selectedCount, int itemCount) const {
    // The arguments are the number selected and then the number of items. Both are plain ints, so
    // swapping them would still compile.
    return junk::categoryCheckState(selectedCount, itemCount);
}

bool JunkPageModel::canReveal(const QString& path) const {
    return junk::canReveal(path);
}

QVariant JunkPageModel::itemSubtitle(const QString& path) const {
    // An invalid QVariant means that the path can be shown as it is. A path that the file manager
    // cannot show gets the bin's name instead.
    if (junk::canReveal(path)) return {};
    return I18n::instance().trPlatform(QStringLiteral("junk.cat.trash"));
}

bool JunkPageModel::overviewShown(double bodyWidth) const {
    return junk::overviewShown(bodyWidth);
}

void JunkPageModel::scan() {
    JunkNotifier::instance().scan();
}

void JunkPageModel::toggleCategory(const QString& categoryId) {
    JunkNotifier::instance().toggleCategory(categoryId);
}

void JunkPageModel::selectAll() {
    // This local `junk` is the notifier, not the namespace of the rules used elsewhere here.
    JunkNotifier& junk = JunkNotifier::instance();
    junk.setSelected(junk.allPaths());
}

void JunkPageModel::reveal(const QString& path) {
    // A path that cannot be revealed is ignored without a message. The base class is named because
    // a plain reveal(path) would call this override again.
    if (junk::canReveal(path)) ScanPageModel::reveal(path);
}

int JunkPageModel::resultCount() const {
    const auto& result = junkState().result;
    // Counts categories, not files: a report of 3 categories with 500 files gives 3.
    return result ? static_cast<int>(result->categories.size()) : 0;
}

QString JunkPageModel::doneToast(const DeleteResult& result) const {
    // When nothing was freed the text is empty, rather than a sentence about 0 bytes.
    return result.freed > 0 ? sizeParam("junk.done", result.freed) : QString();
}

} // namespace orvane::app
