// The framework's progress notifier: shows long operations in the host's progress bars through
// its implementation object, which the host library makes through IxNotifyHostSlot.
#pragma once

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/object/ZTNotify.h"

#include <cstdint>
#include "ix/core/IxNotifyHost.h"

class IxNotify;
class IxNotifyImpl;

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
    [[nodiscard]] int32_t Notify(const char *text, int16_t percentage) override;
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
