/*
 * Checks skin and animation names against the authored lists and counts the seconds the current
 * animation has played. Authored names that fail are cleared in Awake, while a failed setter call
 * keeps the current name and returns false.
 */
#include "engine/anim/SkeletonFigure.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// An empty list accepts every name.
bool Listed(const std::vector<std::string>& names, std::string_view name) {
  return names.empty() || std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

void SkeletonFigure::Bind(Fields& f) {
  f("skins", skins)("animations", animations)("skin", skin_)("animation", animationName_)("loop", loop);
}

void SkeletonFigure::Awake() {
  const std::string where = gameObject() ? gameObject()->Path() : "?";
  if (!skin_.empty() && !Listed(skins, skin_)) {
    Log::Warning("SkeletonFigure on '{}': skin '{}' is not one of its skins", where, skin_);
    skin_.clear();
  }
  if (!animationName_.empty() && !Listed(animations, animationName_)) {
    Log::Warning("SkeletonFigure on '{}': animation '{}' is not one of its animations", where, animationName_);
    animationName_.clear();
  }
}

void SkeletonFigure::Update() {
  // The count stands still while no animation is named, and grows without wrapping whatever loop
  // says.
  if (!animationName_.empty()) animationTime_ += Time::deltaTime();
}

bool SkeletonFigure::SetSkin(std::string_view name) {
  // An empty name is refused here when skins are listed, although Awake accepts it as no choice.
  if (!Listed(skins, name)) {
    Log::Warning("SkeletonFigure on '{}': no skin '{}'; kept '{}'", gameObject() ? gameObject()->Path() : "?", name,
                 skin_);
    return false;
  }
  skin_ = std::string(name);
  return true;
}

void SkeletonFigure::SetToSetupPose() { animationTime_ = 0; }

bool SkeletonFigure::SetAnimationName(std::string_view name) {
  if (!Listed(animations, name)) {
    Log::Warning("SkeletonFigure on '{}': no animation '{}'; kept '{}'", gameObject() ? gameObject()->Path() : "?",
                 name, animationName_);
    return false;
  }
  animationName_ = std::string(name);
  // Setting the name that is already playing also restarts it.
  animationTime_ = 0;
  return true;
}

}  // namespace engine
