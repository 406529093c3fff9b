#pragma once

// Which of the app's windows the windowing system reports as fully covered
// by other windows. Only X11 tells, and only without a compositor (one that
// composes draws every window apart, so none is ever covered); elsewhere no
// window is ever reported covered.
//
// Contract: GUI thread only. watch() asks to be told about a window from now
// on (asking again is harmless); changed() follows every change of
// isCovered().

#include <QObject>
#include <memory>

class QWindow;

namespace orvane::app {

class CoveredWindows : public QObject {
    Q_OBJECT

  public:
    explicit CoveredWindows(QObject* parent);
    ~CoveredWindows() override;

    void watch(QWindow* window);
    bool isCovered(const QWindow* window) const;

  signals:
    void changed();

  private:
    struct Source;
    std::unique_ptr<Source> m_source;
};

} // namespace orvane::app
