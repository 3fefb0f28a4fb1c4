/*
 * Clears two bits of the thread's effective capability set, and later sets them again, through the
 * raw capget and capset calls.
 */
#include "common/PermissionBits.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace {

constexpr std::uint32_t kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

struct Capabilities {
    // Pid 0 means the calling thread, so other threads keep their capabilities.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

bool Get(Capabilities& caps)
{
    return ::syscall(SYS_capget, &caps.header, caps.data) == 0;
}

bool Set(Capabilities& caps)
{
    return ::syscall(SYS_capset, &caps.header, caps.data) == 0;
}

} // namespace

PermissionBits::PermissionBits()
{
    Capabilities caps;
    if (!Get(caps) || (caps.data[0].effective & kOverrides) == 0)
        return;
    // The permitted set stays untouched; without these bits in it the kernel would refuse to raise
    // them again in the destructor.
    caps.data[0].effective &= ~kOverrides;
    m_dropped = Set(caps);
}

PermissionBits::~PermissionBits()
{
    Capabilities caps;
    if (!m_dropped || !Get(caps))
        return;
    caps.data[0].effective |= caps.data[0].permitted & kOverrides;
    Set(caps);
}

bool PermissionBits::Holds()
{
    Capabilities caps;
    return Get(caps) && (caps.data[0].effective & kOverrides) == 0;
}
