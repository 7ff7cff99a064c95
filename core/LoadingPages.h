#pragma once
// The loading overlays that are pages of their own. They add nothing to Loading but their template; only
// LoadingBasic, the boot's overlay, is shown by any flow.

#include "core/Loading.h"
#include "core/UIAttributes.h"

namespace Quorvane {

class LoadingBasic final : public Loading {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Page/LoadingBasic"};
};

class LoadingNextStage final : public Loading {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Page/LoadingNextStage"};
};

class LoadingRenovate final : public Loading {
 public:
  static constexpr UIPathAttribute kUIPath{"UI/Page/LoadingRenovate"};
};

}  // namespace Quorvane
