#pragma once
// The particle-system stand-in: the calls and timing effects rely on, without real particles on screen.
// Each cycle of `duration` seconds starts with a burst of `burstCount` particles that live
// `startLifetime` seconds; a looping system starts a new cycle at the end of each, a one-shot stops
// playing once its duration has passed. Time is scaled game time times simulationSpeed. Enabling the
// object plays it when playOnAwake is set; disabling stops and clears it. It draws nothing.

#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Component.h"

namespace engine {

class ParticleSystem final : public Component {
 public:
  // Authored.
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float simulationSpeed = 1;
  int sortingOrder = 0;
  float startLifetime = 1;
  int burstCount = 10;
  Color startColor = Color::White();

  void Bind(Fields& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // From the start of a cycle; nothing when already playing.
  void Play();
  // Stops emitting; the particles out already live out their lifetime.
  void Stop();
  // Removes the live particles; playing goes on.
  void Clear();

  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(ages_.size()); }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }

  // Advances by delta seconds of simulation time (Update passes the frame's).
  void Simulate(float delta);

 private:
  void Burst();

  std::vector<float> ages_;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace engine
