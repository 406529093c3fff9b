#include "startup.h"

#include "startup_platform.h"

namespace orvane::host::services {
namespace {

// An id names a file or a registry value; with a NUL the system would cut it
// short and reach another, so it names nothing.
std::string idArgument(const Args& args) {
    std::string id = args.argString("id", "");
    return id.find('\0') == std::string::npos ? id : std::string();
}

} // namespace

ValueMap listStartupItems(ServiceContext&, const Args& args) {
    ValueList items;
    for (const auto& item : startup::listItems(args.argString("locale", "")))
        items.emplace_back(startup::startupItemMap(item));
    return ValueMap{{"items", std::move(items)}};
}

ValueMap setStartupItem(ServiceContext&, const Args& args) {
    return startup::changeResultMap(startup::setItemEnabled(
        idArgument(args), args.argString("kind", ""), args.argBool("enabled", true)));
}

ValueMap removeStartupItem(ServiceContext&, const Args& args) {
    return startup::changeResultMap(
        startup::removeItem(idArgument(args), args.argString("kind", "")));
}

} // namespace orvane::host::services
