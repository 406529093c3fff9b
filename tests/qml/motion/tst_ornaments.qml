import QtQuick
import QtTest
import Orvane.Core
import Orvane.Ui
import Orvane.Testing

// The ornaments move with the app's ornament clock: they stop while the
// desktop asks for less motion and while the window is minimised or hidden,
// and go on afterwards. The drifting backdrop stands for them all.
Item {
    id: stage
    width: 600
    height: 400

    TestCase {
        name: "Ornaments"
        when: windowShown

        property var ambient: null

        Component {
            id: ambientComponent
            AmbientBackground { width: 600; height: 400 }
        }

        // Where the ornaments are now: the clock and the backdrop's phase.
        function pose() {
            return [Motion.ornamentTime, ambient.t];
        }

        function verifyMoving() {
            const before = pose();
            tryVerify(() => pose()[0] !== before[0] && pose()[1] !== before[1], 2000,
                      "the clock and the backdrop move");
        }

        function verifyResting() {
            const before = pose();
            wait(400);
            compare(pose(), before);
        }

        function initTestCase() {
            // The desktop asked for no animations before the first frame.
            tryCompare(Motion, "reducedMotion", true);
            compare(Motion.ornamentsRunning, false);
            DesktopSettings.setAnimationsEnabled(true);
            tryCompare(Motion, "reducedMotion", false);
            tryCompare(Motion, "ornamentsRunning", true);
        }

        function init() {
            ambient = createTemporaryObject(ambientComponent, stage);
        }

        function test_desktopAsksForLessMotion_data() {
            return [
                { tag: "reduced motion", setting: "setReducedMotion", asking: true },
                { tag: "animations off", setting: "setAnimationsEnabled", asking: false }
            ];
        }

        function test_desktopAsksForLessMotion(data) {
            verifyMoving();
            DesktopSettings[data.setting](data.asking);
            tryCompare(Motion, "ornamentsRunning", false);
            verify(Motion.reducedMotion);
            verifyResting();
            DesktopSettings[data.setting](!data.asking);
            tryCompare(Motion, "ornamentsRunning", true);
            verifyMoving();
        }

        function test_windowOutOfSight_data() {
            return [
                { tag: "minimised", hide: "showMinimized" },
                { tag: "hidden", hide: "hide" }
            ];
        }

        function test_windowOutOfSight(data) {
            const window = stage.Window.window;
            verifyMoving();
            window[data.hide]();
            tryCompare(Motion, "ornamentsRunning", false);
            verify(!Motion.reducedMotion);
            verifyResting();
            window.showNormal();
            tryCompare(Motion, "ornamentsRunning", true);
            verifyMoving();
        }
    }
}
