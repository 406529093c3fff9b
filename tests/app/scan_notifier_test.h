#pragma once

// The scan notifiers through a scripted host, one executable: the cycle they
// share, then each notifier in a file of its own. Every test function gets a
// fresh scripted app and junk notifier; the other notifiers are made in the
// test that needs one.

#include "core/providers/junk_notifier.h"
#include "support/scripted_app.h"

#include <QObject>
#include <memory>

class ScanNotifierTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    // The cycle every tool shares, run on the junk notifier
    // (scan_notifier_test.cpp).
    void secondScanWhileScanningIsIgnored();
    void progressOfOtherTasksIsIgnored();
    void failedScanShowsTheErrorUntilTheNextChange();
    void deletingNothingChangesNothing();
    void deletionWhileBusyIsIgnored();
    void deletionShrinksResultAndSelectionByWhatWentOnly();
    void failedDeletionEndsDoneWithTheError();
    void cancelOnlyAsksTheHost();
    void keptDeletionIsUndoneIntoTheResult();
    void undoOffersOnlyWhatWasKeptOnPurpose_data();
    void undoOffersOnlyWhatWasKeptOnPurpose();

    // The junk notifier (junk_notifier_test.cpp).
    void scanSelectsTheDefaultCategories();
    void scanAsksForTheAgesOfTheSettings();
    void junkAfterDelete();
    void toggleCategorySelectsAllThenNone();
    void administratorItemsGoInOneElevatedRun();

    // The large files notifier (large_files_notifier_test.cpp).
    void largeFilesAfterDelete();

    // The duplicates notifier (duplicates_notifier_test.cpp).
    void duplicatesAfterDelete_data();
    void duplicatesAfterDelete();
    void duplicatesScanKeepsDigestsAsTheSettingSays();
    void autoSelectKeepsNewestOrOldest_data();
    void autoSelectKeepsNewestOrOldest();
    void fullySelectedGroupsLeaveNoCopy();
    void keepCopiesInSelectsWhatIsOutsideTheFolder_data();
    void keepCopiesInSelectsWhatIsOutsideTheFolder();
    void deletionHoldsBackGroupsWithoutAKeptCopy_data();
    void deletionHoldsBackGroupsWithoutAKeptCopy();
    void deletionWithEverythingHeldBackSendsNothing();

    // The installed programs' notifier (apps_notifier_test.cpp).
    void removeAppDropsOnlyThatProgram();

    // The disk analyzer's notifier (disk_notifier_test.cpp).
    void rootIsRememberedAndDiskTreeKept();
    void diskDeletionShrinksTheTreeInPlace();

  private:
    orvane::app::ScriptedHost& host() const { return m_app->host; }
    orvane::app::SettingsNotifier& settings() const { return m_app->settings; }
    template <typename Notifier> std::unique_ptr<Notifier> make() const {
        return std::make_unique<Notifier>(m_app->bridge, m_app->settings, m_app->systemInfo,
                                          nullptr);
    }
    // Scans a report of three categories: temp (/t/1 of 10 bytes, /t/2 of
    // 20), trash ("recycle:", 5) and browsers (/b/1, 25); 60 in all.
    void scanJunk();

    std::unique_ptr<orvane::test::ScriptedApp> m_app;
    std::unique_ptr<orvane::app::JunkNotifier> m_junk;
};
