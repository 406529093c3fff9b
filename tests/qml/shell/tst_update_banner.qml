import QtQuick
import QtTest
import Orvane
import Orvane.Core

// The update banner and its dialogs, against a stand-in with UpdateNotifier's
// members (the check itself is driven against a local server elsewhere).
Item {
    id: stage
    width: 1000
    height: 700

    TestCase {
        id: testCase
        name: "UpdateBanner"
        when: windowShown

        Component {
            id: notifierComponent
            QtObject {
                property bool present: true
                property var info: ({})
                property var dismissed: []
                property int downloads: 0
                function dismiss(version) { dismissed = dismissed.concat([version]); present = false; }
                function openDownload() { downloads += 1; }
            }
        }

        Component {
            id: bannerComponent
            UpdateBanner { width: 1000 }
        }

        function infoOf(overrides) {
            const info = { available: true, mandatory: false, version: "1.2.0",
                           url: "https://orvane.example/download", changelog: "یادداشت",
                           changelogEn: "Notes", size: "48 MB" };
            for (const key in overrides) info[key] = overrides[key];
            return info;
        }

        function bannerFor(overrides, present) {
            const notifier = createTemporaryObject(notifierComponent, testCase, {
                present: present === undefined ? true : present, info: infoOf(overrides) });
            return createTemporaryObject(bannerComponent, stage, { notifier: notifier });
        }

        function cleanup() {
            I18n.locale = "en";
        }

        function test_hiddenWithoutAnUpdate_data() {
            return [
                { tag: "absent", overrides: {}, present: false },
                { tag: "not available", overrides: { available: false }, present: true }
            ];
        }

        function test_hiddenWithoutAnUpdate(data) {
            const banner = bannerFor(data.overrides, data.present);
            verify(!banner.shown);
            compare(banner.implicitHeight, 0);
        }

        function test_showsVersionAndSize() {
            const banner = bannerFor({});
            verify(banner.shown);
            verify(banner.implicitHeight > 0);
            compare(findChild(banner, "message").text,
                    "Version 1.2.0 is available · Download size: 48 MB");
            verify(findChild(banner, "closeButton").visible);
            verify(findChild(banner, "downloadButton").pressable);
        }

        function test_withoutSizeShowsOnlyTheVersion() {
            compare(findChild(bannerFor({ size: "" }), "message").text, "Version 1.2.0 is available");
        }

        function test_notes_data() {
            return [
                { tag: "English notes in English", language: "en", changelog: "یادداشت", changelogEn: "Notes", notes: "Notes" },
                { tag: "Persian notes when English are empty", language: "en", changelog: "یادداشت", changelogEn: "", notes: "یادداشت" },
                { tag: "Persian notes in Persian", language: "fa", changelog: "یادداشت", changelogEn: "Notes", notes: "یادداشت" },
                { tag: "no notes", language: "en", changelog: "", changelogEn: "", notes: "" }
            ];
        }

        function test_notes(data) {
            I18n.locale = data.language;
            const banner = bannerFor({ changelog: data.changelog, changelogEn: data.changelogEn });
            compare(banner.notes, data.notes);
            compare(findChild(banner, "notesButton").visible, data.notes !== "");
        }

        function test_changeNotesScrollOnlyWhenLong_data() {
            return [
                { tag: "two lines", notes: "Faster scans.\nFewer clicks.", scrolls: false },
                { tag: "eighty lines", notes: Array(80).fill("A fix in the disk analyzer.").join("\n"), scrolls: true }
            ];
        }

        function test_changeNotesScrollOnlyWhenLong(data) {
            const banner = bannerFor({ changelogEn: data.notes });
            mouseClick(findChild(banner, "notesButton"));
            let dialog;
            tryVerify(() => (dialog = findChild(banner, "changeNotesDialog")) !== null && dialog.opened);
            compare(findChild(dialog.contentItem, "textScrollBar").visible, data.scrolls);
            dialog.close();
            tryVerify(() => !dialog.visible);
        }

        function test_closeDismissesTheVersion() {
            const banner = bannerFor({});
            mouseClick(findChild(banner, "closeButton"));
            verify(!banner.shown);
            compare(banner.notifier.dismissed, ["1.2.0"]);
        }

        function test_downloadNeedsAnAddress() {
            const banner = bannerFor({ url: "" });
            const download = findChild(banner, "downloadButton");
            verify(!download.pressable);
            mouseClick(download);
            compare(banner.notifier.downloads, 0);
        }

        function test_mandatoryAsksForItsDialogOnce() {
            const banner = bannerFor({ mandatory: true, url: "" });
            verify(!findChild(banner, "closeButton").visible);
            tryVerify(() => banner.mandatoryDialog !== null && banner.mandatoryDialog.opened);
            const dialog = banner.mandatoryDialog;
            compare(findChild(dialog.contentItem, "downloadButton").pressable, false);

            // Neither Escape nor a tap outside closes it.
            keyClick(Qt.Key_Escape);
            mouseClick(stage, 5, 5);
            verify(dialog.opened);

            // A second showing of the same banner does not ask again.
            banner.notifier.present = false;
            banner.notifier.present = true;
            wait(50);
            compare(banner.mandatoryDialog, dialog);
            dialog.close();
        }

        function test_mandatoryDialogDownloadsAndStaysOpen() {
            const banner = bannerFor({ mandatory: true });
            tryVerify(() => banner.mandatoryDialog !== null && banner.mandatoryDialog.opened);
            const dialog = banner.mandatoryDialog;
            compare(findChild(dialog.contentItem, "title").text, "Version 1.2.0 is available");
            verify(findChild(dialog.contentItem, "body").text.endsWith("Notes"));
            mouseClick(findChild(dialog.contentItem, "downloadButton"));
            compare(banner.notifier.downloads, 1);
            verify(dialog.opened);
            dialog.close();
        }
    }
}
