// Writes the game's placeholder sounds: short 16-bit mono WAVs (button click, pick-ups, hits, jingles) and
// two music loops, synthesised from sine, square and triangle tones and noise. The output is the same on
// every run (the noise comes from a fixed-seed generator), so the files in assets/sounds/ can be checked in
// and regenerated at will:  dunecrawl_make_sounds assets/sounds

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 11025;  // enough for placeholder beeps, and keeps the files small
constexpr double kTau = 2 * std::numbers::pi;

using Samples = std::vector<double>;

Samples Silence(double seconds) { return Samples(static_cast<size_t>(std::lround(seconds * kRate)), 0.0); }

double Sine(double phase) { return std::sin(kTau * phase); }
double Square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0 : -1.0; }
double Triangle(double phase) {
  const double p = phase - std::floor(phase);
  return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
}

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Fixed-seed noise, so every run writes the same bytes.
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53) * 2 - 1;
  }

 private:
  uint64_t state_ = 0x5EED5EEDull;
};

// Adds a tone to out from start for length seconds. The frequency may glide from hz to hzEnd; the envelope
// has a short attack and an exponential decay, and always ends at zero so notes never click.
void AddTone(Samples& out, double start, double length, double hz, double hzEnd, double gain,
             const std::function<double(double)>& wave, double decay = 6.0, double attack = 0.005) {
  const size_t first = static_cast<size_t>(std::lround(start * kRate));
  const size_t count = static_cast<size_t>(std::lround(length * kRate));
  double phase = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double u = t / length;
    const double f = hz + (hzEnd - hz) * u;
    const double env = std::min(1.0, t / attack) * std::exp(-decay * u) * (1 - u);
    out[first + i] += gain * env * wave(phase);
    phase += f / kRate;
  }
}

// Adds noise through a one-pole low-pass (smaller cutoff: darker), with a decaying envelope.
void AddNoise(Samples& out, double start, double length, double gain, double cutoffHz, double decay, Noise& noise) {
  const size_t first = static_cast<size_t>(std::lround(start * kRate));
  const size_t count = static_cast<size_t>(std::lround(length * kRate));
  const double a = 1 - std::exp(-kTau * cutoffHz / kRate);
  double y = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(count);
    y += a * (noise.Next() - y);
    out[first + i] += gain * std::exp(-decay * u) * (1 - u) * y;
  }
}

bool WriteWav(const std::filesystem::path& path, const Samples& samples, double peak) {
  double max = 1e-9;
  for (double s : samples) max = std::max(max, std::fabs(s));
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i] / max * peak, -1.0, 1.0) * 32767));
  }
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) {
    for (int b = 0; b < 4; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    for (int b = 0; b < 2; ++b) out.put(static_cast<char>((v >> (8 * b)) & 0xFF));
  };
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
  return static_cast<bool>(out);
}

// ---- the sounds ----

Samples Btn() {
  Samples s = Silence(0.06);
  Noise noise;
  AddTone(s, 0, 0.06, 1800, 1400, 1.0, Sine, 8, 0.001);
  AddNoise(s, 0, 0.015, 0.5, 4000, 4, noise);
  return s;
}

Samples Get() {
  Samples s = Silence(0.2);
  AddTone(s, 0, 0.08, NoteHz(81), NoteHz(81), 0.8, Triangle, 2);
  AddTone(s, 0.07, 0.13, NoteHz(88), NoteHz(88), 0.8, Triangle, 4);
  return s;
}

Samples Coin() {
  Samples s = Silence(0.28);
  AddTone(s, 0, 0.06, NoteHz(83), NoteHz(83), 0.5, Square, 1);
  AddTone(s, 0.06, 0.22, NoteHz(88), NoteHz(88), 0.5, Square, 5);
  return s;
}

Samples Hit() {
  Samples s = Silence(0.14);
  Noise noise;
  AddNoise(s, 0, 0.1, 0.9, 2500, 5, noise);
  AddTone(s, 0, 0.14, 220, 70, 1.0, Sine, 5, 0.001);
  return s;
}

Samples Explosion() {
  Samples s = Silence(0.5);
  Noise noise;
  AddNoise(s, 0, 0.5, 1.0, 900, 4, noise);
  AddNoise(s, 0, 0.12, 0.6, 3500, 6, noise);
  AddTone(s, 0, 0.45, 90, 35, 0.9, Sine, 4, 0.002);
  return s;
}

Samples LevelUp() {
  Samples s = Silence(0.42);
  const int notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const double length = i == 3 ? 0.18 : 0.09;
    AddTone(s, i * 0.08, length, NoteHz(notes[i]), NoteHz(notes[i]), 0.6, Square, 3);
    AddTone(s, i * 0.08, length, NoteHz(notes[i] + 12), NoteHz(notes[i] + 12), 0.2, Sine, 3);
  }
  return s;
}

Samples Merge() {
  Samples s = Silence(0.26);
  AddTone(s, 0, 0.2, 400, 1200, 0.7, Triangle, 1.5);
  AddTone(s, 0.12, 0.14, NoteHz(91), NoteHz(91), 0.35, Sine, 5);
  return s;
}

Samples Fail() {
  Samples s = Silence(0.52);
  const int notes[] = {67, 63, 60};
  for (int i = 0; i < 3; ++i) {
    const double length = i == 2 ? 0.24 : 0.15;
    AddTone(s, i * 0.14, length, NoteHz(notes[i]), NoteHz(notes[i]) * (i == 2 ? 0.97 : 1.0), 0.8, Triangle, 2);
  }
  return s;
}

Samples Clear() {
  Samples s = Silence(0.62);
  const int notes[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) AddTone(s, i * 0.08, 0.09, NoteHz(notes[i]), NoteHz(notes[i]), 0.6, Square, 2);
  for (int n : {72, 76, 79, 84}) AddTone(s, 0.24, 0.38, NoteHz(n), NoteHz(n), 0.3, Triangle, 2.5);
  return s;
}

// Eight beats at 160 bpm (3 s). Every note fits inside its own beat, so the end meets the start cleanly.
constexpr double kBeat = 0.375;

Samples BgmLobby() {
  Samples s = Silence(8 * kBeat);
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};  // C Am F G
  const int melody[8] = {76, 79, 72, 76, 77, 72, 74, 79};
  for (int c = 0; c < 4; ++c) {
    for (int n : chords[c]) AddTone(s, c * 2 * kBeat, 2 * kBeat, NoteHz(n), NoteHz(n), 0.25, Triangle, 1.5, 0.08);
    AddTone(s, c * 2 * kBeat, kBeat, NoteHz(chords[c][0] - 12), NoteHz(chords[c][0] - 12), 0.4, Sine, 2);
  }
  for (int b = 0; b < 8; ++b) AddTone(s, b * kBeat, kBeat, NoteHz(melody[b]), NoteHz(melody[b]), 0.3, Sine, 4);
  return s;
}

Samples BgmBattle() {
  Samples s = Silence(8 * kBeat);
  Noise noise;
  const int bass[8] = {45, 45, 45, 45, 41, 41, 43, 43};  // A A A A F F G G, in eighths
  const int lead[8] = {69, 72, 76, 74, 72, 69, 71, 74};
  for (int b = 0; b < 8; ++b) {
    const double t = b * kBeat;
    AddTone(s, t, 0.18, 120, 45, 0.9, Sine, 4, 0.001);       // kick
    AddNoise(s, t + kBeat / 2, 0.06, 0.25, 6000, 5, noise);  // off-beat hat
    for (int e = 0; e < 2; ++e) {
      AddTone(s, t + e * kBeat / 2, kBeat / 2, NoteHz(bass[b]), NoteHz(bass[b]), 0.35, Square, 3);
    }
    AddTone(s, t, kBeat, NoteHz(lead[b]), NoteHz(lead[b]), 0.25, Triangle, 2.5);
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path dir = argc > 1 ? argv[1] : "assets/sounds";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  struct Sound {
    const char* name;
    Samples (*make)();
    double peak;
  };
  const Sound sounds[] = {
      {"btn", Btn, 0.7},
      {"get", Get, 0.8},
      {"coin", Coin, 0.7},
      {"hit", Hit, 0.85},
      {"explosion", Explosion, 0.9},
      {"levelup", LevelUp, 0.75},
      {"merge", Merge, 0.75},
      {"fail", Fail, 0.8},
      {"clear", Clear, 0.8},
      {"bgm_lobby", BgmLobby, 0.5},
      {"bgm_battle", BgmBattle, 0.5},
  };
  int failures = 0;
  for (const Sound& sound : sounds) {
    const std::filesystem::path path = dir / (std::string(sound.name) + ".wav");
    if (!WriteWav(path, sound.make(), sound.peak)) {
      std::fprintf(stderr, "make_sounds: could not write %s\n", path.string().c_str());
      ++failures;
      continue;
    }
    std::printf("%s (%ju bytes)\n", path.string().c_str(),
                static_cast<uintmax_t>(std::filesystem::file_size(path, ec)));
  }
  return failures == 0 ? 0 : 1;
}
