// The host implementation of the framework's progress notifier.
#pragma once

#include <cstdint>

#include "host/core/InNotify.h"
#include "ix/core/IxNotify.h"

class IxNotifyImpl {
public:
    explicit IxNotifyImpl(IxNotify *notifier);
    virtual ~IxNotifyImpl();
    virtual void Show(int32_t flag);
    virtual int32_t Notify(const char *text, int16_t percentage);
    virtual void Hide();
    virtual int32_t GetHostBarFlag();
    virtual int32_t WasCancelled();

    IxNotifyImpl(const IxNotifyImpl &) = delete;
    IxNotifyImpl &operator=(const IxNotifyImpl &) = delete;

    const InNotify &GetNotify() const { return m_notify; }

private:
    InNotify m_notify;
};

// What the framework's notifier asks of its implementation (the start-up table fills
// IxNotifyHostSlot with it).
IxNotifyHost IxNotifyImplRoutines();
