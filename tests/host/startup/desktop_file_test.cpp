/*
 * Pins the functions that work on the text of desktop entry files: recognising an entry, reading
 * and switching its state, marking a copy as an override and choosing the name for a locale. They
 * take and return plain strings, so these tests touch no files. Writers and readers are checked
 * against each other: what withAutostartEnabled and overrideOf produce has to read back through
 * autostartEnabled and isOverride with the requested state.
 */
#include "host/services/startup/desktop_file.h"

#include <gtest/gtest.h>

using namespace orvane::host::services::startup;

namespace {

TEST(StartupDesktopFileTest, EntriesAreFilesWhoseFirstGroupIsDesktopEntry) {
    // Comments, blank lines, carriage returns and spaces around the header are skipped, but a key
    // or another group ahead of it disqualifies the text. The ELF literal is split because the E
    // would otherwise be read as a further hex digit of \x7f.
    const std::pair<const char*, bool> cases[] = {
        {"[Desktop Entry]\nType=Application\n", true},
        {"# comment\n\n[Desktop Entry]\r\nExec=x\r\n", true},
        {"  [Desktop Entry]  \n", true},
        {"[Other]\n[Desktop Entry]\n", false},
        {"Exec=x\n", false},
        {"", false},
        {"\x7f"
         "ELF\x02\x01",
         false},
    };
    for (const auto& [text, entry] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(isDesktopEntry(text), entry);
    }
}

TEST(StartupDesktopFileTest, StateComesFromTheMainGroupOnly) {
    // An entry is on unless its main group says otherwise, through Hidden=true or
    // X-GNOME-Autostart-enabled=false. A commented-out key does not count, nor does one in a later
    // action group.
    const std::pair<const char*, bool> cases[] = {
        {"[Desktop Entry]\nExec=x\n", true},
        {"[Desktop Entry]\nHidden=true\n", false},
        {"[Desktop Entry]\nHidden = true\n", false},
        {"[Desktop Entry]\nHidden=false\n", true},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n", true},
        {"[Desktop Entry]\n#Hidden=true\n", true},
        {"[Desktop Entry]\nExec=x\n[Desktop Action new]\nHidden=true\n", true},
    };
    for (const auto& [text, enabled] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(autostartEnabled(text), enabled);
    }
}

TEST(StartupDesktopFileTest, RewritesChangeOnlyTheStateLines) {
    // Disabling sets Hidden=true, on the existing Hidden line or else on a new line right after
    // the header. Enabling flips the lines that hold the entry back and adds nothing if none does,
    // so the plain Exec=a text comes back unchanged. Line endings and a missing final newline are
    // kept, except where a line has to be added after an unfinished header.
    const struct {
        const char* text;
        bool enabled;
        const char* expected;
    } cases[] = {
        {"# keep\n[Desktop Entry]\nName=A b\nExec=a --x=1\n", false,
         "# keep\n[Desktop Entry]\nHidden=true\nName=A b\nExec=a --x=1\n"},
        {"[Desktop Entry]\r\nHidden = false\r\nExec=a\r\n", false,
         "[Desktop Entry]\r\nHidden=true\r\nExec=a\r\n"},
        {"[Desktop Entry]\nHidden=true\nExec=a", true, "[Desktop Entry]\nHidden=false\nExec=a"},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", true,
         "[Desktop Entry]\nX-GNOME-Autostart-enabled=true\n"},
        {"[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false,
         "[Desktop Entry]\nHidden=true\nX-GNOME-Autostart-enabled=false\n"},
        {"[Desktop Entry]\nExec=a\n", true, "[Desktop Entry]\nExec=a\n"},
        {"[Desktop Entry]", false, "[Desktop Entry]\nHidden=true\n"},
        // A last line ended by a carriage return alone is not ended yet.
        {"[Desktop Entry]\r", false, "[Desktop Entry]\r\nHidden=true\n"},
        {"[Desktop Entry]\nExec=a\n[Desktop Action b]\nHidden=true\n", false,
         "[Desktop Entry]\nHidden=true\nExec=a\n[Desktop Action b]\nHidden=true\n"},
        {"[Desktop Entry]\nName[fa]=برنامه\n", false,
         "[Desktop Entry]\nHidden=true\nName[fa]=برنامه\n"},
    };
    for (const auto& [text, enabled, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(withAutostartEnabled(text, enabled), expected);
        // The round trip guards against a rewrite that matches the expected text but that the
        // reader would still judge differently.
        EXPECT_EQ(autostartEnabled(withAutostartEnabled(text, enabled)), enabled);
    }
}

TEST(StartupDesktopFileTest, OverridesCarryTheirMark) {
    const char* system = "[Desktop Entry]\nName=Agent\nExec=agent\n";
    const std::string disabled = overrideOf(system, false);
    EXPECT_EQ(disabled, "[Desktop Entry]\nX-Orvane-Override=true\nHidden=true\nName=Agent\n"
                        "Exec=agent\n");
    EXPECT_TRUE(isOverride(disabled));
    EXPECT_TRUE(isDesktopEntry(disabled));
    EXPECT_FALSE(autostartEnabled(disabled));
    EXPECT_FALSE(isOverride(system));
    EXPECT_FALSE(isOverride("[Desktop Entry]\nHidden=true\n"));
    // A copy of a hidden system entry has to come out enabled, so overrideOf must change the state
    // it copies and not merely add the mark.
    EXPECT_TRUE(autostartEnabled(overrideOf("[Desktop Entry]\nHidden=true\n", true)));
}

// Readers take the last of repeated keys: a mark the system file already
// carries, in any of its main groups, must not outvote the one written.
TEST(StartupDesktopFileTest, OverrideMarkIsTheOnlyOneOfItsKey) {
    const char* system = "[Desktop Entry]\nX-Orvane-Override = no\nExec=agent\n"
                         "[Desktop Entry]\nX-Orvane-Override=false\n";
    for (const bool enabled : {false, true}) {
        const std::string written = overrideOf(system, enabled);
        EXPECT_TRUE(isOverride(written)) << written;
        EXPECT_EQ(autostartEnabled(written), enabled) << written;
    }
}

// An entry is named in the interface's language by the freedesktop rules
// for localised keys: the most specific Name[...] that the locale matches.
TEST(StartupDesktopFileTest, NameFollowsTheLocale) {
    // The \\s in the Persian name is the format's escape for a space, which entryName has to
    // decode. Name[de] sits in an action group, so de_DE falls back to the plain Name.
    const char* localised = "[Desktop Entry]\nName=Updater\nName[fa]=به\\sروزرسان\n"
                            "Name[sr]=sr\nName[sr_RS]=sr_RS\nName[sr@latin]=sr@latin\n"
                            "Name[sr_RS@latin]=sr_RS@latin\n"
                            "[Desktop Action x]\nName[de]=Aktion\n";
    // The encoding part of a locale is ignored: sr_RS.UTF-8@latin looks for sr_RS@latin. With no
    // sr_ME@latin key, sr_ME@latin falls back to sr@latin, and sr_ME falls back to sr.
    const std::pair<const char*, const char*> cases[] = {
        {"fa", "به روزرسان"},
        {"fa_IR.UTF-8", "به روزرسان"},
        {"en", "Updater"},
        {"de_DE", "Updater"},
        {"", "Updater"},
        {"C", "Updater"},
        {"sr_RS@latin", "sr_RS@latin"},
        {"sr_RS.UTF-8@latin", "sr_RS@latin"},
        {"sr_ME@latin", "sr@latin"},
        {"sr_RS", "sr_RS"},
        {"sr_ME", "sr"},
    };
    for (const auto& [locale, name] : cases) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(entryName(localised, locale), name);
    }
    EXPECT_EQ(entryName("[Desktop Entry]\nExec=x\n", "fa"), "");
    EXPECT_EQ(entryName("[Other]\nName=Not an entry\n", "en"), "");
}

} // namespace
