#pragma once
// A sprite library asset: sprites by (category, label), e.g. ("swList", "12") or ("body",
// "body_3"). SpriteLibrary components point at one; SpriteResolver swaps a renderer's sprite
// through it.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteLibraryAsset {
public:
    void Add(const std::string& category, const std::string& label, SpritePtr sprite) {
        entries_[{category, label}] = std::move(sprite);
    }
    /// The sprite, or null when the pair is unknown.
    SpritePtr Get(const std::string& category, const std::string& label) const {
        auto it = entries_.find({category, label});
        return it == entries_.end() ? nullptr : it->second;
    }
    std::vector<std::string> Labels(const std::string& category) const {
        std::vector<std::string> out;
        for (auto& [k, v] : entries_)
            if (k.first == category) out.push_back(k.second);
        return out;
    }
    size_t size() const { return entries_.size(); }

private:
    std::map<std::pair<std::string, std::string>, SpritePtr> entries_;
};

}  // namespace eng
