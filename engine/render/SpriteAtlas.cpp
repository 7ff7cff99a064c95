/*
 * Builds an atlas from parsed JSON in two steps: the defaults block first, then the sprite list,
 * where each entry starts from a copy of those defaults. ReadCommon passes a key that both may
 * hold to its reader, which stores the value or sets an error text. Parse puts the file and sprite
 * in front of that text and goes on, so a bad entry costs only itself.
 */
#include "engine/render/SpriteAtlas.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The values every sprite of a file starts from.
struct SpriteDefaults {
  // With no defaults block, an entry that gives only a name becomes a white 64 by 64 rectangle,
  // 0.64 world units wide at 100 pixels per unit.
  Vec2 size{64, 64};
  SpriteShape shape = SpriteShape::Rect;
  Color color = Color::White();
  float pixelsPerUnit = 100;
};

bool ReadSize(const nlohmann::json& j, Vec2& out, std::string& error) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) {
    error = "size must be [width, height]";
    return false;
  }
  const float w = j[0].get<float>(), h = j[1].get<float>();
  // Written as a negated test so that NaN fails too, since every comparison with it is false;
  // infinity passes that test and is caught by isfinite.
  if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h)) {
    error = "size must be positive";
    return false;
  }
  out = {w, h};
  return true;
}

bool ReadShape(const nlohmann::json& j, SpriteShape& out, std::string& error) {
  // The type is checked first because get<std::string> throws on any other JSON type.
  if (!j.is_string() || !ParseSpriteShape(j.get<std::string>(), out)) {
    error = "shape must be one of rect, rounded, circle, triangle, diamond";
    return false;
  }
  return true;
}

bool ReadColor(const nlohmann::json& j, Color& out, std::string& error) {
  if (!j.is_string() || !Color::FromHex(j.get<std::string>().c_str(), out)) {
    error = "color must be \"#RRGGBB\" or \"#RRGGBBAA\"";
    return false;
  }
  return true;
}

bool ReadPixelsPerUnit(const nlohmann::json& j, float& out, std::string& error) {
  if (!j.is_number() || !(j.get<float>() > 0) || !std::isfinite(j.get<float>())) {
    error = "pixelsPerUnit must be a positive number";
    return false;
  }
  out = j.get<float>();
  return true;
}

// Reads the keys shared by the defaults block and a sprite entry. False on the first bad value.
bool ReadCommon(const std::string& k, const nlohmann::json& value, SpriteDefaults& into, std::string& error,
                bool& known) {
  // Keeps two outcomes apart: an unknown key returns true with known false, so the caller reports
  // it and goes on; false means a known key with a bad value.
  known = true;
  if (k == "size") return ReadSize(value, into.size, error);
  if (k == "shape") return ReadShape(value, into.shape, error);
  if (k == "color") return ReadColor(value, into.color, error);
  if (k == "pixelsPerUnit") return ReadPixelsPerUnit(value, into.pixelsPerUnit, error);
  known = false;
  return true;
}

}  // namespace

// The match is exact, so "Rect" fails. On failure out keeps its old value.
bool ParseSpriteShape(const std::string& text, SpriteShape& out) {
  if (text == "rect")
    out = SpriteShape::Rect;
  else if (text == "rounded")
    out = SpriteShape::RoundedRect;
  else if (text == "circle")
    out = SpriteShape::Circle;
  else if (text == "triangle")
    out = SpriteShape::Triangle;
  else if (text == "diamond")
    out = SpriteShape::Diamond;
  else
    return false;
  return true;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(const std::string& name, const nlohmann::json& json,
                                                const std::string& file, std::vector<std::string>& errors) {
  if (!json.is_object()) {
    errors.push_back(fmt::format("{}: an atlas must be a JSON object", file));
    return nullptr;
  }
  SpriteDefaults defaults;
  // The sprite list waits until this loop is done, so the defaults reach every sprite wherever
  // their block stands in the file.
  for (const auto& [key, value] : json.items()) {
    if (key == "sprites") continue;
    if (key != "defaults") {
      errors.push_back(fmt::format("{}: unknown key '{}' ignored", file, key));
      continue;
    }
    if (!value.is_object()) {
      errors.push_back(fmt::format("{}: defaults must be an object; built-in defaults used", file));
      continue;
    }
    for (const auto& [dk, dv] : value.items()) {
      std::string error;
      bool known = false;
      // A bad value does not end the block: with size [0, 64] and shape "circle", the size is
      // reported and stays 64 by 64, and the circle is still taken.
      if (!ReadCommon(dk, dv, defaults, error, known)) {
        errors.push_back(fmt::format("{}: defaults: {}; built-in value kept", file, error));
      } else if (!known) {
        errors.push_back(fmt::format("{}: defaults: unknown key '{}' ignored", file, dk));
      }
    }
  }
  auto list = json.find("sprites");
  if (list == json.end() || !list->is_array()) {
    errors.push_back(fmt::format("{}: an atlas needs a \"sprites\" list", file));
    return nullptr;
  }

  auto atlas = std::make_unique<SpriteAtlas>();
  atlas->name_ = name;
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& entry = (*list)[i];
    // Until the name has been read, messages identify the entry by its index, counted from 0.
    const std::string where = fmt::format("{}: sprite {}", file, i);
    if (!entry.is_object()) {
      errors.push_back(where + ": not an object; skipped");
      continue;
    }
    auto nameIt = entry.find("name");
    if (nameIt == entry.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
      errors.push_back(where + ": needs a non-empty \"name\"; skipped");
      continue;
    }
    const std::string spriteName = nameIt->get<std::string>();
    const std::string named = fmt::format("{}: sprite '{}'", file, spriteName);
    // The slash parts atlas from sprite in the texts that SpriteAtlases::Resolve splits.
    if (spriteName.find('/') != std::string::npos) {
      errors.push_back(named + ": a sprite name may not hold '/'; skipped");
      continue;
    }
    // Only stored sprites count here: if the first entry of a name was skipped as bad, a later
    // good one is still taken.
    if (atlas->sprites_.count(spriteName) > 0) {
      errors.push_back(named + ": defined twice; the later one skipped");
      continue;
    }
    // A fresh copy for each entry, so what one sprite overrides does not carry over to the next.
    SpriteDefaults values = defaults;
    std::string label;
    bool bad = false;
    for (const auto& [key, value] : entry.items()) {
      if (key == "name") continue;
      std::string error;
      if (key == "label") {
        if (!value.is_string()) {
          errors.push_back(named + ": label must be a text; skipped");
          bad = true;
          break;
        }
        label = value.get<std::string>();
        continue;
      }
      bool known = false;
      if (!ReadCommon(key, value, values, error, known)) {
        errors.push_back(named + ": " + error + "; skipped");
        // The break leaves only the loop over keys; this flag makes the outer loop drop the entry.
        bad = true;
        break;
      }
      if (!known) errors.push_back(fmt::format("{}: unknown key '{}' ignored", named, key));
    }
    if (bad) continue;
    auto sprite = std::make_unique<Sprite>();
    sprite->name = spriteName;
    sprite->atlas = name;
    sprite->size = values.size;
    sprite->shape = values.shape;
    sprite->color = values.color;
    sprite->label = std::move(label);
    sprite->pixelsPerUnit = values.pixelsPerUnit;
    // Both containers are filled together, after all checks, so spriteNames() and spriteCount()
    // agree.
    atlas->order_.push_back(spriteName);
    atlas->sprites_.emplace(spriteName, std::move(sprite));
  }
  return atlas;
}

const Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const {
  auto it = sprites_.find(spriteName);
  return it == sprites_.end() ? nullptr : it->second.get();
}

}  // namespace engine
