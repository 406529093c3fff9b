// The floor of bench/app_cost.sh: a bare Qt Quick window of the app's size
// holding nothing but one pulsing dot, animated the plain Qt Quick way. What
// it costs is what any Qt Quick app on the same display and renderer pays.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace {

constexpr char kWindow[] = R"qml(
import QtQuick

Window {
    width: 1280
    height: 800
    visible: true
    title: "bare window"
    color: "#070D17"

    Rectangle {
        anchors.centerIn: parent
        width: 7
        height: 7
        radius: 3.5
        color: "#19D3A2"

        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { from: 0.6; to: 1.25; duration: 1200; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.25; to: 0.6; duration: 1200; easing.type: Easing.InOutSine }
        }
    }
}
)qml";

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(kWindow);
    if (engine.rootObjects().isEmpty()) return 1;
    return QGuiApplication::exec();
}
