#pragma once

// What the about screen shows, in the current language: the build's version
// with the language's digits, the maker's name in the interface's script
// first and the other script under it, and the contact rows. Its actions
// open the mail program or the web site (through QDesktopServices) and copy
// the address.
//
// Contract: created by the page (QML_ELEMENT) and gone with it. Changes
// nothing but the clipboard.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QUrl>

namespace orvane::app {

class AboutPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "Version 1.0.0", digits in the language's own.
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    Q_PROPERTY(QString makerName READ makerName NOTIFY changed)
    Q_PROPERTY(QString makerOtherName READ makerOtherName NOTIFY changed)
    Q_PROPERTY(QString makerInitial READ makerInitial NOTIFY changed)
    Q_PROPERTY(QString email READ email CONSTANT)
    Q_PROPERTY(QString siteDomain READ siteDomain CONSTANT)
    // A new message to the maker with the subject "Orvane".
    Q_PROPERTY(QUrl mailUrl READ mailUrl CONSTANT)
    Q_PROPERTY(QUrl siteUrl READ siteUrl CONSTANT)

  public:
    explicit AboutPageModel(QObject* parent = nullptr);

    QString versionText() const;
    QString makerName() const;
    QString makerOtherName() const;
    QString makerInitial() const;
    QString email() const;
    QString siteDomain() const;
    QUrl mailUrl() const;
    QUrl siteUrl() const;

    Q_INVOKABLE void openMail() const;
    Q_INVOKABLE void openSite() const;
    // Puts the address on the clipboard, exactly as shown.
    Q_INVOKABLE void copyEmail() const;

  signals:
    void changed();
};

} // namespace orvane::app
