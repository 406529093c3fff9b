import QtQuick
import Orvane.Core
import Orvane

// Shows the page of the current destination. A change of destination
// replaces the page over 260 ms: the new one fades in while rising from 1.5 %
// of its height below its place, the old one fades out and goes. A page's own
// state goes with it; what must last lives in the notifiers.
Item {
    id: area

    readonly property int section: NavNotifier.section
    property Item currentPage: null

    // The page that fades out while its successor enters, until it goes.
    property Item leavingPage: null

    // Makes the current destination's page, in front of the one it replaces.
    function showPage(animated) {
        // A page's document is read the first time it is shown, so start-up
        // reads only the first page's, not every page's.
        const entry = Pages.page(section);
        const component = Qt.createComponent(entry.document);
        if (component.status !== Component.Ready) {
            console.warn(component.errorString());
            return;
        }
        finishChange();
        // Made at its size: made at none, it would be laid out twice.
        const page = component.createObject(holder, { objectName: entry.name, width: holder.width,
                                                      height: holder.height });
        page.width = Qt.binding(() => holder.width);
        page.height = Qt.binding(() => holder.height);
        leavingPage = currentPage;
        currentPage = page;
        if (!animated) {
            finishChange();
            return;
        }
        entrance.restart();
        if (leavingPage) exit.restart();
    }

    // Ends a change under way at once: the new page in place, the old one gone.
    function finishChange() {
        entrance.complete();
        exit.complete();
        if (leavingPage) leavingPage.destroy();
        leavingPage = null;
    }

    // A window made with another destination than the first sees the change
    // while it is built; the first page is made once, when it completes.
    onSectionChanged: if (currentPage) showPage(true)
    // A window built hidden first appears with the shell alone, sooner, and
    // its first page then enters as a change of destination does. The page is
    // made after that frame is done, not while it is being drawn.
    Component.onCompleted: {
        if (Window.window && !Window.window.visible)
            firstFrame.enabled = true;
        else
            showPage(false);
    }

    Connections {
        id: firstFrame
        target: area.Window.window
        enabled: false
        function onFrameSwapped() {
            enabled = false;
            Qt.callLater(area.showPage, true);
        }
    }

    Item {
        id: holder
        objectName: "pages"
        anchors.fill: parent
        clip: true
    }

    ParallelAnimation {
        id: entrance
        NumberAnimation {
            target: area.currentPage; property: "opacity"; from: 0; to: 1; duration: 260; easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: area.currentPage; property: "y"; from: holder.height * 0.015; to: 0; duration: 260
            easing.type: Easing.OutCubic
        }
    }

    NumberAnimation {
        id: exit
        target: area.leavingPage; property: "opacity"; from: 1; to: 0; duration: 260; easing.type: Easing.InCubic
        onFinished: area.finishChange()
    }
}
