// One widget message as the window's host observer hands it to the control implementations: the
// widget whose state changed, the protocol through which the change came and the host message.
#pragma once

#include <cstdint>

class IxDispatchParam {
public:
    IxDispatchParam(int32_t widgetId, int32_t interfaceId, int32_t changeId)
        : m_widgetId(widgetId), m_interfaceId(interfaceId), m_changeId(changeId) {}
    virtual ~IxDispatchParam() = default;

    int32_t GetWidgetId() const { return m_widgetId; }
    int32_t GetInterfaceId() const { return m_interfaceId; }
    int32_t GetChangeId() const { return m_changeId; }

private:
    int32_t m_widgetId;
    int32_t m_interfaceId;
    int32_t m_changeId;
};
