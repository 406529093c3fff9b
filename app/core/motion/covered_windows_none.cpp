/*
 * Implements the interface where covering is not reported: watched windows are ignored and
 * changed() is never emitted.
 */
#include "covered_windows.h"

namespace orvane::app {

struct CoveredWindows::Source {};

CoveredWindows::CoveredWindows(QObject* parent) : QObject(parent) {}

CoveredWindows::~CoveredWindows() = default;

void CoveredWindows::watch(QWindow*) {}

bool CoveredWindows::isCovered(const QWindow*) const {
    return false;
}

} // namespace orvane::app
