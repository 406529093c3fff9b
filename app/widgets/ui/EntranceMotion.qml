import QtQuick

// The entrance of one entry of a page's list: `target` fades in while
// `shift` (the target's Translate) rises 14 px into place, `order` × 45 ms
// after the page opened, so the entries arrive one after another.
SequentialAnimation {
    id: motion

    required property Item target
    required property Translate shift
    property int order: 0

    running: true

    PauseAnimation { duration: motion.order * 45 }
    ParallelAnimation {
        NumberAnimation {
            target: motion.target; property: "opacity"; from: 0; to: 1; duration: 320
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: motion.shift; property: "y"; from: 14; to: 0; duration: 320
            easing.type: Easing.OutCubic
        }
    }
}
