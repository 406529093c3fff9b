/*
 * Writes out the duplicate scan's state as the page's texts and figures, and passes the user's
 * actions on to the shared notifier. The texts read the notifier's state afresh on each call, so
 * they need no copy of the groups. The selected byte total is the exception: refreshFigures works
 * it out and stores it, and selectedBytes just returns the stored number, so it is as fresh as the
 * last refresh.
 */
#include "duplicates_page_model.h"

#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/native/native_bridge.h"
#include "core/providers/duplicates_notifier.h"
#include "core/theme/app_fonts.h"
#include "duplicates_rules.h"

#include <QFontDatabase>

namespace orvane::app {
namespace {

DuplicatesNotifier& notifier() {
    return DuplicatesNotifier::instance();
}

// With no result this hands out a static empty list, so callers can loop or take the size without
// a null check and the reference never points at a temporary. Otherwise it refers into the
// notifier's own state, so use it at once and do not keep it across a state change.
const QList<DuplicateGroup>& groups() {
    static const QList<DuplicateGroup> none;
    const auto& result = notifier().state().result;
    return result ? *result : none;
}

const Translations& texts() {
    return I18n::instance().texts();
}

} // namespace

DuplicatesPageModel::DuplicatesPageModel(QObject* parent)
    : FolderScanPageModel(notifier(), notifier().lastRoot(), parent) {
    connect(&notifier(), &DuplicatesNotifier::keptCopiesMissing, this, [this](int count) {
        // A missing-copies signal that comes while this page is not deleting is dropped without a
        // message.
        if (!deleting()) return;
        emit heldBack(I18n::instance().tr(QStringLiteral("dupes.keptCopyChanged"),
                                          {{QStringLiteral("count"), fmtCount(texts(), count)}}));
    });
    // A virtual call made in the base constructor would not reach this class's override, so the
    // first total is worked out here.
    refreshFigures();
}

QString DuplicatesPageModel::subtitle() const {
    if (!hasResults()) return I18n::instance().tr(QStringLiteral("dupes.subtitle"));
    // Sums over all groups: two groups wasting 3 MB and 5 MB read as a count of 2 and a size of 8
    // MB.
    qint64 wasted = 0;
    for (const DuplicateGroup& group : groups())
        wasted += group.wasted;
    return I18n::instance().tr(QStringLiteral("dupes.found"),
                               {{QStringLiteral("count"), fmtCount(texts(), groups().size())},
                                {QStringLiteral("size"), fmtBytes(texts(), wasted)}});
}

// The first face of the list that this machine has, else the system's own.
QString DuplicatesPageModel::hashFamily() const {
    const QStringList installed = QFontDatabase::families();
    // The order of monospaceFamilies() decides, not the order of the installed fonts. Case is
    // ignored in the comparison, and the name returned is spelled as in our list.
    for (const QString& family : monospaceFamilies())
        if (installed.contains(family, Qt::CaseInsensitive)) return family;
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
}

QString DuplicatesPageModel::copiesText(int count) const {
    return I18n::instance().tr(QStringLiteral("dupes.copies"),
                               {{QStringLiteral("count"), fmtCount(texts(), count)}});
}

QString DuplicatesPageModel::wastedText(qint64 wasted) const {
    return listSeparator(texts()) + fmtBytes(texts(), wasted);
}

QString DuplicatesPageModel::shortHash(const QString& hash) const {
    return duplicates::shortHash(hash);
}

QString DuplicatesPageModel::deletionRefusal() const {
    // An empty text means that there is no objection to deleting.
    if (notifier().fullySelectedGroups().isEmpty()) return {};
    return I18n::instance().tr(QStringLiteral("dupes.keepOne"));
}

void DuplicatesPageModel::scan() {
    if (!folder().isEmpty()) notifier().scan(folder());
}

void DuplicatesPageModel::autoSelect(bool keepNewest) {
    notifier().autoSelect(keepNewest);
}

void DuplicatesPageModel::keepCopiesInChosenFolder() {
    NativeBridge::instance().pickFolder(this, [](const Outcome<std::optional<QString>>& picked) {
        // A failed pick, a pick without a folder and an empty path all leave the selection as it
        // was.
        if (picked.ok() && picked.value() && !picked.value()->isEmpty())
            notifier().keepCopiesIn(*picked.value());
    });
}

int DuplicatesPageModel::resultCount() const {
    return int(groups().size());
}

void DuplicatesPageModel::refreshFigures() {
    const PathSelection& selected = notifier().state().selected;
    qint64 bytes = 0;
    // Without a selection the walk over the files is skipped and the total is 0. Otherwise sizes
    // are added by path, so a selected path that is in no group adds nothing: selecting two copies
    // of 4 MB out of three gives 8 MB.
    if (!selected.isEmpty())
        for (const DuplicateGroup& group : groups())
            for (const FileItem& file : group.files)
                if (selected.contains(file.path)) bytes += file.size;
    m_selectedBytes = bytes;
}

} // namespace orvane::app
