#pragma once

// A deletion result as one line of text, so that a child process can hand it
// back and a test can compare it whole.

#include "host/value.h"

#include <string>

namespace orvane::test {

// "freed=N failed=[a|b] inTrash=[...] inTrashBytes=N"
inline std::string describe(const host::ValueMap& result) {
    const auto list = [](const host::Value& value) {
        std::string text = "[";
        for (const auto& item : value.as<host::ValueList>())
            text += (text.size() > 1 ? "|" : "") + item.as<std::string>();
        return text + "]";
    };
    return "freed=" + std::to_string(result.at("freed").as<std::int64_t>()) +
           " failed=" + list(result.at("failed")) + " inTrash=" + list(result.at("inTrash")) +
           " inTrashBytes=" + std::to_string(result.at("inTrashBytes").as<std::int64_t>());
}

} // namespace orvane::test
