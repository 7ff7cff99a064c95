#pragma once
// The platform sign-in (QvPlatformLoginProp), started by the boot after the loading overlay.
//
// Neutral default: nobody is signed in.

namespace Quorvane {

class IPlatformLogin {
 public:
  virtual ~IPlatformLogin() = default;
  virtual void InitPlatformLogin() = 0;
};

}  // namespace Quorvane
