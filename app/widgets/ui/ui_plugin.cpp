// The Orvane.Ui plugin: besides registering the module's types, it gives
// every engine that imports the module the "orvaneui" image provider.

#include "art_provider.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

extern void qml_register_types_Orvane_Ui();
Q_GHS_KEEP_REFERENCE(qml_register_types_Orvane_Ui)

// In the global namespace: the static plugin's import symbol is named after it.
class OrvaneUiPlugin : public QQmlEngineExtensionPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

  public:
    explicit OrvaneUiPlugin(QObject* parent = nullptr) : QQmlEngineExtensionPlugin(parent) {
        // Keeps the linker from dropping the generated type registrations.
        volatile auto registration = &qml_register_types_Orvane_Ui;
        Q_UNUSED(registration);
    }

    void initializeEngine(QQmlEngine* engine, const char* uri) override {
        Q_UNUSED(uri);
        using orvane::app::ui::artProviderId;
        const QString id = QString::fromLatin1(artProviderId);
        if (!engine->imageProvider(id))
            engine->addImageProvider(id, new orvane::app::ui::ArtProvider);
    }
};

#include "ui_plugin.moc"
