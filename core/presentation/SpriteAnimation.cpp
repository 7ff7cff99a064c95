/*
 * Steps through the frames of a named clip and writes each sprite into a SpriteRenderer or an
 * Image. Init turns frame durations into running end times, Play selects a clip and resets the
 * clock, and Update compares that clock with the end times to turn a frame, wrap or change clip.
 * The current frame is held as a copy and the current clip as an index, so both survive a growing
 * frame list. Init must run before Play, because the copied frame carries its end time with it.
 */
#include "core/presentation/SpriteAnimation.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/QvUtility.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {

SpriteAnimation::SpriteAnimation() {
  OnMessage("Play", [this](const engine::MessageArg& arg) { Play(arg.stringValue); });
  OnMessage("ShowAni", [this](const engine::MessageArg&) { ShowAni(); });
}

void SpriteAnimation::Bind(engine::Fields& f) {
  f("UINotiPosition", UINotiPosition)("srenderer", srenderer)("uiImg", uiImg)("IsRandomPlayer", IsRandomPlayer)(
      "infos", infos)("OnAwakePlayAniName", OnAwakePlayAniName)("UIMode", UIMode)("UINativeSize", UINativeSize);
}

void SpriteAnimation::Awake() {
  managerAni = GetComponent<engine::Animator>();
  Init();
}

void SpriteAnimation::OnEnable() {
  Play(OnAwakePlayAniName);
  SetUIMode(UIMode);
  // Play clears isPlay when no frame has been taken yet. Setting it here lets Update run all the
  // same; without a current clip it just adds up time.
  isPlay = true;
}

// Frames of 0.1, 0.2 and 0.1 get the end times 0.1, 0.3 and 0.4, and the clip a total of 0.4. The
// sums start from 0 on each call, so it can run again after a list has changed.
void SpriteAnimation::Init() {
  for (AnimationInfo& clip : infos) {
    float total = 0;
    for (AniSpriteInfo& frame : clip.list) {
      total += frame.frameTime;
      frame.sectionTime = total;
    }
    clip.TotalPlayTime = total;
  }
}

// The first clip with the name wins. The pointer goes into infos and holds until that vector is
// resized.
SpriteAnimation::AnimationInfo* SpriteAnimation::FindClip(const std::string& aniName) {
  auto it = std::find_if(infos.begin(), infos.end(), [&](const AnimationInfo& c) { return c.aniName == aniName; });
  return it != infos.end() ? &*it : nullptr;
}

// The range check covers both -1, meaning no clip, and an index left over after infos has shrunk.
const SpriteAnimation::AnimationInfo* SpriteAnimation::curInfo() const {
  return curInfoIdx_ >= 0 && curInfoIdx_ < static_cast<int>(infos.size()) ? &infos[static_cast<size_t>(curInfoIdx_)]
                                                                          : nullptr;
}

engine::SpriteRenderer* SpriteAnimation::GetSpriteRenderer() const { return srenderer.Get(); }

std::string SpriteAnimation::CurAniName() const {
  const AnimationInfo* clip = curInfo();
  return clip != nullptr ? clip->aniName : std::string();
}

void SpriteAnimation::Play(const std::string& aniName) {
  if (AnimationInfo* clip = FindClip(aniName)) {
    curInfoIdx_ = static_cast<int>(clip - infos.data());
    // A clip without frames still becomes the current one, but the earlier frame stays in
    // curSpriteInfo.
    if (!clip->list.empty()) {
      curSpriteInfo = clip->list.front();
      DrawFirstFrame(curSpriteInfo->sprite);
    }
  } else if (!aniName.empty()) {
    engine::Log::Warning("SpriteAnimation on '{}': no clip is named '{}'; the shown frame stays", gameObject()->Path(),
                         aniName);
  }
  // These resets also run for an unknown or empty name: curInfoIdx_ is then unchanged, so the
  // earlier clip stays current with its clock back at 0.
  playListSpriteIdx = 0;
  deltaTime = 0;
  isPlay = curSpriteInfo.has_value();
}

void SpriteAnimation::DrawFirstFrame(const engine::Sprite* sprite) {
  if (!UIMode) {
    if (engine::SpriteRenderer* r = srenderer.Get()) r->sprite = sprite;
    return;
  }
  engine::Image* image = uiImg.Get();
  if (image == nullptr) return;
  image->sprite = sprite;
  // Any resize has to come before the size is read below, since the pivot is a fraction of it: a
  // sprite 64 wide gives 32 / 64 = 0.5 on an image 64 wide, but 32 / 128 = 0.25 on one 128 wide.
  if (UINativeSize) image->SetNativeSize();
  // Placeholder sprites carry their pivot at their centre; it goes onto the image's anchor.
  engine::RectTransform* rect = image->rectTransform();
  if (rect == nullptr) return;
  const engine::Vec2 size = rect->size();
  if (sprite != nullptr && size.x > 0 && size.y > 0) {
    rect->SetPivot({sprite->size.x * 0.5f / size.x, sprite->size.y * 0.5f / size.y});
  }
  rect->SetAnchoredPosition({0, 0});
}

void SpriteAnimation::DrawFrame(const engine::Sprite* sprite) {
  if (UIMode) {
    if (engine::Image* image = uiImg.Get()) image->sprite = sprite;
  } else if (engine::SpriteRenderer* r = srenderer.Get()) {
    r->sprite = sprite;
  }
  // Raised for frames drawn by Update, the first frame after a wrap included. The frame Play draws
  // goes through DrawFirstFrame and raises nothing.
  if (sprite != nullptr && OnChangeSprite) OnChangeSprite(sprite);
}

void SpriteAnimation::Update() {
  if (!isPlay) return;
  const float frame = engine::Time::deltaTime();
  const AnimationInfo* clip = curInfo();
  if (clip == nullptr) {
    deltaTime += frame;
    return;
  }
  if (deltaTime > clip->TotalPlayTime) {
    if (clip->loop) {
      // The number is drawn at each loop end, even with IsRandomPlayer off. Results 0 to 14 out of
      // 0 to 99 switch to the random clip.
      const int draw = RandomRange ? RandomRange(0, 100) : engine::Random::Range(0, 100);
      if (IsRandomPlayer && draw < kRandomIdlePercent) {
        Play(kRandomIdle);
        return;
      }
      if (!clip->list.empty()) {
        curSpriteInfo = clip->list.front();
        DrawFrame(curSpriteInfo->sprite);
      }
      // The overshoot is carried into the next round: a clip of 0.3 that ends at 0.32 goes on from
      // 0.02.
      deltaTime -= clip->TotalPlayTime;
      playListSpriteIdx = 0;
      return;
    }
    // With no next clip the clock stays past the end, so each later update returns here and the
    // frame remains.
    if (!clip->nextAniName.empty()) Play(clip->nextAniName);
    return;
  }
  // One frame is turned per update. If a long step brings the clock to 0.35 in a clip of five 0.1
  // frames, the next three updates pass the ends 0.1, 0.2 and 0.3 one by one.
  if (curSpriteInfo && deltaTime > curSpriteInfo->sectionTime) {
    const size_t next = static_cast<size_t>(playListSpriteIdx) + 1;
    if (next >= clip->list.size()) return;
    playListSpriteIdx = static_cast<int>(next);
    curSpriteInfo = clip->list[next];
    DrawFrame(curSpriteInfo->sprite);
  }
  deltaTime += frame;
}

// Appends to the clip's frames rather than replacing them, so a second call with the same sprites
// doubles them. An unknown name adds nothing and is not logged.
void SpriteAnimation::SetSprite(const std::string& aniName, const std::vector<const engine::Sprite*>& sprites) {
  if (AnimationInfo* clip = FindClip(aniName)) {
    for (const engine::Sprite* sprite : sprites) clip->list.push_back(AniSpriteInfo{0.1f, 0, sprite});
  }
  // New frames come in with end time 0, so the times are computed again: two frames of 0.1 and
  // three new ones make 0.5.
  Init();
}

void SpriteAnimation::SetUIMode(bool value, engine::Image* img) {
  UIMode = value;
  if (img != nullptr) uiImg = img;
  if (engine::Image* image = uiImg.Get()) QvUtility::SetActiveCheck(image->gameObject(), value);
}

// Plays nothing by itself: the name is used at the next OnEnable, while random switching ends at
// once.
void SpriteAnimation::SetForceAniName(const std::string& aniName) {
  OnAwakePlayAniName = aniName;
  IsRandomPlayer = false;
}

void SpriteAnimation::SetFever(bool value) {
  IsRandomPlayer = !value;
  OnAwakePlayAniName = value ? "Idle_2" : "Idle_1";
  // The name is stored as well as played, so the choice outlasts disabling and enabling the
  // object.
  Play(OnAwakePlayAniName);
}

void SpriteAnimation::StopFirstSprite(const std::string& aniName) {
  if (AnimationInfo* clip = FindClip(aniName); clip != nullptr && !clip->list.empty()) {
    curSpriteInfo = clip->list.front();
  }
  // With no current clip Update stops turning frames and CurAniName is empty until the next
  // successful Play.
  curInfoIdx_ = -1;
}

void SpriteAnimation::ShowAni() {
  if (engine::Animator* animator = managerAni.Get()) animator->Play("Show", 0, 0);
}

// Adds up the frame times itself instead of reading TotalPlayTime, so the result does not depend
// on Init having run.
float SpriteAnimation::GetAniPlayTime(const std::string& aniName) const {
  auto it = std::find_if(infos.begin(), infos.end(), [&](const AnimationInfo& c) { return c.aniName == aniName; });
  if (it == infos.end()) {
    engine::Log::Warning("SpriteAnimation on '{}': no clip is named '{}'; its length reads 0", gameObject()->Path(),
                         aniName);
    return 0;
  }
  float total = 0;
  for (const AniSpriteInfo& frame : it->list) total += frame.frameTime;
  return total;
}

}  // namespace Quorvane

namespace engine {

bool FieldCodec<Quorvane::SpriteAnimation::AniSpriteInfo>::Read(const nlohmann::json& j,
                                                                Quorvane::SpriteAnimation::AniSpriteInfo& v,
                                                                LoadContext& c, std::string& e) {
  return ReadRecord(j, c, e, [&v](Fields& f) { f("frameTime", v.frameTime)("sprite", v.sprite); });
}

// TotalPlayTime, like a frame's sectionTime, is not read from the data; Init computes both.
bool FieldCodec<Quorvane::SpriteAnimation::AnimationInfo>::Read(const nlohmann::json& j,
                                                                Quorvane::SpriteAnimation::AnimationInfo& v,
                                                                LoadContext& c, std::string& e) {
  return ReadRecord(j, c, e, [&v](Fields& f) {
    f("aniName", v.aniName)("nextAniName", v.nextAniName)("loop", v.loop)("atlasType", v.atlasType)("list", v.list);
  });
}

}  // namespace engine
