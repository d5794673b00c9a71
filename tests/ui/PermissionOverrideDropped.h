#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root's override of file permissions (CAP_DAC_OVERRIDE and
// CAP_DAC_READ_SEARCH) taken out of this thread's effective capabilities
// while it lives, so that a read-only folder refuses root as it refuses
// anyone else. They stay permitted and come back when it ends. Capabilities
// belong to the thread: what runs on another thread keeps them.
class PermissionOverrideDropped {
public:
    PermissionOverrideDropped()
    {
        if (syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        dropped_ = syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionOverrideDropped()
    {
        if (dropped_)
            syscall(SYS_capset, &header_, saved_);
    }
    PermissionOverrideDropped(const PermissionOverrideDropped&) = delete;
    PermissionOverrideDropped& operator=(const PermissionOverrideDropped&) = delete;

    // False when the system refused to change the capabilities.
    bool Dropped() const { return dropped_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};
