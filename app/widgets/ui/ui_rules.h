#pragma once

// The shared components' rules for QML: everything a component decides from
// its inputs (which texts it shows, which icon, whether an action can be
// pressed) is answered here, so the QML files only lay out and bind. Texts
// come in the current language; a binding that shows one also reads
// I18n.revision so that it follows a change of language.
//
// Paths come wrapped in a left-to-right isolate, so that they read the same
// in a right-to-left layout.
//
// Optional inputs follow one convention: undefined or null means "not given";
// any text, the empty one included, is given.
//
// Contract: the QML singleton UiRules; stateless.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariant>

namespace orvane::app::ui {

class UiRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

  public:
    using QObject::QObject;

    Q_INVOKABLE QString iconForExt(const QString& ext) const;
    // A path or pattern as text: read left to right in both languages.
    Q_INVOKABLE QString leftToRight(const QString& text) const;
    Q_INVOKABLE QString extCategory(const QString& ext) const;

    // `segments` holds maps with a "value"; the answer has one weight per
    // segment, 0 for a segment that is left out.
    Q_INVOKABLE QList<int> segmentFlex(const QVariantList& segments) const;

    Q_INVOKABLE bool bannerIsDanger(qint64 freed, qint64 failed) const;
    Q_INVOKABLE QString bannerMessage(qint64 freed, qint64 failed) const;
    // "" when nothing failed.
    Q_INVOKABLE QString bannerHint(qint64 failed, const QString& detail) const;

    Q_INVOKABLE QString selectionText(qint64 count, qint64 bytes) const;
    // How far a clean has come: the path at `position` of `total`, `freed`
    // bytes so far.
    Q_INVOKABLE QString cleaningText(qint64 position, qint64 total, qint64 freed) const;
    Q_INVOKABLE bool selectionHasAction(qint64 count) const;
    Q_INVOKABLE bool buttonEnabled(bool hasAction, bool busy) const;

    Q_INVOKABLE QString fileRowIcon(bool isDir, const QString& ext) const;
    Q_INVOKABLE bool fileRowShowsDate(qint64 modified, bool dense) const;
    Q_INVOKABLE QString fileRowDate(qint64 modified) const;
    Q_INVOKABLE QString fileRowSubtitle(const QVariant& subtitle, const QString& path) const;
    Q_INVOKABLE QString fileRowSize(qint64 size) const;
    // What a screen reader says of a row: its name, its size and, when it
    // is, that it is selected ("video.mkv, 4.2 GB, selected").
    Q_INVOKABLE QString fileRowAccessibleName(const QString& name, qint64 size,
                                              bool selected) const;

    // The name a screen reader says for an item that shows several texts:
    // the non-empty ones, joined as the language lists things. Only texts are
    // taken: a part that is an object or a number is left out with a
    // warning, so that no name can read as an object's address.
    // What a screen reader is told of a long task (a scan, a measure): stage
    // is a TaskStage value; `detail` is what was found, or the error. Idle
    // says nothing.
    enum TaskStage { Idle, Running, Finished, Failed };
    Q_ENUM(TaskStage)
    Q_INVOKABLE QString taskAnnouncement(int stage, const QString& detail) const;
    // The stage of a page's task: a failure, else running, else finished.
    static TaskStage stageOf(bool failed, bool running, bool finished);
    Q_INVOKABLE QString spokenName(const QVariantList& parts) const;
    Q_INVOKABLE QString appIconLetter(const QString& name) const;
    Q_INVOKABLE QString folderPillText(const QString& path) const;

    Q_INVOKABLE QString scanHeadline(const QVariant& headline, bool hasProgress,
                                     qint64 bytes) const;
    Q_INVOKABLE QString scanItemsText(qint64 count) const;
    Q_INVOKABLE QString scanPathLine(bool hasProgress, const QString& path) const;
    // "" for no error.
    Q_INVOKABLE QString scanErrorText(const QString& error) const;

    Q_INVOKABLE QString deleteConfirmTitle(qint64 count, const QVariant& title) const;
    Q_INVOKABLE QString deleteConfirmBody(qint64 bytes, bool toTrash, const QVariant& body) const;
    // A fraction held to 0..1, as gauges show it.
    Q_INVOKABLE double clampUnit(double value) const;

    Q_INVOKABLE bool trashWarningNeeded(qint64 inTrashCount) const;
    Q_INVOKABLE QString trashWarningBody(qint64 inTrashCount, qint64 inTrashBytes) const;
};

} // namespace orvane::app::ui
