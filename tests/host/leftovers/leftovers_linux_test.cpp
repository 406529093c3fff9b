/*
 * Checks where the leftover search looks on Linux and which folders it must never offer. Both
 * tests steer it through HOME and the XDG variables, so the folders in the user's home are
 * temporary ones.
 */
#include "../linux/env_override.h"
#include "host/args.h"
#include "host/services/leftovers/leftovers.h"
#include "host/services/leftovers/leftovers_platform.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::EnvOverride;
using orvane::test::TempTree;

namespace {

TEST(LeftoversLinuxTest, RootsFollowTheXdgVariablesAndTheirDefaults) {
    TempTree home;
    EnvOverride environment;
    environment.set("HOME", home.text());
    environment.set("XDG_CONFIG_HOME", "/custom/config/");
    environment.set("XDG_DATA_HOME", "relative/data"); // not absolute: default
    environment.set("XDG_CACHE_HOME", "");             // empty: default
    // The trailing slash of the custom folder is dropped, and /var/lib follows the three user
    // folders though no variable names it.
    EXPECT_EQ(leftoverRoots(),
              (std::vector<std::string>{"/custom/config", home.text() + "/.local/share",
                                        home.text() + "/.cache", "/var/lib"}));
}

TEST(LeftoversLinuxTest, GenericFoldersAreNeverLeftoversEvenOfProgramsSoNamed) {
    TempTree home;
    EnvOverride environment;
    environment.set("HOME", home.text());
    // A value inherited from the session would lead the search away from the temporary home.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.unset(variable);
    for (const char* name : {"Microsoft", "Temp", "packages", "Common Files"}) {
        home.file(std::string(".config/") + name + "/settings.ini", 10);
        home.folder(std::string(".cache/") + name);
    }
    ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
    // Packages differs from its folder in case, and Temp Cleaner merely begins with a generic
    // name; neither may bring the folder up.
    for (const char* program : {"Microsoft", "Temp", "Packages", "Common Files", "Temp Cleaner"}) {
        SCOPED_TRACE(program);
        const ValueMap result = appLeftovers(context, Args(ValueMap{{"name", program}}));
        EXPECT_TRUE(result.at("items").as<ValueList>().empty());
    }
}

} // namespace
