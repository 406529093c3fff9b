#pragma once

// Where the update server lives and what this build tells it about itself.
//
// Contract: plain functions, callable from any thread. The root address is a
// build setting that the environment variable ORVANE_UPDATE_URL overrides at
// run time (tests point it at a server on this machine).

#include <QString>
#include <QUrl>

namespace orvane::app {

// The platform name sent to the server: "windows" or "linux".
QString updatePlatform();

// ORVANE_UPDATE_URL from the environment when set and not empty, else the
// address compiled in.
QUrl updateServerRoot();

// https to any host; plain http only to this machine, where tests run their
// server. Anything else is refused before a request is made.
bool isAcceptedServerRoot(const QUrl& root);

// An http or https address with a host. Addresses from the server must pass
// this before anything opens them, so that a reply cannot make the desktop
// launch the handler of some other scheme.
bool isWebAddress(const QString& text);

} // namespace orvane::app
