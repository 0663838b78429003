#include "files/failure_reason.h"

#include <cerrno>

#include "platform/player_texts.h"

namespace noosle {

namespace {

struct Reason {
    int error;
    Text text;
};

// The reasons a player's files meet: rights, a missing or misplaced path, a full or read-only disk, a broken
// medium, and the limits of the system.
constexpr Reason reasons[] = {
    {EACCES, Text::reasonPermissionDenied}, {EPERM, Text::reasonPermissionDenied},
    {ENOENT, Text::reasonNoSuchFile},       {ENOTDIR, Text::reasonNotAFolder},
    {EISDIR, Text::reasonIsAFolder},        {ENOSPC, Text::reasonNoSpace},
    {EDQUOT, Text::reasonQuotaExceeded},    {EROFS, Text::reasonReadOnly},
    {EFBIG, Text::reasonTooLarge},          {EOVERFLOW, Text::reasonTooLarge},
    {ENAMETOOLONG, Text::reasonNameTooLong}, {ELOOP, Text::reasonLinkLoop},
    {EIO, Text::reasonInputOutput},         {EBUSY, Text::reasonBusy},
    {ETXTBSY, Text::reasonBusy},            {EMFILE, Text::reasonTooManyOpenFiles},
    {ENFILE, Text::reasonTooManyOpenFiles}, {ENOMEM, Text::reasonNoMemory},
    {EEXIST, Text::reasonNameTaken},
};

}  // namespace

std::string failureReason(int error) {
    for (const Reason& reason : reasons) {
        if (reason.error == error) {
            return std::string(utf8Text(reason.text));
        }
    }
    return filled(utf8Text(Text::reasonOther), {std::to_string(error)});
}

}  // namespace noosle
