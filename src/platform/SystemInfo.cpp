/*
 * Describes the Linux edition, with one name for every language.
 */
#include "platform/SystemInfo.h"

namespace brix {

AppDescriptor linuxEdition()
{
    return {.id = "cn.fernwick.brixlinux", .versionNumber = BRIX_VERSION, .names = {{.text = "Brix"}}};
}

} // namespace brix
