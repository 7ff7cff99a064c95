/*
 * Runs frames without a display; Present does no more than write a requested screenshot.
 */
#include "engine/backend/HeadlessBackend.h"

namespace engine {

bool HeadlessBackend::Init(const BackendOptions& options) {
  options_ = options;
  return true;
}

void HeadlessBackend::Present() { WriteRequestedScreenshot(); }

}  // namespace engine
