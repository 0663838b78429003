#include "platform/media_device.h"

namespace noosle {

namespace {
MediaDevice* installed = nullptr;  // outlives resetPlatformFloor: installed by the host (main or a test)
}  // namespace

void setMediaDevice(MediaDevice* device) { installed = device; }

MediaDevice* mediaDevice() { return installed; }

}  // namespace noosle
