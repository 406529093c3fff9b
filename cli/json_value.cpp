#include "json_value.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace orvane::cli {
namespace {

using nlohmann::json;

host::Value fromJson(const json& node) {
    switch (node.type()) {
    case json::value_t::boolean:
        return node.get<bool>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: {
        if (node.is_number_unsigned() &&
            node.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return node.get<double>();
        const auto number = node.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(number);
        return number;
    }
    case json::value_t::number_float:
        return node.get<double>();
    case json::value_t::string:
        return node.get<std::string>();
    case json::value_t::array: {
        host::ValueList list;
        for (const auto& item : node)
            list.push_back(fromJson(item));
        return list;
    }
    case json::value_t::object: {
        host::ValueMap map;
        for (const auto& [key, item] : node.items())
            map.emplace(key, fromJson(item));
        return map;
    }
    default:
        return {};
    }
}

json toJsonNode(const host::Value& value) {
    return std::visit(
        [](const auto& item) -> json {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, host::ValueList>) {
                json list = json::array();
                for (const auto& element : item)
                    list.push_back(toJsonNode(element));
                return list;
            } else if constexpr (std::is_same_v<T, host::ValueMap>) {
                json map = json::object();
                for (const auto& [key, element] : item)
                    map[key] = toJsonNode(element);
                return map;
            } else {
                return item;
            }
        },
        value.storage());
}

} // namespace

std::optional<host::Value> parseJson(const std::string& text, std::string& error) {
    try {
        return fromJson(json::parse(text));
    } catch (const json::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

std::string toJson(const host::Value& value) {
    return toJsonNode(value).dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace orvane::cli
