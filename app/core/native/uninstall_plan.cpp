/*
 * Builds a plan from the host's reply, or from a failed call, where refusedBy carries the error
 * text instead of a package.
 */
#include "uninstall_plan.h"

#include "value_reader.h"

namespace orvane::app {

UninstallPlan UninstallPlan::fromMap(const host::ValueMap& map) {
    UninstallPlan plan;
    plan.packages = readTexts(map, "packages");
    plan.refusal = readText(map, "refusal");
    plan.refusedBy = readText(map, "refusedBy");
    return plan;
}

UninstallPlan UninstallPlan::failure(const QString& error) {
    return UninstallPlan{{}, QStringLiteral("failed"), error};
}

} // namespace orvane::app
