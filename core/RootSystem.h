#pragma once
// A service object of the game root (the classes named ...System). The root creates them in its fixed
// order, keeps them for the whole process and destroys them in reverse. Initialize is the system's call in
// the boot's service initialisation (its Create or Init); Update and UpdateOneSecond are its per-frame and
// one-second work, called by the root only for the systems whose design has them.

#include <string>
#include <string_view>

namespace Quorvane {

class RootSystem {
 public:
  explicit RootSystem(std::string name) : name_(std::move(name)) {}
  virtual ~RootSystem() = default;
  RootSystem(const RootSystem&) = delete;
  RootSystem& operator=(const RootSystem&) = delete;

  const std::string& Name() const { return name_; }

  virtual void Initialize() {}
  virtual void Update() {}
  virtual void UpdateOneSecond() {}

 private:
  std::string name_;
};

}  // namespace Quorvane
