// The host-neutral handle of one widget of a window. The constructor hands the control to the
// window's control manager, which owns it from then on. Concrete controls create their host
// implementation and answer it from GetImpl.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/io/file/NonCopyable.h"

class IxControlImpl;
class IxWindow;

class IxControl : public zentavia::NonCopyable {
public:
    IxControl(IxWindow *window, int32_t widgetId, int32_t textId, int32_t viewId);
    ~IxControl() override;

    virtual IxControlImpl *GetImpl() const = 0;
    virtual int32_t GetControlType() const = 0;

    IxWindow *GetWindow() const { return m_window; }
    int32_t GetWidgetId() const { return m_widgetId; }
    int32_t GetTextId() const { return m_textId; }
    int32_t GetViewId() const { return m_viewId; }
    int32_t GetIndent() const { return m_indent; }
    const ZTKeyArr &GetActionIds() const { return m_actionIds; }

    void SetFrameBinding(int32_t flags) { m_bindingFlags = flags; }
    int32_t GetFrameBinding() const { return m_bindingFlags; }

    // The widget frame, each edge truncated; zeros without widget or implementation.
    void GetFrame(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) const;
    // Acts on an existing widget only; nothing is remembered for later.
    void SetFrame(int32_t left, int32_t top, int32_t right, int32_t bottom);

protected:
    IxWindow *m_window;
    int32_t m_widgetId;
    int32_t m_bindingFlags = 0;
    int32_t m_viewId;
    ZTKeyArr m_actionIds;
    int32_t m_indent = 0;
    int32_t m_textId;
};
