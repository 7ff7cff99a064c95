#pragma once
// The skeletal-figure stand-in: keeps the skin, the animation by name with its loop flag and the time
// played, which is all the game asks of a figure. The set-up pose is the animation's first frame. When
// the template lists the figure's skins or animations, names outside those lists are refused with a
// warning, the way a real skeleton would not find them. It draws nothing of its own.

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"

namespace engine {

class SkeletonFigure final : public Component {
 public:
  // Authored: what the figure has (empty: anything goes) and what it shows first.
  std::vector<std::string> skins;
  std::vector<std::string> animations;
  bool loop = true;

  void Bind(Fields& f) override;
  void Awake() override;
  void Update() override;

  bool SetSkin(std::string_view name);
  const std::string& skin() const { return skin_; }
  void SetToSetupPose();

  const std::string& AnimationName() const { return animationName_; }
  // Starts the named animation from its first frame.
  bool SetAnimationName(std::string_view name);
  // Seconds the current animation has played since it started or since the set-up pose.
  float animationTime() const { return animationTime_; }

 private:
  std::string skin_;
  std::string animationName_;
  float animationTime_ = 0;
};

}  // namespace engine
