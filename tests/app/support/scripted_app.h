#pragma once

// The interface's core over a scripted host, as each notifier test needs it:
// its own channels, a bridge on them, and settings in a temporary store.

#include "core/native/native_bridge.h"
#include "core/providers/system_info_notifier.h"
#include "core/settings/settings_notifier.h"
#include "testing/scripted_host.h"

#include <QSettings>
#include <QTemporaryDir>

namespace orvane::test {

// A preferences store of the test's own, set before anyone opens it.
struct TemporaryStore {
    TemporaryStore() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    }
    QTemporaryDir folder;
};

struct ScriptedApp {
    TemporaryStore store;
    host::MethodChannel methods{"orvane/native"};
    host::EventChannel events{"orvane/events"};
    app::ScriptedHost host{methods, events};
    app::NativeBridge bridge{methods, events, nullptr};
    app::SettingsNotifier settings{nullptr};
    app::SystemInfoNotifier systemInfo{bridge, nullptr};
};

} // namespace orvane::test
