#pragma once
// The device's language code ("ko", "pt-BR", "zh-TW"), which picks the first launch's language.
//
// Neutral default: "en".

#include <string>

namespace Quorvane {

class IDeviceLocale {
 public:
  virtual ~IDeviceLocale() = default;
  virtual std::string GetLocaleCode() = 0;
};

}  // namespace Quorvane
