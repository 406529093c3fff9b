pragma Singleton

import QtQuick
import Orvane.Core
import Orvane.Ui

// The shared dialogs and messages, opened by pages (never by notifiers).
// `context` is any item of the page that asks: a dialog belongs to it, so a
// page that goes away takes its open dialog along and is never called back.
QtObject {
    id: ui

    // An object property, so it turns null by itself when the toast's
    // window goes away with it.
    property QtObject currentToast: null
    property var components: ({})
    // Bars held at the foot of a window (a page's selection bar): the
    // window's message area starts above the highest of them.
    property var footBars: []

    // Loaded by name on first use: naming the types here would make this
    // singleton and the components (which import this module) need each other.
    function component(name) {
        if (!components[name]) components[name] = Qt.createComponent(Qt.resolvedUrl(name + ".qml"));
        return components[name];
    }

    function holdFoot(bar) {
        if (footBars.indexOf(bar) < 0) footBars = footBars.concat([bar]);
    }

    function releaseFoot(bar) {
        footBars = footBars.filter(held => held !== bar);
    }

    // How much of the foot of `window`'s content the held bars cover, from
    // the window's bottom edge to the top of the highest shown bar.
    function footCover(window) {
        let cover = 0;
        for (const bar of footBars) {
            if (!bar || bar.Window.window !== window || !bar.visible || bar.height <= 0) continue;
            const top = bar.mapToItem(window.contentItem, 0, 0).y;
            cover = Math.max(cover, window.contentItem.height - top);
        }
        return cover;
    }

    // A floating message for 3 seconds, in the window's message area above
    // the bars at its foot; a newer message replaces an older one.
    function showToast(context, message, error) {
        const window = context.Window.window;
        if (!window) return;
        if (currentToast) currentToast.close();
        // The toast destroys itself once closed.
        currentToast = component("Toast").createObject(window.contentItem, { message: message, error: error === true });
        currentToast.open();
    }

    // Yields true when the user confirms, false on cancel or any dismissal.
    // `also`, when given, lists what else goes, under `alsoTitle`.
    function confirmDelete(context, bytes, count, toTrash, title, body, alsoTitle, also) {
        return new Promise(resolve => {
            const dialog = component("ConfirmDeleteDialog").createObject(context, {
                bytes: bytes, count: count, toTrash: toTrash === true,
                titleText: title === undefined ? null : title,
                body: body === undefined ? null : body,
                alsoTitle: alsoTitle === undefined ? "" : alsoTitle,
                also: also === undefined ? [] : also
            });
            dialog.finished.connect(confirmed => {
                resolve(confirmed);
                dialog.destroy();
            });
            dialog.open();
        });
    }

    // Yields once the warning has closed, at once when nothing went to the
    // Recycle Bin or what went there was kept there on purpose (`kept`, to
    // be restored). `result` is a DeleteResult.
    function showTrashWarning(context, result) {
        const count = result && result.inTrash && result.kept !== true ? result.inTrash.length : 0;
        if (!UiRules.trashWarningNeeded(count)) return Promise.resolve();
        return new Promise(resolve => {
            const dialog = component("TrashWarningDialog").createObject(context, {
                inTrashCount: count, inTrashBytes: result.inTrashBytes
            });
            dialog.finished.connect(openTrash => {
                dialog.destroy();
                if (openTrash) NativeBridge.openTrash();
                resolve();
            });
            dialog.open();
        });
    }

    function iconForExt(ext) {
        return UiRules.iconForExt(ext);
    }

    function extCategory(ext) {
        return UiRules.extCategory(ext);
    }
}
