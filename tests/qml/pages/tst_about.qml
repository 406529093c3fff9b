import QtQuick
import QtTest
import Orvane.About
import Orvane.Core
import Orvane.Ui
import "PageFinders.js" as Find

// The about screen: the version and the maker in each language, and the
// contact rows (the mail and web addresses opened, the address copied).
Item {
    id: root
    width: 1100
    height: 900

    Component { id: pageComponent; AboutPage { width: 1000; height: 800 } }
    Component { id: pasteTarget; TextEdit {} }

    TestCase {
        name: "AboutPage"
        when: windowShown

        function child(item, name) {
            return Find.findType(item, i => i.objectName === name);
        }

        function openPage() {
            const page = createTemporaryObject(pageComponent, root);
            tryVerify(() => child(page, "copyright").opacity === 1, 2000);
            return page;
        }

        function clipboardText() {
            const edit = createTemporaryObject(pasteTarget, root);
            edit.paste();
            return edit.text;
        }

        function cleanup() {
            I18n.locale = "en";
            if (Ui.currentToast) Ui.currentToast.close();
        }

        function test_versionAndMaker_data() {
            return [
                { tag: "en", language: "en", first: "Orvane Project", second: "پروژهٔ اوروان", initial: "O" },
                { tag: "fa", language: "fa", first: "پروژهٔ اوروان", second: "Orvane Project", initial: "پ" },
            ];
        }

        function test_versionAndMaker(data) {
            I18n.locale = data.language;
            const page = openPage();
            const version = child(page, "version").text;
            const latin = /[0-9]/.test(version);
            const persian = /[۰-۹]/.test(version);
            compare(latin, data.language === "en", version);
            compare(persian, data.language === "fa", version);

            const first = child(page, "makerName");
            const second = child(page, "makerOtherName");
            compare(first.text, data.first);
            compare(second.text, data.second);
            verify(first.mapToItem(page, 0, 0).y < second.mapToItem(page, 0, 0).y);
            compare(child(page, "makerInitial").text, data.initial);
        }

        function test_copyButtonCopiesTheAddressAndSaysSo() {
            const page = openPage();
            mouseClick(child(child(page, "emailRow"), "copyButton"));
            compare(clipboardText(), "hello@orvane.example");
            tryVerify(() => Ui.currentToast !== null);
            compare(Ui.currentToast.message, "hello@orvane.example");
        }

        function test_linkRowsOpenTheirAddresses_data() {
            return [
                { tag: "mail", row: "emailRow", url: "mailto:hello@orvane.example?subject=Orvane" },
                { tag: "web", row: "siteRow", url: "https://orvane.example" },
            ];
        }

        function test_linkRowsOpenTheirAddresses(data) {
            const page = openPage();
            const before = Urls.opened.length;
            mouseClick(child(child(page, data.row), "link"));
            compare(Urls.opened.length, before + 1);
            compare(Urls.opened[before], data.url);
        }
    }
}
