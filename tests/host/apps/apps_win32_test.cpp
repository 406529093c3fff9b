/*
 * Runs the real apps listing against uninstall entries that the test writes to the registry. Each
 * key varies one reason to be listed, hidden or sized differently, and its name starts with a
 * prefix unique to the run. The machine's own programs come back in the same list, so the helper
 * picks out the test's entries by that prefix, while the sort order is checked on the whole list.
 */
#include "../uninstall/uninstall_key_win32.h"
#include "host/args.h"
#include "host/platform/win32/text.h"
#include "host/services/apps/apps.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace orvane::host;
using namespace orvane::host::services;
using orvane::test::TempTree;
using orvane::test::UninstallKey;

namespace {

// Icons arrive as base64 text, and only this start is compared because the rest depends on the
// picture.
constexpr const char* kPngSignatureBase64 = "iVBORw0KGgo";

// The listed maps of this test's keys, by key name.
std::map<std::string, ValueMap> listedOwnEntries(const std::wstring& prefix, ValueList& all) {
    // The queue drops its callbacks: the test needs only the returned list, not the progress
    // events.
    ServiceContext context([](std::function<void()>) {}, steadyClockNanos);
    all = listApps(context, Args()).at("apps").as<ValueList>();
    std::map<std::string, ValueMap> own;
    for (const Value& app : all)
        if (app["bundleId"].as<std::string>().rfind(platform::toUtf8(prefix), 0) == 0)
            own[app["bundleId"].as<std::string>()] = app.as<ValueMap>();
    return own;
}

TEST(AppsWin32Test, UninstallEntriesOfTheUserAreReadFilteredAndSized) {
    TempTree installed;
    installed.file("bin/tool.exe", 3000);
    installed.file("data.bin", 72);
    const std::wstring prefix = orvane::test::uniqueKeyPrefix();
    // The prefix is part of the name too, so no installed program can claim the same name first.
    const std::wstring name = L"Orvane Probe " + prefix;

    UninstallKey full(prefix + L"A");
    // Has every value the list reads except an install folder. A SystemComponent of 2 does not
    // hide it; key C shows that 1 does.
    full.text(L"DisplayName", name)
        .text(L"UninstallString", L"MsiExec.exe /I{1234}")
        .text(L"QuietUninstallString", L"MsiExec.exe /X{1234} /qn")
        .text(L"Publisher", L"Orvane Labs")
        .text(L"DisplayVersion", L"1.2.3")
        .text(L"DisplayIcon", L"\"C:\\windows\\notepad.exe\",0")
        .number(L"EstimatedSize", 2048)
        .number(L"SystemComponent", 2);
    UninstallKey sameName(prefix + L"B");
    // The same name as key A apart from case, so it counts as a duplicate and is left out.
    sameName.text(L"DisplayName", L"ORVANE PROBE " + prefix).text(L"UninstallString", L"x.exe");
    UninstallKey system(prefix + L"C");
    system.text(L"DisplayName", L"System " + prefix)
        .text(L"UninstallString", L"x.exe")
        .number(L"SystemComponent", 1);
    UninstallKey noUninstall(prefix + L"D");
    // Without an UninstallString the entry is not listed.
    noUninstall.text(L"DisplayName", L"No uninstall " + prefix);
    UninstallKey folder(prefix + L"E");
    // Has no usable recorded size, so the size must come from the folder, whose path is stored in
    // quotes.
    folder.text(L"DisplayName", L"Folder " + prefix)
        .text(L"UninstallString", L"x.exe")
        .text(L"InstallLocation", L"\"" + platform::toUtf16(installed.text()) + L"\"")
        .text(L"DisplayIcon", L"C:\\no\\such\\icon.exe,3")
        .text(L"Publisher", L"%SystemRoot%\\Vendor", REG_EXPAND_SZ)
        .text(L"EstimatedSize", L"99"); // not a REG_DWORD: ignored
    UninstallKey tooLong(prefix + L"F");
    // Differs from a listable entry only in its 2048-character name, and is left out.
    tooLong.text(L"DisplayName", std::wstring(2048, L'n')).text(L"UninstallString", L"x.exe");

    ValueList all;
    const auto own = listedOwnEntries(prefix, all);
    std::vector<std::string> keys;
    for (const auto& [key, app] : own)
        keys.push_back(key);
    const std::string id = platform::toUtf8(prefix);
    EXPECT_EQ(keys, (std::vector<std::string>{id + "A", id + "E"}));
    // Descending by size; entries of equal size may stand in either order.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const Value& a, const Value& b) {
        return a["size"].as<std::int64_t>() > b["size"].as<std::int64_t>();
    }));
    // Stops here if an entry is missing, since at() below would throw.
    ASSERT_EQ(own.size(), 2u);

    const ValueMap& a = own.at(id + "A");
    EXPECT_EQ(a.at("name").as<std::string>(), platform::toUtf8(name));
    // EstimatedSize counts kilobytes: 2048 * 1024 = 2,097,152 bytes.
    EXPECT_EQ(a.at("size").as<std::int64_t>(), 2'097'152);
    EXPECT_EQ(a.at("publisher").as<std::string>(), "Orvane Labs");
    EXPECT_EQ(a.at("version").as<std::string>(), "1.2.3");
    EXPECT_EQ(a.at("uninstall").as<std::string>(), "MsiExec.exe /I{1234}");
    EXPECT_EQ(a.at("quietUninstall").as<std::string>(), "MsiExec.exe /X{1234} /qn");
    EXPECT_EQ(a.at("path").as<std::string>(), "");
    EXPECT_EQ(a.at("icon").as<std::string>().rfind(kPngSignatureBase64, 0), 0u);

    const ValueMap& e = own.at(id + "E");
    EXPECT_EQ(e.at("path").as<std::string>(), installed.text());
    // 3000 + 72 bytes from the folder; the text "99" taken as kilobytes would have given 101,376.
    EXPECT_EQ(e.at("size").as<std::int64_t>(), 3072);
    EXPECT_EQ(e.at("icon").as<std::string>(), "");
    const std::string publisher = e.at("publisher").as<std::string>();
    // The system folder differs between machines, so only the expansion and the unchanged tail are
    // checked.
    EXPECT_EQ(publisher.find('%'), std::string::npos) << publisher;
    EXPECT_NE(publisher.find("\\Vendor"), std::string::npos) << publisher;
}

} // namespace
