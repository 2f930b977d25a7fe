// The framework's progress notifier: shows long operations in the host's progress bars through
// its implementation object, which the host library makes through IxNotifyHostSlot.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/object/ZTNotify.h"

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

extern ZTHookSlot<IxNotifyHost> IxNotifyHostSlot;

class IxNotify : public ZTNotify {
public:
    // Level 0, host-bar flag 1, makes the implementation.
    IxNotify();
    // Slot 4: deletes the implementation.
    ~IxNotify() override;
    IxNotify(const IxNotify &) = delete;
    IxNotify &operator=(const IxNotify &) = delete;

    // Slot 0: the implementation's progress update; non-zero when the user cancelled.
    int32_t Notify(const char *text, int16_t percentage) override;
    // Slot 1: the first two nesting levels are shown.
    int16_t GetShowLevel() override;
    // Slots 2 and 3.
    void Show(int32_t delayFlag) override;
    void Hide() override;
    // Slot 6: the flag handed to the host progress bar.
    void SetHostBarFlag(int32_t flag) override;
    // Slot 7.
    int32_t WasCancelled() override;

    int32_t GetHostBarFlag() const { return m_hostBarFlag; }
    IxNotifyImpl *GetImpl() const { return m_impl; }

private:
    int32_t m_hostBarFlag = 1;
    IxNotifyImpl *m_impl = nullptr;
};
