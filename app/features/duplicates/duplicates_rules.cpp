#include "duplicates_rules.h"

namespace orvane::app::duplicates {

bool hasResults(const PageFacts& facts) {
    return facts.hasResult && !facts.scanning;
}

Body bodyFor(const PageFacts& facts) {
    if (facts.scanning) return Body::Scanning;
    if (!facts.hasResult) return Body::Invitation;
    if (facts.groupCount == 0) return Body::AllClear;
    return Body::Results;
}

bool selectionBarShown(const PageFacts& facts) {
    return hasResults(facts) && facts.groupCount > 0;
}

bool bannerShown(qint64 lastFreed, qint64 lastFailed, bool bannerVisible) {
    return bannerVisible && (lastFreed > 0 || lastFailed > 0);
}

QString shortHash(const QString& hash) {
    return hash.left(12);
}

} // namespace orvane::app::duplicates
