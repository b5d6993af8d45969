#pragma once
// OrderedDictionary: a key-value map that keeps the order in which keys were first added, with
// hashed look-up. Replacing a value keeps the key's place. Keys are never removed: the save store
// only grows, and its snapshot pairs keys and values by position.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rb {

template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    // --- writes ---
    /// Adds a new key at the end; false (and no change) when the key is already present.
    bool Add(const K& key, V value) {
        auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (!inserted) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    /// Adds the key at the end, or replaces its value in place.
    void Set(const K& key, V value) {
        auto it = index_.find(key);
        if (it != index_.end())
            entries_[it->second].second = std::move(value);
        else
            Add(key, std::move(value));
    }
    /// Room for `n` entries without rehashing.
    void Reserve(size_t n) {
        entries_.reserve(n);
        index_.reserve(n);
    }

    // --- reads ---
    /// The value of `key`, or null when absent.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) != 0; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    /// Every pair, in the order the keys were first added.
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;  // key -> position in entries_
};

}  // namespace rb
