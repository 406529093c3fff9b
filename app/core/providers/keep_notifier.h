#pragma once

// The user's keep-list as Settings shows it and "Always keep" changes it.
//
// Contract: GUI thread only; one instance for the run (instance(), also the
// QML singleton KeepNotifier). reload() reads the list again (Settings asks
// when it opens, the scan pages after each scan, so that a hand edit is
// seen). keep(path) adds a path (keepPickedFolder() one the user picks),
// remove(rule) takes a rule off; each answer replaces the list. A change
// that failed arrives once through failed(message); a reload that failed
// changes nothing and says nothing. Lines of the file that are no rule
// arrive through problemsFound(lines) the first time that set of lines is
// read, not at every reload. setState is the one writer.

#include "core/native/keep_list.h"
#include "core/native/outcome.h"

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQmlEngine;
class QJSEngine;

namespace orvane::app {

class NativeBridge;

class KeepNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList rules READ rules NOTIFY changed)
    Q_PROPERTY(QString path READ path NOTIFY changed)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

  public:
    KeepNotifier(NativeBridge& bridge, QObject* parent);
    static KeepNotifier& instance();
    static KeepNotifier* create(QQmlEngine*, QJSEngine*);

    QStringList rules() const { return m_list.rules; }
    QString path() const { return m_list.path; }
    bool loaded() const { return m_loaded; }

    Q_INVOKABLE void reload();
    Q_INVOKABLE void keep(const QString& path);
    Q_INVOKABLE void remove(const QString& rule);
    // Asks for a folder, then keeps it; nothing when the user cancels.
    Q_INVOKABLE void keepPickedFolder();

  signals:
    void changed();
    void failed(const QString& message);
    void problemsFound(const QStringList& lines);

  private:
    void take(const Outcome<KeepList>& outcome);
    void setState(KeepList next);

    NativeBridge& m_bridge;
    KeepList m_list;
    bool m_loaded = false;
    QStringList m_toldProblems;
};

} // namespace orvane::app
