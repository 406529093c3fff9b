/*
 * Supplies the about page's texts and links, computed anew at each read from the current language
 * and the constants in maker.h. Nothing is cached, so a language change needs no more than the
 * `changed` signal to make the page read again. The open and copy actions use the same constants
 * as the texts shown.
 */
#include "about_page_model.h"

#include "core/build_info.h"
#include "core/format/format.h"
#include "core/i18n/i18n.h"
#include "core/update/update_endpoint.h"
#include "maker.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrlQuery>

namespace orvane::app {
namespace {

bool persian() {
    return I18n::instance().texts().isPersian();
}

} // namespace

AboutPageModel::AboutPageModel(QObject* parent) : QObject(parent) {
    // Signal to signal: without this, bindings to the translated properties would keep the
    // previous language.
    connect(&I18n::instance(), &I18n::localeChanged, this, &AboutPageModel::changed);
}

QString AboutPageModel::versionText() const {
    const I18n& languages = I18n::instance();
    return languages.tr(
        QStringLiteral("app.version"),
        {{QStringLiteral("version"), localizeVersion(languages.texts(), appVersion())}});
}

QString AboutPageModel::makerName() const {
    return persian() ? maker::kNamePersian : maker::kNameLatin;
}

QString AboutPageModel::makerOtherName() const {
    return persian() ? maker::kNameLatin : maker::kNamePersian;
}

QString AboutPageModel::makerInitial() const {
    // Taken from makerName(), so the initial switches script together with the name shown first.
    return makerName().left(1);
}

QString AboutPageModel::email() const {
    return maker::kEmail;
}

QString AboutPageModel::siteDomain() const {
    return maker::kSiteDomain;
}

QUrl AboutPageModel::mailUrl() const {
    QUrl url(QStringLiteral("mailto:") + maker::kEmail);
    // QUrlQuery puts the subject after a "?", which is where mailto addresses carry their header
    // fields.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Orvane"));
    url.setQuery(query);
    return url;
}

QUrl AboutPageModel::siteUrl() const {
    return QUrl(QStringLiteral("https://") + maker::kSiteDomain);
}

void AboutPageModel::openMail() const {
    QDesktopServices::openUrl(mailUrl());
}

void AboutPageModel::openSite() const {
    QDesktopServices::openUrl(siteUrl());
}

void AboutPageModel::copyEmail() const {
    QGuiApplication::clipboard()->setText(maker::kEmail);
}

} // namespace orvane::app
