/*
 * Turns a removal plan into the reply map and compares a fresh plan with the packages the user
 * confirmed.
 */
#include "removal_plan.h"

#include "uninstall_platform.h"

#include <algorithm>

namespace orvane::host::services {

ValueMap toPlanMap(const RemovalPlan& plan) {
    ValueList packages;
    for (const auto& name : plan.others)
        packages.emplace_back(name);
    // "ok" stays true for an essential or desktop refusal, so a caller has to read "refusal" too.
    return ValueMap{{"ok", plan.refusal != refusal::kFailed},
                    {"packages", std::move(packages)},
                    {"refusal", plan.refusal},
                    {"refusedBy", plan.refusedBy}};
}

bool planMatches(const RemovalPlan& plan, std::vector<std::string> confirmed) {
    if (!plan.refusal.empty()) return false;
    // Sorted copies make the order irrelevant, but repeats still count: a, a does not match a.
    std::vector<std::string> planned = plan.others;
    std::sort(planned.begin(), planned.end());
    std::sort(confirmed.begin(), confirmed.end());
    return planned == confirmed;
}

ValueMap planUninstall(ServiceContext&, const Args& args) {
    return toPlanMap(planRemoval(args.argString("regKey", "")));
}

} // namespace orvane::host::services
