import QtQuick
import QtQuick.Window

Window {
    width: 1280
    height: 800
    visible: true
    title: "Orvane"
    color: "#070D17"
}
