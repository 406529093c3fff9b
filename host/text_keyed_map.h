#pragma once

// The map behind ValueMap: text keys in byte order, kept in one sorted
// array. A reply can hold tens of thousands of small maps (every node of
// the disk analysis is one), and an array costs one allocation per map
// where a tree of nodes costs one per key, each several times the key's own
// size.
//
// Contract: the interface and the order of std::map<std::string, T,
// std::less<>>, keys looked up as string_view, with two differences:
// inserting or erasing moves entries, so iterators and references into a
// map do not survive a change to it; and an insert in the middle costs the
// map's size, so a large map is best built in key order (appends are cheap).

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace orvane::host {

template <typename T> class TextKeyedMap {
  public:
    using key_type = std::string;
    using mapped_type = T;
    using value_type = std::pair<std::string, T>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using key_compare = std::less<>;
    using reference = value_type&;
    using const_reference = const value_type&;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    TextKeyedMap() = default;
    TextKeyedMap(std::initializer_list<value_type> entries)
        : TextKeyedMap(entries.begin(), entries.end()) {}
    template <typename Iterator> TextKeyedMap(Iterator first, Iterator last) {
        insert(first, last);
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const_iterator cbegin() const { return m_entries.cbegin(); }
    const_iterator cend() const { return m_entries.cend(); }
    reverse_iterator rbegin() { return m_entries.rbegin(); }
    reverse_iterator rend() { return m_entries.rend(); }
    const_reverse_iterator rbegin() const { return m_entries.rbegin(); }
    const_reverse_iterator rend() const { return m_entries.rend(); }

    bool empty() const { return m_entries.empty(); }
    size_type size() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }
    // Room for `count` keys in all, for a map whose size is known.
    void reserve(size_type count) { m_entries.reserve(count); }
    void swap(TextKeyedMap& other) noexcept { m_entries.swap(other.m_entries); }

    iterator lower_bound(std::string_view key) {
        return begin() + (std::as_const(*this).lower_bound(key) - cbegin());
    }
    const_iterator lower_bound(std::string_view key) const {
        // Maps are mostly built in key order: a new key usually goes last.
        if (m_entries.empty() || std::string_view(m_entries.back().first) < key) return end();
        return std::lower_bound(begin(), end(), key,
                                [](const value_type& entry, std::string_view k) {
                                    return std::string_view(entry.first) < k;
                                });
    }
    iterator upper_bound(std::string_view key) {
        const iterator place = lower_bound(key);
        return place != end() && place->first == key ? place + 1 : place;
    }
    const_iterator upper_bound(std::string_view key) const {
        const const_iterator place = lower_bound(key);
        return place != end() && place->first == key ? place + 1 : place;
    }
    iterator find(std::string_view key) {
        const iterator place = lower_bound(key);
        return place != end() && place->first == key ? place : end();
    }
    const_iterator find(std::string_view key) const {
        const const_iterator place = lower_bound(key);
        return place != end() && place->first == key ? place : end();
    }
    size_type count(std::string_view key) const { return contains(key) ? 1 : 0; }
    bool contains(std::string_view key) const { return find(key) != end(); }

    T& at(std::string_view key) {
        const iterator found = find(key);
        if (found == end()) throw std::out_of_range("TextKeyedMap::at");
        return found->second;
    }
    const T& at(std::string_view key) const {
        const const_iterator found = find(key);
        if (found == end()) throw std::out_of_range("TextKeyedMap::at");
        return found->second;
    }
    T& operator[](std::string_view key) { return try_emplace(key).first->second; }

    template <typename... Args>
    std::pair<iterator, bool> try_emplace(std::string_view key, Args&&... args) {
        const iterator place = lower_bound(key);
        if (place != end() && place->first == key) return {place, false};
        return {m_entries.emplace(place, std::piecewise_construct, std::forward_as_tuple(key),
                                  std::forward_as_tuple(std::forward<Args>(args)...)),
                true};
    }
    template <typename... Args> std::pair<iterator, bool> emplace(Args&&... args) {
        return insertEntry(value_type(std::forward<Args>(args)...));
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return insertEntry(entry); }
    std::pair<iterator, bool> insert(value_type&& entry) { return insertEntry(std::move(entry)); }
    template <typename Pair> std::pair<iterator, bool> insert(Pair&& entry) {
        return insertEntry(value_type(std::forward<Pair>(entry)));
    }
    template <typename Iterator> void insert(Iterator first, Iterator last) {
        for (; first != last; ++first)
            insertEntry(value_type(*first));
    }
    void insert(std::initializer_list<value_type> entries) {
        insert(entries.begin(), entries.end());
    }
    template <typename M>
    std::pair<iterator, bool> insert_or_assign(std::string_view key, M&& value) {
        auto placed = try_emplace(key, std::forward<M>(value));
        if (!placed.second) placed.first->second = std::forward<M>(value);
        return placed;
    }

    iterator erase(const_iterator entry) { return m_entries.erase(entry); }
    iterator erase(iterator entry) { return m_entries.erase(entry); }
    iterator erase(const_iterator first, const_iterator last) {
        return m_entries.erase(first, last);
    }
    size_type erase(std::string_view key) {
        const iterator found = find(key);
        if (found == end()) return 0;
        m_entries.erase(found);
        return 1;
    }

    friend bool operator==(const TextKeyedMap& left, const TextKeyedMap& right) {
        return left.m_entries == right.m_entries;
    }

  private:
    template <typename Entry> std::pair<iterator, bool> insertEntry(Entry&& entry) {
        const iterator place = lower_bound(entry.first);
        if (place != end() && place->first == entry.first) return {place, false};
        return {m_entries.insert(place, std::forward<Entry>(entry)), true};
    }

    std::vector<value_type> m_entries;
};

} // namespace orvane::host
