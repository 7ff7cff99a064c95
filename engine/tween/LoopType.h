#pragma once
// How a looping tween or sequence repeats: Restart jumps back to the start, Yoyo plays back and forth,
// Incremental carries on from where the last loop ended (an endless spin). Sequences treat Incremental
// as Restart.

namespace engine {

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

}  // namespace engine
