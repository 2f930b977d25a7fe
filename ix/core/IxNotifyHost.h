#pragma once

#include <cstdint>

class IxNotify;
class IxNotifyImpl;

// What the notifier asks of its host implementation; an unfilled slot or entry leaves the notifier
// without implementation, and the forwarding operations then do nothing and answer 0.
struct IxNotifyHost {
    IxNotifyImpl *(*create)(IxNotify *notify) = nullptr;
    void (*destroy)(IxNotifyImpl *impl) = nullptr;
    void (*show)(IxNotifyImpl *impl, int32_t delayFlag) = nullptr;
    // Non-zero when the user cancelled.
    int32_t (*notify)(IxNotifyImpl *impl, const char *text, int16_t percentage) = nullptr;
    void (*hide)(IxNotifyImpl *impl) = nullptr;
    int32_t (*wasCancelled)(IxNotifyImpl *impl) = nullptr;
};
