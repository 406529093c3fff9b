import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Orvane.Core
import Orvane.Optimize
import Orvane.Ui

// How memory is used: the ring (red from 86 % pressure), the figure rows,
// the free button with the last run's result, and the processes using most.
// Given less height than it needs, the card keeps its title and scrolls what
// is under it, with the scroll bar in its padding: its edges and glow stay
// whole.
GlassCard {
    id: panel

    required property OptimizerPageModel optimizer

    objectName: "memoryPanel"
    glow: true

    ColumnLayout {
        width: parent.width
        height: parent.height
        spacing: 14

        UiText {
            text: I18n.revision, I18n.tr("optimize.memory")
            color: Theme.vel.textPrimary
            font.pixelSize: Theme.style.titleMedium
            font.weight: 700
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: details.implicitHeight

            Flickable {
                id: scroll
                objectName: "memoryScroll"
                anchors.fill: parent
                contentHeight: details.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                T.ScrollBar.vertical: GutterScrollBar { beside: scroll }

                ColumnLayout {
                    id: details
                    width: scroll.width
                    spacing: 14

                    // Where the ring will stand, so that the card keeps its
                    // size when the figures arrive.
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 190
                        visible: !panel.optimizer.memoryReady

                        Spinner {
                            objectName: "memorySpinner"
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            color: Theme.accent
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: panel.optimizer.memoryReady
                        spacing: 14

                        RingGauge {
                            objectName: "memoryRing"
                            Layout.alignment: Qt.AlignHCenter
                            diameter: 190
                            strokeWidth: 14
                            value: panel.optimizer.usedShare
                            Accessible.name: (I18n.revision, UiRules.spokenName([I18n.tr("dashboard.memory"), panel.optimizer.percentText,
                                                                                 panel.optimizer.usedOfText]))
                            gradient: panel.optimizer.pressureHigh ? Theme.redGradient : Theme.accentGradient

                            Column {
                                spacing: 2

                                UiText {
                                    objectName: "percentText"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: panel.optimizer.percentText
                                    color: Theme.vel.textPrimary
                                    font.pixelSize: 34
                                    font.weight: 800
                                }

                                UiText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: panel.optimizer.usedOfText
                                    color: Theme.vel.textSecondary
                                    font.pixelSize: 12
                                }
                            }
                        }

                        Repeater {
                            model: panel.optimizer.figures

                            FigureRow {
                                required property var modelData
                                Layout.fillWidth: true
                                label: modelData.label
                                value: modelData.value
                                swatch: modelData.color
                            }
                        }

                        GradientButton {
                            objectName: "freeButton"
                            Layout.fillWidth: true
                            Layout.topMargin: 4
                            large: true
                            iconName: "bolt"
                            text: panel.optimizer.freeLabel
                            busy: panel.optimizer.freeing
                            pressAction: () => panel.optimizer.freeMemory()
                        }

                        UiText {
                            objectName: "resultLine"
                            Accessible.role: Accessible.AlertMessage // said as it appears
                            Layout.fillWidth: true
                            visible: panel.optimizer.hasResult
                            horizontalAlignment: Text.AlignHCenter
                            text: panel.optimizer.resultText
                            color: panel.optimizer.resultFreed ? Theme.accent : Theme.vel.textSecondary
                            font.pixelSize: Theme.style.bodySmall + 1
                            font.weight: 600
                            wrapMode: Text.Wrap
                        }

                        UiText {
                            Layout.topMargin: 4
                            text: I18n.revision, I18n.tr("optimize.topProcesses")
                            color: Theme.vel.textPrimary
                            font.pixelSize: 14
                            font.weight: 700
                        }

                        Repeater {
                            objectName: "processes"
                            model: panel.optimizer.processes

                            ProcessRow {
                                required property var modelData
                                Layout.fillWidth: true
                                name: modelData.name
                                memText: modelData.memText
                                share: modelData.share
                            }
                        }
                    }
                }
            }
        }
    }
}
