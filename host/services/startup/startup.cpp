#include "startup.h"

#include "startup_platform.h"

namespace orvane::host::services {

ValueMap listStartupItems(ServiceContext&, const Args& args) {
    ValueList items;
    for (const auto& item : startup::listItems(args.argString("locale", "")))
        items.emplace_back(startup::startupItemMap(item));
    return ValueMap{{"items", std::move(items)}};
}

ValueMap setStartupItem(ServiceContext&, const Args& args) {
    return startup::changeResultMap(startup::setItemEnabled(
        args.argString("id", ""), args.argString("kind", ""), args.argBool("enabled", true)));
}

ValueMap removeStartupItem(ServiceContext&, const Args& args) {
    return startup::changeResultMap(
        startup::removeItem(args.argString("id", ""), args.argString("kind", "")));
}

} // namespace orvane::host::services
