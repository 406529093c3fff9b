#pragma once

// What the settings screen shows, read from SettingsNotifier and I18n and
// written out in the current language. The page changes the settings through
// SettingsNotifier and the language through I18n, which store each change at
// once; nothing waits for a save.
//
// Contract: created by the page (QML_ELEMENT) and gone with it. `changed`
// follows every setting and the language.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantList>

namespace orvane::app {

class SettingsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool persian READ persian NOTIFY changed)
    // One map per size choice: bytes, label, selected.
    Q_PROPERTY(QVariantList largeMinChoices READ largeMinChoices NOTIFY changed)
    Q_PROPERTY(QString toTrashHint READ toTrashHint NOTIFY changed)
    Q_PROPERTY(QString totalFreedText READ totalFreedText NOTIFY changed)
    Q_PROPERTY(QString platformHint READ platformHint NOTIFY changed)

  public:
    explicit SettingsPageModel(QObject* parent = nullptr);

    bool persian() const;
    QVariantList largeMinChoices() const;
    QString toTrashHint() const;
    QString totalFreedText() const;
    QString platformHint() const;

    // A day count as the day fields show it: "7 days" (in Persian "۷ روز"),
    // and the bare number while it is being typed.
    Q_INVOKABLE QString daysText(int days) const;
    Q_INVOKABLE QString dayNumber(int days) const;
    // The count typed into a day field; `current` when it holds no digit.
    // The setter brings it into the setting's range.
    Q_INVOKABLE int typedDays(const QString& text, int current) const;

  signals:
    void changed();
};

} // namespace orvane::app
