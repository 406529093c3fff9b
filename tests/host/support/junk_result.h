#pragma once

// Short text views of a junk scan's result map, for comparing in tests.

#include "host/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

// "name=size" per item of the category, in reply order; "/" marks a folder.
inline std::vector<std::string> itemsOf(const host::ValueMap& result, std::string_view id) {
    for (const auto& category : result.at("categories").as<host::ValueList>()) {
        if (category["id"] != host::Value(std::string(id))) continue;
        std::vector<std::string> items;
        for (const auto& item : category["items"].as<host::ValueList>()) {
            // Parsed JSON holds small numbers as 32-bit integers.
            std::int64_t scratch = -1;
            const std::int64_t* size = item["size"].intWidened(scratch);
            items.push_back(item["name"].as<std::string>() + "=" +
                            std::to_string(size ? *size : -1) +
                            (item["isDir"].as<bool>() ? "/" : ""));
        }
        return items;
    }
    return {"category missing"};
}

inline std::vector<std::string> idsOf(const host::ValueMap& result) {
    std::vector<std::string> ids;
    for (const auto& category : result.at("categories").as<host::ValueList>())
        ids.push_back(category["id"].as<std::string>());
    return ids;
}

inline std::vector<std::string> pathsOf(const host::ValueMap& result) {
    std::vector<std::string> paths;
    for (const auto& category : result.at("categories").as<host::ValueList>())
        for (const auto& item : category["items"].as<host::ValueList>())
            paths.push_back(item["path"].as<std::string>());
    return paths;
}

} // namespace orvane::test
