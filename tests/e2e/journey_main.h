#pragma once

// The one main of every journey: its fixture first, so that nothing reads
// the real home before the fixture has pointed HOME and the XDG folders
// away; then the application, set up as every offscreen program is; then the
// journey's tests, handed the fixture.
//
//   ORVANE_JOURNEY_MAIN(JunkJourneyTest, JunkFixture)

#include "testing/offscreen_app.h"

#include <QGuiApplication>
#include <QTest>

namespace orvane::e2e {

template <typename Journey, typename Fixture> int runJourney(int argc, char* argv[]) {
    Fixture fixture;
    QGuiApplication application(argc, argv);
    app::OffscreenApp offscreen;
    Journey journey(fixture);
    return QTest::qExec(&journey, argc, argv);
}

} // namespace orvane::e2e

#define ORVANE_JOURNEY_MAIN(Journey, Fixture)                                                      \
    int main(int argc, char* argv[]) {                                                             \
        return orvane::e2e::runJourney<orvane::e2e::Journey, orvane::e2e::Fixture>(argc, argv);    \
    }
