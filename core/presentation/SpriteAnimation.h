#pragma once
// A frame animator with named clips of atlas sprites, drawn into a world sprite renderer or, in UI mode,
// into a UI image. Frames advance on scaled time, at most one frame per update however long the step, so
// a stall never skips frames. At the end of a looping clip the random idle switch may start "Idle_2"
// instead (15 in 100, while IsRandomPlayer); a clip that does not loop goes on to its nextAniName, or stays
// on its last frame. Enabling the object plays OnAwakePlayAniName.
//
// A clip name that matches no clip is logged and leaves the shown frame as it is; the played time starts
// again from 0.
//
// Bindable by templates as messages: Play (string: the clip), ShowAni.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigEnums.h"
#include "engine/objects/Component.h"
#include "engine/objects/Fields.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace engine {
class Animator;
class Image;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace Quorvane {

class SpriteAnimation final : public engine::Component {
 public:
  struct AniSpriteInfo {
    float frameTime = 0.1f;
    float sectionTime = 0;  // computed: the clip time at which this frame ends
    const engine::Sprite* sprite = nullptr;
  };
  struct AnimationInfo {
    std::string aniName = "idle";
    std::string nextAniName;  // played when a clip that does not loop ends
    bool loop = true;
    ConfigEnums::AtlasType atlasType = ConfigEnums::AtlasType::Common;  // not used
    std::vector<AniSpriteInfo> list;
    float TotalPlayTime = 0;  // computed
  };

  static constexpr const char* kRandomIdle = "Idle_2";
  static constexpr int kRandomIdlePercent = 15;

  // Authored.
  engine::Ref<engine::Transform> UINotiPosition;  // not used by the animation
  engine::Ref<engine::SpriteRenderer> srenderer;
  engine::Ref<engine::Image> uiImg;
  bool IsRandomPlayer = true;
  std::vector<AnimationInfo> infos;
  std::string OnAwakePlayAniName;
  bool UIMode = false;
  bool UINativeSize = true;

  int playListSpriteIdx = 0;
  float deltaTime = 0;
  float limitTime = 0;  // not used
  std::optional<AniSpriteInfo> curSpriteInfo;
  bool isPlay = false;
  engine::Ref<engine::Animator> managerAni;
  std::function<void(const engine::Sprite*)> OnChangeSprite;
  // The draw of the random idle switch: an integer in [min, max). The shared random source unless set.
  std::function<int(int min, int max)> RandomRange;

  SpriteAnimation();

  void Bind(engine::Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void Play(const std::string& aniName);
  void Init();
  void SetSprite(const std::string& aniName, const std::vector<const engine::Sprite*>& sprites);
  void SetUIMode(bool value, engine::Image* img = nullptr);
  void SetForceAniName(const std::string& aniName);
  void SetFever(bool value);
  void StopFirstSprite(const std::string& aniName);
  void ShowAni();
  // The named clip's length; 0, with a log line, for a name no clip has.
  float GetAniPlayTime(const std::string& aniName) const;
  engine::SpriteRenderer* GetSpriteRenderer() const;
  std::string GetFirstAniName() const { return infos.empty() ? std::string() : infos.front().aniName; }
  std::string CurAniName() const;
  const AnimationInfo* curInfo() const;

 private:
  AnimationInfo* FindClip(const std::string& aniName);
  // Draws the frame while playing (not at a clip's start): into the image in UI mode, else the renderer.
  void DrawFrame(const engine::Sprite* sprite);
  // A clip's first frame: in UI mode also sized and centred on the image.
  void DrawFirstFrame(const engine::Sprite* sprite);

  int curInfoIdx_ = -1;  // into infos; an index, since SetSprite may grow the lists
};

}  // namespace Quorvane

namespace engine {
// {"frameTime": 0.1, "sprite": "Atlas_UI_Common/icon"}
template <>
struct FieldCodec<Quorvane::SpriteAnimation::AniSpriteInfo> {
  static bool Read(const nlohmann::json& j, Quorvane::SpriteAnimation::AniSpriteInfo& v, LoadContext& c,
                   std::string& e);
};
// {"aniName": "idle", "nextAniName": "", "loop": true, "atlasType": 0, "list": [frames]}
template <>
struct FieldCodec<Quorvane::SpriteAnimation::AnimationInfo> {
  static bool Read(const nlohmann::json& j, Quorvane::SpriteAnimation::AnimationInfo& v, LoadContext& c,
                   std::string& e);
};
}  // namespace engine
