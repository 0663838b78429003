// What the screens work on, one object owned by the shell and handed to the current screen each frame.
// Each part belongs to the floor that defines its type; a screen passes on only the parts a call needs.
#pragma once

namespace noosle {

struct Session {
};

}  // namespace noosle
