/*
 * Tracks particles only as ages: a burst appends zeros to a list, and each simulation step adds
 * its time to every age and drops those that reach the lifetime. A separate cycle clock decides
 * when to burst again or stop playing.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/objects/Fields.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
constexpr float kShortestCycle = 0.01f;  // a zero duration would restart the cycle endlessly
constexpr int kMostParticles = 1000;
}  // namespace

void ParticleSystem::Bind(Fields& f) {
  f("duration", duration)("loop", loop)("playOnAwake", playOnAwake)("simulationSpeed", simulationSpeed)(
      "sortingOrder", sortingOrder)("startLifetime", startLifetime)("burstCount", burstCount)("startColor", startColor);
}

void ParticleSystem::Awake() {
  const std::string where = gameObject() ? gameObject()->Path() : "?";
  // Written as a negated comparison so that NaN is replaced too.
  if (!(duration >= kShortestCycle)) {
    Log::Warning("ParticleSystem on '{}': duration {} is too short; {} s is used", where, duration, kShortestCycle);
    duration = kShortestCycle;
  }
  if (burstCount < 0 || burstCount > kMostParticles) {
    Log::Warning("ParticleSystem on '{}': burstCount {} is outside 0..{}; clamped", where, burstCount, kMostParticles);
    burstCount = std::clamp(burstCount, 0, kMostParticles);
  }
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  playing_ = false;
  Clear();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime() * simulationSpeed); }

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  time_ = 0;
  Burst();
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { ages_.clear(); }

void ParticleSystem::Burst() {
  // Particles still alive from earlier bursts count against the cap: with 995 out and a burstCount
  // of 10, only 5 are added.
  const int room = kMostParticles - particleCount();
  ages_.insert(ages_.end(), static_cast<size_t>(std::clamp(burstCount, 0, std::max(room, 0))), 0.0f);
}

void ParticleSystem::Simulate(float delta) {
  if (!(delta > 0)) return;
  // Ageing comes before the playing check, so particles still die after Stop, and before the
  // burst, so new ones start at exactly 0.
  for (float& age : ages_) age += delta;
  std::erase_if(ages_, [this](float age) { return age >= startLifetime; });
  if (!playing_) return;
  time_ += delta;
  const double cycle = std::max(duration, kShortestCycle);
  if (time_ < cycle) return;
  if (!loop) {
    time_ = cycle;
    playing_ = false;
    return;
  }
  // The remainder carries over, so cycles don't drift: with a duration of 5, a clock at 5.2
  // continues from 0.2.
  time_ = std::fmod(time_, cycle);
  Burst();  // one burst even if a long step passed several cycles
}

}  // namespace engine
