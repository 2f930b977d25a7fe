// While installed on the session's command processor, the host shows this interceptor every command
// before it runs; it answers 2 (skip) for the missing-link command (class 0x20610) and 0 for every
// other. The document responder installs it on one document signal and removes it on the next.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InMissingLinkInterceptor : public CPMUnknown<ICommandInterceptor> {
public:
    explicit InMissingLinkInterceptor(IPMUnknown *boss) : CPMUnknown<ICommandInterceptor>(boss) {}

    int32_t InterceptCommand(ICommand *command) override;
    // Idempotent. Without a command processor nothing is installed, the flag stays clear (a later
    // Install can still install it) and the answer is 0x90005; else 0.
    [[nodiscard]] int32_t Install() override;
    void Uninstall() override;
    bool16 IsInstalled() const { return m_installed; }

    static constexpr int32_t kSkip = 2;
    static constexpr ClassID kMissingLinkCommand = hostid::kClass_20610;

private:
    bool16 m_installed = 0;
};
