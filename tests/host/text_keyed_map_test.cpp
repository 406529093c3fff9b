/*
 * Holds `TextKeyedMap` to the behaviour of `std::map` by making the same calls on both and
 * comparing entries and answers. `std::map` acts as the model, so most expectations need no
 * hand-written result. The second test moves up to `ValueMap` and checks equality, nesting and
 * reading a missing key.
 */
#include "host/text_keyed_map.h"
#include "host/value.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

using namespace orvane::host;

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// Copies in iteration order, so comparing two results checks the order along with the contents.
Entries entriesOf(const TextKeyedMap<int>& map) {
    return Entries(map.begin(), map.end());
}

Entries entriesOf(const std::map<std::string, int, std::less<>>& map) {
    return Entries(map.begin(), map.end());
}

// The same calls on std::map and on the array map leave the same entries in
// the same order, and return the same answers.
TEST(TextKeyedMapTest, BehavesLikeAnOrderedMapCallForCall) {
    // "path" comes twice: 1 stays and 3 is dropped, leaving name=2, path=1.
    TextKeyedMap<int> map{{"path", 1}, {"name", 2}, {"path", 3}};
    std::map<std::string, int, std::less<>> model{{"path", 1}, {"name", 2}, {"path", 3}};
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(entriesOf(map), entriesOf(model));
    };
    same("initializer list keeps the first of equal keys");
    EXPECT_EQ(map.emplace("size", 4).second, model.emplace("size", 4).second);
    // "name" is already there, so `second` is false and the value stays 2.
    EXPECT_EQ(map.emplace("name", 5).second, model.emplace("name", 5).second);
    EXPECT_EQ(map.try_emplace("children", 6).second, model.try_emplace("children", 6).second);
    EXPECT_EQ(map.insert({"isDir", 7}).second, model.insert({"isDir", 7}).second);
    map.insert_or_assign("size", 8);
    model.insert_or_assign("size", 8);
    // The first byte, 0xE2, must sort after ASCII. Compared as signed characters it would be
    // negative and come first.
    map["\xE2\x80\xA6"] = 9;
    model["\xE2\x80\xA6"] = 9;
    // Reading an absent key through `[]` inserts it with the value 0.
    map["a"];
    model["a"];
    same("inserts in the middle, at both ends, and non-ASCII bytes after ASCII");
    EXPECT_EQ(map.erase("name"), model.erase("name"));
    EXPECT_EQ(map.erase("absent"), model.erase("absent"));
    // The first entry is now "a", so both maps lose that one.
    map.erase(map.begin());
    model.erase(model.begin());
    same("erased by key and by place");
    // The absent keys probe the edges of a search: "" sorts before every entry, "isOther" falls
    // between two, and "sizes" extends a present key.
    for (const char* key : {"children", "isDir", "isOther", "", "size", "sizes"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(map.count(key), model.count(key));
        EXPECT_EQ(map.contains(std::string_view(key)), model.contains(std::string_view(key)));
        EXPECT_EQ(map.find(key) == map.end(), model.find(key) == model.end());
    }
    EXPECT_EQ(map.at("size"), 8);
    EXPECT_THROW((void)map.at("absent"), std::out_of_range);
    EXPECT_EQ(map.size(), model.size());
}

TEST(TextKeyedMapTest, ValuesCompareAndNestAsMaps) {
    // Built in the opposite order to `stepwise`, so equality must not depend on the order of
    // insertion.
    const ValueMap built{{"b", 2}, {"a", ValueMap{{"x", ValueList{1, "y"}}}}};
    ValueMap stepwise;
    stepwise.emplace("a", ValueMap{{"x", ValueList{1, "y"}}});
    stepwise.emplace("b", 2);
    EXPECT_EQ(built, stepwise);
    EXPECT_EQ(Value(built)["a"]["x"], Value(ValueList{1, "y"}));
    stepwise["b"] = 3;
    EXPECT_NE(built, stepwise);
    EXPECT_TRUE(Value(built)["missing"].isNull());
}

} // namespace
