/*
 * Decides from plain values what a scan page and its banner show. The order of the tests sets the
 * precedence: a running scan comes before an older result, and restored items before kept ones.
 * keptNewsText() is the one function here that makes text, from the case that keptNews() picks.
 */
#include "scan_page_rules.h"

#include "core/format/format.h"

namespace orvane::app::scan_page {

bool hasResults(const PageFacts& facts) {
    return facts.hasResult && !facts.scanning;
}

bool selectionBarShown(const PageFacts& facts) {
    return hasResults(facts) && facts.resultCount > 0;
}

ScanPageBody::Value bodyFor(const PageFacts& facts) {
    if (facts.scanning) return ScanPageBody::Scanning;
    if (!facts.hasResult) return ScanPageBody::Invitation;
    // Counts the shown entries, not all of them: with 5 entries and a filter that hides them all,
    // the body is AllClear while selectionBarShown() stays true.
    if (facts.shownCount == 0) return ScanPageBody::AllClear;
    return ScanPageBody::Results;
}

bool bannerShown(qint64 lastFreed, qint64 lastFailed, qint64 kept, qint64 restored,
                 bool bannerVisible) {
    return bannerVisible && (lastFreed > 0 || lastFailed > 0 || kept > 0 || restored > 0);
}

KeptNews keptNews(qint64 kept, qint64 restored) {
    if (restored > 0) return KeptNews::Restored;
    return kept > 0 ? KeptNews::Kept : KeptNews::None;
}

bool keptNewsLeads(qint64 lastFreed, qint64 lastFailed) {
    // Freed 0 and failed 0 lets the news lead; a single failed path is enough to move it below.
    return lastFreed <= 0 && lastFailed <= 0;
}

QString keptNewsText(const Translations& texts, qint64 kept, qint64 keptBytes, qint64 restored) {
    switch (keptNews(kept, restored)) {
    case KeptNews::Kept:
        return texts.trPlatform(QStringLiteral("common.keptInTrash"),
                                {{QStringLiteral("count"), fmtCount(texts, kept)},
                                 {QStringLiteral("size"), fmtBytes(texts, keptBytes)}});
    case KeptNews::Restored:
        return texts.tr(QStringLiteral("common.restoredCount"),
                        {{QStringLiteral("count"), fmtCount(texts, restored)}});
    case KeptNews::None:
        break;
    }
    return {};
}

} // namespace orvane::app::scan_page
