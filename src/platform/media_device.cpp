#include "platform/media_device.h"

namespace noosle {

namespace {
MediaDevice* installed = nullptr;
}  // namespace

void setMediaDevice(MediaDevice* device) { installed = device; }

MediaDevice* mediaDevice() { return installed; }

}  // namespace noosle
