#include "engine/log/Log.h"

int main() {
  engine::Log::Info("dunecrawl start");
  return 0;
}
