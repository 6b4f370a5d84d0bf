// SPDX-License-Identifier: MIT
// PValueCache: objects made from values and kept by those values, each made
// once; a cache with a bound forgets everything when it is full and starts
// afresh. AppendToKey: a value's bytes appended to a key of such a cache.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>

namespace plat {

template <class Key, class Value, class Map = std::map<Key, Value>>
class PValueCache {
public:
    PValueCache() = default;
    // `limit`: the most objects kept at once; 0 keeps every one.
    explicit PValueCache(size_t limit) : limit_(limit) {}

    // The object kept for `key`, or none.
    const Value* Find(const Key& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second;
    }
    // Keeps `value` for `key` (in place of one kept for it before) and
    // answers the kept object.
    const Value& Keep(const Key& key, Value value) {
        if (limit_ && map_.size() >= limit_ && map_.find(key) == map_.end()) map_.clear();
        return map_.insert_or_assign(key, std::move(value)).first->second;
    }
    // The object kept for `key`, else the one `make` answers, kept unless
    // it is none (a null pointer), so that none is asked for again.
    template <class Make>
    Value Get(const Key& key, Make make) {
        if (const Value* kept = Find(key)) return *kept;
        Value made = make();
        if (made) Keep(key, made);
        return made;
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& [key, value] : map_) visit(value);
    }
    void Clear() { map_.clear(); }

private:
    size_t limit_ = 0;
    Map map_;
};

// Appends a value's bytes to a key.
template <class T>
void AppendToKey(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}
inline void AppendToKey(std::string& key, const std::string& text) {
    AppendToKey(key, text.size());
    key += text;
}

}  // namespace plat
