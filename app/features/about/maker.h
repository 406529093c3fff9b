#pragma once

// Who makes Orvane and how to reach them: fixed facts of the build.

#include <QString>

namespace orvane::app::maker {

inline const QString kNameLatin = QStringLiteral("Orvane Project");
inline const QString kNamePersian = QString::fromUtf8("پروژهٔ اوروان");
inline const QString kEmail = QStringLiteral("hello@orvane.example");
inline const QString kSiteDomain = QStringLiteral("orvane.example");

} // namespace orvane::app::maker
