#pragma once

// "listApps": the programs installed on the machine, one application map per
// program, largest "size" first.
//
// Contract: the platform source (apps_source.h) reads the system's records in
// precedence order and offers each program to an AppCollector: it claims the
// display name first (the first program of a name, compared lower-cased,
// wins, so later ones cost no size walk or icon), then adds the finished
// record. Every added program sends one "apps" progress record; there is no
// final one. The folder-size walks read the cancel flag; nothing else does.

#include "../../args.h"
#include "../../service_context.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace orvane::host::services {

struct InstalledApp {
    std::string name;
    std::string path;
    std::string bundleId;
    std::string version;
    std::int64_t size = 0;
    std::string publisher;
    std::string uninstall;
    std::string quietUninstall;
    std::string icon;
    // Part of the operating system: shown with a badge, never uninstalled
    // from the list (sent as "isApple").
    bool isSystem = false;
};

// Exactly the eleven keys of an application map.
ValueMap toAppMap(const InstalledApp& app);

// Bytes of a program: the size its records give when that is non-zero, else
// the size of its install folder (or file) when it has one, else 0.
std::int64_t appSize(std::int64_t recordedBytes, const std::string& installFolder,
                     const std::atomic<bool>& cancel);

// The text with one leading and one trailing double quote removed when present.
std::string withoutOuterQuotes(std::string text);

class AppCollector {
  public:
    explicit AppCollector(ServiceContext& context) : m_context(context) {}

    // True, and the name taken, when no program of this name (lower-cased)
    // was taken before.
    bool claimName(const std::string& displayName);
    void add(InstalledApp app);
    // The maps, largest size first; equal sizes in no defined order.
    ValueList takeLargestFirst();

    ServiceContext& context() { return m_context; }

  private:
    ServiceContext& m_context;
    std::set<std::string, std::less<>> m_seenNames;
    std::vector<InstalledApp> m_apps;
};

ValueMap listApps(ServiceContext& context, const Args& args);

} // namespace orvane::host::services
