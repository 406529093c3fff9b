/*
 * Runs the startup service on Linux against real files in a temporary tree that stands in for the
 * user's and the system's XDG configuration folders. The fixture creates the tree, points the
 * environment at it and offers short calls for listing, switching and removing items. Tests write
 * entries, call the service and then check both its reply and the files on disk. User entries are
 * edited in place, while system entries are switched through a marked copy of the same name in the
 * user's autostart folder.
 */
#include "host/services/startup/startup.h"
#include "linux/child_process.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

using namespace orvane::host;
using orvane::test::TempTree;
namespace fs = std::filesystem;

namespace {

// Points the XDG configuration folders at a temporary tree for one test and
// puts the previous values back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // survive a change to the environment. A variable that was not set leaves m_old empty.
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    // An unset variable is removed again and not set to an empty string, so code that tells the
    // two apart sees the original state.
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly while the first object is still in
    // use.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Just the pointer is kept, so the name has to outlive the object; the fixture passes string
    // literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates the missing parent folders first, so a test can name any file in the tree without
// preparing its folder.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class StartupLinuxTest : public ::testing::Test {
  protected:
    TempTree m_tree; // first: the members below point into it
    ScopedEnv m_home{"XDG_CONFIG_HOME", m_tree.text("home")};
    // The system folders are listed in order of importance, sys1 before sys2. The relative entry
    // between them is there to be skipped, as the XDG rules call for absolute paths.
    ScopedEnv m_dirs{"XDG_CONFIG_DIRS", m_tree.text("sys1") + ":relative:" + m_tree.text("sys2")};
    // The first argument accepts a task and drops it without running it. What the tests check has
    // to happen within the service call itself.
    ServiceContext m_context{[](std::function<void()>) {}, steadyClockNanos};

    fs::path userFile(const std::string& name) { return m_tree.root() / "home/autostart" / name; }
    fs::path systemFile(const std::string& name, int dir = 1) {
        return m_tree.root() / ("sys" + std::to_string(dir)) / "autostart" / name;
    }
    // Ids are UTF-8 strings. u8string gives char8_t characters in C++20, so they are copied one by
    // one into a std::string, which also compiles where the result is a std::string already.
    std::string text(const fs::path& path) {
        const auto utf8 = path.u8string();
        return std::string(utf8.begin(), utf8.end());
    }

    // Without a locale the call gets empty arguments, which covers callers that send none.
    ValueList items(const char* locale = nullptr) {
        const Args args = locale ? Args(ValueMap{{"locale", locale}}) : Args();
        return services::listStartupItems(m_context, args)["items"].as<ValueList>();
    }
    // Lists everything afresh on each call, so the result reflects the files as they are now.
    // Dereferencing it without a check relies on the item being there.
    std::optional<ValueMap> itemWithId(const std::string& id) {
        for (const auto& item : items())
            if (item["id"] == Value(id)) return item.as<ValueMap>();
        return std::nullopt;
    }
    ValueMap set(const std::string& id, const char* kind, bool enabled) {
        return services::setStartupItem(
            m_context, Args(ValueMap{{"id", id}, {"kind", kind}, {"enabled", enabled}}));
    }
    ValueMap remove(const std::string& id, const char* kind) {
        return services::removeStartupItem(m_context, Args(ValueMap{{"id", id}, {"kind", kind}}));
    }

    static ValueMap ok() { return ValueMap{{"ok", true}, {"error", ""}}; }
    static ValueMap badId() { return ValueMap{{"ok", false}, {"error", "bad id"}}; }
};

TEST_F(StartupLinuxTest, UserEntryRoundTripKeepsEveryOtherLine) {
    const std::string original = "# mine\n[Desktop Entry]\nType=Application\nName=My App\n"
                                 "Exec=my-app --start \"a b\"\n\n[Desktop Action x]\nExec=y\n";
    const fs::path file = userFile("My App.desktop");
    writeText(file, original);
    ::chmod(file.c_str(), 0600);

    // The Name key and the file name agree here. The id and the path are both the full file name,
    // spaces included.
    const auto listed = itemWithId(text(file));
    ASSERT_TRUE(listed);
    EXPECT_EQ(*listed, (ValueMap{{"id", text(file)},
                                 {"name", "My App"},
                                 {"path", text(file)},
                                 {"kind", "loginItem"},
                                 {"enabled", true},
                                 {"runAtLoad", true},
                                 {"editable", true}}));

    EXPECT_EQ(set(text(file), "loginItem", false), ok());
    // One line is added below the header; the comment, the quoted arguments, the blank line and
    // the action group stay as they were.
    EXPECT_EQ(readText(file), "# mine\n[Desktop Entry]\nHidden=true\nType=Application\n"
                              "Name=My App\nExec=my-app --start \"a b\"\n\n[Desktop Action x]\n"
                              "Exec=y\n");
    // The rewrite keeps the 0600 set above, so a private entry does not become readable to others.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ((*itemWithId(text(file)))["enabled"], Value(false));

    EXPECT_EQ(set(text(file), "loginItem", true), ok());
    EXPECT_EQ((*itemWithId(text(file)))["enabled"], Value(true));
    // Enabling turns the added line into Hidden=false and does not take it out, so the file does
    // not return to its original text.
    EXPECT_NE(readText(file).find("\nHidden=false\n"), std::string::npos);
    // Counts the files in the folder: a temporary or backup file left behind by the rewrites would
    // make it more than one.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(StartupLinuxTest, SystemEntryIsSwitchedByAUserOverride) {
    const std::string systemText = "[Desktop Entry]\nName=Ägent\nExec=agent\n";
    // The non-ASCII name with a space has to survive the way from path to id and back, and into
    // the name of the override.
    const fs::path system = systemFile("ägent ünï.desktop");
    writeText(system, systemText);

    ASSERT_TRUE(itemWithId(text(system)));
    EXPECT_EQ((*itemWithId(text(system)))["kind"], Value("daemon"));
    EXPECT_EQ((*itemWithId(text(system)))["name"], Value("Ägent"));

    EXPECT_EQ(set(text(system), "daemon", false), ok());
    EXPECT_TRUE(fs::exists(userFile("ägent ünï.desktop")));
    const ValueList whileDisabled = items();
    ASSERT_EQ(whileDisabled.size(), 1u) << "the override is not an item of its own";
    EXPECT_EQ(whileDisabled[0]["id"], Value(text(system)));
    EXPECT_EQ(whileDisabled[0]["enabled"], Value(false));

    // The system entry is on by itself, so enabling it needs no override: the one written above is
    // deleted and the system file applies again.
    EXPECT_EQ(set(text(system), "daemon", true), ok());
    EXPECT_FALSE(fs::exists(userFile("ägent ünï.desktop")));
    EXPECT_EQ((*itemWithId(text(system)))["enabled"], Value(true));
    EXPECT_EQ(readText(system), systemText);
}

// The reverse of the previous test. The system file reads as off, so the override is needed for
// enabling and is deleted on disabling.
TEST_F(StartupLinuxTest, SystemEntryOffByDefaultIsEnabledThroughAnOverride) {
    const fs::path system = systemFile("quiet.desktop");
    writeText(system, "[Desktop Entry]\nExec=quiet\nX-GNOME-Autostart-enabled=false\n");
    EXPECT_EQ((*itemWithId(text(system)))["enabled"], Value(false));

    EXPECT_EQ(set(text(system), "daemon", true), ok());
    EXPECT_EQ((*itemWithId(text(system)))["enabled"], Value(true));
    EXPECT_NE(readText(userFile("quiet.desktop")).find("X-GNOME-Autostart-enabled=true"),
              std::string::npos);

    EXPECT_EQ(set(text(system), "daemon", false), ok());
    EXPECT_FALSE(fs::exists(userFile("quiet.desktop")));
    EXPECT_EQ((*itemWithId(text(system)))["enabled"], Value(false));
}

// Entries with the same file name count once, and the most important folder wins: the user's, then
// sys1, then sys2. The Hidden=true of the second both.desktop therefore has no effect on the
// listed item.
TEST_F(StartupLinuxTest, MoreImportantFilesShadowTheSameName) {
    writeText(userFile("shared.desktop"), "[Desktop Entry]\nExec=mine\n");
    writeText(systemFile("shared.desktop"), "[Desktop Entry]\nExec=system\n");
    writeText(systemFile("both.desktop", 1), "[Desktop Entry]\nExec=first\n");
    writeText(systemFile("both.desktop", 2), "[Desktop Entry]\nExec=second\nHidden=true\n");
    writeText(systemFile("only2.desktop", 2), "[Desktop Entry]\nExec=two\n");

    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto& item : items())
        listed.emplace_back(item["id"].as<std::string>(), item["kind"].as<std::string>());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {text(userFile("shared.desktop")), "loginItem"},
        {text(systemFile("both.desktop", 1)), "daemon"},
        {text(systemFile("only2.desktop", 2)), "daemon"},
    };
    EXPECT_EQ(listed, expected);
    EXPECT_EQ((*itemWithId(text(systemFile("both.desktop", 1))))["enabled"], Value(true));

    // A user's own file that shadows a system entry is edited, never removed.
    EXPECT_EQ(set(text(systemFile("shared.desktop")), "daemon", true), ok());
    EXPECT_EQ(set(text(userFile("shared.desktop")), "loginItem", false), ok());
    EXPECT_EQ(set(text(systemFile("shared.desktop")), "daemon", true), ok());
    EXPECT_EQ(readText(userFile("shared.desktop")), "[Desktop Entry]\nHidden=false\nExec=mine\n");
}

TEST_F(StartupLinuxTest, OnlyDesktopEntriesAreListed) {
    writeText(userFile("desktop.ini"), "[.ShellClassInfo]\n");
    writeText(userFile("notes.txt"), "[Desktop Entry]\n");
    writeText(userFile(".desktop"), "[Desktop Entry]\n");
    // The explicit length of 6 keeps the two null bytes, at which a plain string literal would
    // end.
    writeText(userFile("binary.desktop"), std::string("\x7f"
                                                      "ELF\0\0",
                                                      6));
    writeText(userFile("other.desktop"), "[Other Group]\nExec=x\n");
    fs::create_directories(userFile("folder.desktop"));
    // Opening a pipe for reading normally waits for a writer, and there is none here. A listing
    // that opened it that way would hang instead of failing.
    ASSERT_EQ(::mkfifo(userFile("pipe.desktop").c_str(), 0600), 0);
    writeText(userFile("real.desktop"), "[Desktop Entry]\nExec=real\n");

    const ValueList listed = items();
    ASSERT_EQ(listed.size(), 1u);
    // The entry has no Name key, so its name comes from the file name without the extension.
    EXPECT_EQ(listed[0]["name"], Value("real"));
    // What is not listed cannot be switched either, even though the file exists in the right
    // folder with the right extension.
    EXPECT_EQ(set(text(userFile("other.desktop")), "loginItem", false), badId());
    EXPECT_EQ(readText(userFile("other.desktop")), "[Other Group]\nExec=x\n");
}

TEST_F(StartupLinuxTest, RemovalDeletesOnlyDirectChildrenOfItsKindsFolder) {
    const fs::path user = userFile("gone soon.desktop");
    writeText(user, "[Desktop Entry]\nExec=x\n");
    const fs::path victim = m_tree.root() / "victim.txt";
    writeText(victim, "keep me");
    const fs::path system = systemFile("agent.desktop");
    writeText(system, "[Desktop Entry]\nExec=agent\n");

    const std::string autostart = text(user.parent_path());
    // The autostart folder is home/autostart in the tree, so going up two levels reaches the real
    // victim.txt in its root. Going up one level names a file that does not exist, and that too
    // must be a bad id and not count as already removed.
    const std::string forged[] = {text(victim),
                                  autostart + "/../victim.txt",
                                  autostart + "/../../victim.txt",
                                  autostart,
                                  autostart + "/",
                                  ""};
    for (const auto& id : forged) {
        SCOPED_TRACE(id);
        EXPECT_EQ(remove(id, "loginItem"), badId());
        EXPECT_EQ(remove(id, "daemon"), badId());
        EXPECT_EQ(set(id, "loginItem", false), badId());
    }
    // A genuine path is refused when the kind does not belong to its folder: loginItem stands for
    // the user's folder and daemon for the system ones. userAgent is a registry kind and has no
    // folder here.
    EXPECT_EQ(remove(text(user), "daemon"), badId());
    EXPECT_EQ(remove(text(system), "loginItem"), badId());
    EXPECT_EQ(remove(text(user), "userAgent"), badId());
    EXPECT_EQ(set("HKCU\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run|x", "userAgent", false),
              badId());
    EXPECT_EQ(readText(victim), "keep me");
    EXPECT_TRUE(fs::exists(system));

    EXPECT_EQ(remove(text(user), "loginItem"), ok());
    EXPECT_FALSE(fs::exists(user));
    EXPECT_EQ(remove(text(user), "loginItem"), ok()) << "already gone counts as removed";
}

// Lying directly in the folder is not enough for removal: the wrong extension, a missing one or a
// directory makes the id bad. An empty directory is included because a plain remove call would
// delete it.
TEST_F(StartupLinuxTest, RemovalTakesOnlyEntriesOfTheFolder) {
    writeText(userFile("notes.txt"), "[Desktop Entry]\n");
    fs::create_directories(userFile("empty"));
    fs::create_directories(userFile("folder.desktop"));
    writeText(systemFile("readme"), "keep\n");
    for (const auto& [path, kind] :
         {std::pair{userFile("notes.txt"), "loginItem"}, std::pair{userFile("empty"), "loginItem"},
          std::pair{userFile("folder.desktop"), "loginItem"},
          std::pair{systemFile("readme"), "daemon"}}) {
        SCOPED_TRACE(text(path));
        EXPECT_EQ(remove(text(path), kind), badId());
        EXPECT_TRUE(fs::exists(path));
    }
}

TEST_F(StartupLinuxTest, EntriesAreWrittenWithTheModeOfADesktopFile) {
    const fs::path target = m_tree.root() / "elsewhere" / "tool.desktop";
    writeText(target, "[Desktop Entry]\nExec=tool\n");
    ASSERT_EQ(::chmod(target.c_str(), 04755), 0);
    // Appending an empty name leaves a trailing separator, so parent_path gives the autostart
    // folder itself. It has to exist before the link is created, as create_symlink makes no
    // parents.
    fs::create_directories(userFile("").parent_path());
    fs::create_symlink(target, userFile("tool.desktop"));
    const fs::path own = userFile("own.desktop");
    writeText(own, "[Desktop Entry]\nExec=own\n");
    ASSERT_EQ(::chmod(own.c_str(), 06750), 0);
    const fs::path system = systemFile("setuid.desktop");
    writeText(system, "[Desktop Entry]\nExec=agent\n");
    ASSERT_EQ(::chmod(system.c_str(), 04755), 0);

    EXPECT_EQ(set(text(userFile("tool.desktop")), "loginItem", false), ok());
    EXPECT_EQ(set(text(own), "loginItem", false), ok());
    EXPECT_EQ(set(text(system), "daemon", false), ok());
    // The set-user-ID and set-group-ID bits are dropped in each case. A regular user file keeps
    // its other bits, so 06750 becomes 0750, while the replaced link and the new override get 0644
    // and not the 0755 of their sources.
    const std::pair<fs::path, mode_t> written[] = {
        {userFile("tool.desktop"), 0644}, {own, 0750}, {userFile("setuid.desktop"), 0644}};
    for (const auto& [path, mode] : written) {
        SCOPED_TRACE(text(path));
        struct stat info {};
        // lstat does not follow links, so a regular file here proves that the link itself was
        // replaced. The unchanged target at the end confirms that nothing was written through it.
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_mode & 07777, mode);
    }
    EXPECT_EQ(readText(target), "[Desktop Entry]\nExec=tool\n");
}

TEST_F(StartupLinuxTest, SystemRemovalNeedsTheRightToTheFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    const fs::path system = systemFile("agent.desktop");
    writeText(system, "[Desktop Entry]\nExec=agent\n");
    // Creates the override that the successful removal further down has to clean up along with the
    // entry.
    ASSERT_EQ(set(text(system), "daemon", false), ok());
    // Lets other users pass through the root of the tree, so that the child can get beyond it on
    // the way to the entry.
    fs::permissions(m_tree.root(), fs::perms::others_exec, fs::perm_options::add);

    // Giving up root happens in a child process, because the test itself still needs its rights
    // for the removal that succeeds. A failed switch returns a text of its own, which cannot be
    // taken for the refusal.
    const auto refused = orvane::test::runInChild([&] {
        if (!orvane::test::becomeNobody()) return std::string("could not become nobody");
        return remove(text(system), "daemon")["error"].as<std::string>();
    });
    EXPECT_EQ(refused, "Permission denied");
    EXPECT_TRUE(fs::exists(system));

    EXPECT_EQ(remove(text(system), "daemon"), ok());
    EXPECT_FALSE(fs::exists(system));
    EXPECT_FALSE(fs::exists(userFile("agent.desktop"))) << "our override goes with it";
    EXPECT_TRUE(items().empty());
}

// Items are named in the interface's language where the winning entry has a
// name in it, else by their plain Name, else by their file name.
TEST_F(StartupLinuxTest, NamesComeInTheInterfaceLanguage) {
    writeText(userFile("notes.desktop"), "[Desktop Entry]\nName=Notes\nName[fa]=یادداشت\n");
    writeText(userFile("plain.desktop"), "[Desktop Entry]\nName=Plain\n");
    writeText(userFile("nameless.desktop"), "[Desktop Entry]\nExec=x\n");
    writeText(systemFile("agent.desktop"), "[Desktop Entry]\nName=Agent\nName[fa_IR]=عامل\n");
    writeText(systemFile("mine.desktop"), "[Desktop Entry]\nName=System\nName[fa]=سیستم\n");
    writeText(userFile("mine.desktop"), "[Desktop Entry]\nName=Mine\n");

    // The order is by folder and then by file name, not by the name shown: notes.desktop stays
    // third whatever it is called. Name[fa_IR] does not serve the locale fa, so that row has
    // Agent. The Persian name in the system's mine.desktop is not used, since the user's file
    // shadows it.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"fa_IR", {"Mine", "nameless", "یادداشت", "Plain", "عامل"}},
        {"fa", {"Mine", "nameless", "یادداشت", "Plain", "Agent"}},
        {"en", {"Mine", "nameless", "Notes", "Plain", "Agent"}},
        {nullptr, {"Mine", "nameless", "Notes", "Plain", "Agent"}},
    };
    for (const auto& [locale, names] : cases) {
        SCOPED_TRACE(locale ? locale : "no locale");
        std::vector<std::string> listed;
        for (const auto& item : items(locale))
            listed.push_back(item["name"].as<std::string>());
        EXPECT_EQ(listed, names);
    }

    // A switched-off system entry keeps its name: the override is its copy.
    ASSERT_EQ(set(text(systemFile("agent.desktop")), "daemon", false), ok());
    EXPECT_EQ(items("fa_IR").back()["name"], Value("عامل"));
}

} // namespace
