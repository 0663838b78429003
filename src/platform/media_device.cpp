#include "platform/media_device.h"

namespace noosle {

namespace {
MediaDevice* installed = nullptr;  // outlives resetProgram: installed by the host (main or a test)
}  // namespace

void setMediaDevice(MediaDevice* device) { installed = device; }

MediaDevice* mediaDevice() { return installed; }

}  // namespace noosle
