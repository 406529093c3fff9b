/*
 * Gathers the installed programs for one request and shapes the reply. listApps creates a
 * collector that lives for that call, the platform source claims names and adds records to it, and
 * takeLargestFirst sorts them and converts them into maps.
 */
#include "apps.h"

#include "../../platform/platform.h"
#include "../../text_case.h"
#include "apps_source.h"

#include <algorithm>

namespace orvane::host::services {

ValueMap toAppMap(const InstalledApp& app) {
    return ValueMap{
        {"name", app.name},
        {"path", app.path},
        {"bundleId", app.bundleId},
        {"version", app.version},
        {"size", app.size},
        {"isApple", app.isSystem},
        {"publisher", app.publisher},
        {"uninstall", app.uninstall},
        {"quietUninstall", app.quietUninstall},
        {"modified", std::int64_t{0}},
        {"icon", app.icon},
    };
}

std::int64_t appSize(std::int64_t recordedBytes, const std::string& installFolder,
                     const std::atomic<bool>& cancel) {
    // Zero counts as "not recorded", so a folder walk, which can take long, is made just for
    // programs without a size of their own.
    if (recordedBytes != 0) return recordedBytes;
    if (!installFolder.empty()) return platform::pathSize(installFolder, cancel);
    return 0;
}

std::string withoutOuterQuotes(std::string text) {
    // The two ends are tested independently, so an unpaired quote goes too. A text that is one
    // lone quote is empty after the first step, hence the second empty() test.
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
    if (!text.empty() && text.back() == '"') text.pop_back();
    return text;
}

bool AppCollector::claimName(const std::string& displayName) {
    // insert reports whether the key was new, so the test and the claim are one step: after "Foo",
    // "foo" gives false.
    return m_seenNames.insert(toLowerText(displayName)).second;
}

void AppCollector::add(InstalledApp app) {
    m_apps.push_back(std::move(app));
    // The name comes from the stored element because app has just been moved from; the count
    // already includes it.
    m_context.emitProgress("apps", m_apps.back().name, m_apps.size(), 0, false);
}

ValueList AppCollector::takeLargestFirst() {
    std::sort(m_apps.begin(), m_apps.end(),
              [](const InstalledApp& a, const InstalledApp& b) { return a.size > b.size; });
    ValueList maps;
    maps.reserve(m_apps.size());
    for (const auto& app : m_apps)
        maps.emplace_back(toAppMap(app));
    m_apps.clear();
    return maps;
}

ValueMap listApps(ServiceContext& context, const Args&) {
    AppCollector collector(context);
    collectInstalledApps(collector);
    return ValueMap{{"apps", collector.takeLargestFirst()}};
}

} // namespace orvane::host::services
