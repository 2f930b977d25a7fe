// One change a host widget reported, as the window observer offers it to the controls' host
// implementations: the reporting widget, the protocol (interface id) and the change.
#pragma once

#include <cstdint>

class IxDispatchParam {
public:
    IxDispatchParam(int32_t widgetId, int32_t protocol, int32_t change)
        : m_widgetId(widgetId), m_protocol(protocol), m_change(change) {}
    virtual ~IxDispatchParam() = default;

    int32_t GetWidgetId() const { return m_widgetId; }
    int32_t GetProtocol() const { return m_protocol; }
    int32_t GetChange() const { return m_change; }

private:
    int32_t m_widgetId;
    int32_t m_protocol;
    int32_t m_change;
};
