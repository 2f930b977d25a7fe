// The base of every host implementation of a framework control. It binds the control to one
// widget of its window's panel, found by id at every use; it keeps the enable and visibility
// wishes until the widget exists and lists the (protocol, widget) pairs whose changes the
// control wants. The window's host observer initialises it once the widgets exist, subscribes
// its pairs and hands it every widget message (see IxDispatchParam).
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMTypes.h"

class IControlView;
class IPMUnknown;
class IPanelControlData;
class PMString;
class ZTWString;
class IxControl;
class IxDispatchParam;
class IxWindow;

class IxControlImpl {
public:
    IxControlImpl() = default;
    IxControlImpl(const IxControlImpl &) = delete;
    IxControlImpl &operator=(const IxControlImpl &) = delete;

    // Slots 0 to 11, in this order.
    virtual ~IxControlImpl();
    // Registers the listened messages; 0 or an error code.
    [[nodiscard]] virtual int32_t Attach() = 0;
    // Applies the waiting enable, visibility and tag wishes, else takes the widget's own states.
    // Concrete classes call the base first, then push their own state.
    virtual void Init();
    virtual void Detach() {}
    // 1 when the id is one of the listened widget ids.
    virtual int32_t OwnsWidget(int32_t widgetId) const;
    // 1 when the implementation handled the change (the observer then stops offering it).
    virtual int32_t HandleChange(const IxDispatchParam &param);
    virtual IxControl *GetControl() const = 0;
    virtual void MoveTo(int32_t x, int32_t y);
    virtual void SetSize(int32_t width, int32_t height);
    virtual void SetFrame(int32_t left, int32_t top, int32_t right, int32_t bottom);
    virtual void Invalidate();
    // Fetches the texts of the text ids again and shows them.
    virtual void RefreshTexts() {}

    // The control's widget in its window's panel, 9999 levels deep; null when the window, its
    // implementation, the host object, the panel or the widget is missing.
    InterfacePtr<IControlView> GetWidget() const;
    IxWindow *GetWindow() const;
    // Appends the pair unless exactly it is listed; widget id 0 = the control's own.
    void AddListener(int32_t interfaceId, int32_t widgetId = 0);
    int32_t GetListenerCount() const { return m_listenIds.GetCount(); }
    int32_t GetListenerInterface(int32_t i) const { return m_listenIds.GetAt(i); }
    int32_t GetListenerWidget(int32_t i) const { return m_listenWidgets.GetAt(i); }
    void SetAttached(int32_t attached) { m_attached = attached; }
    int32_t IsAttached() const { return m_attached; }
    int32_t GetSpacing() const { return m_spacing; }
    void SetSpacing(int32_t spacing) { m_spacing = spacing; }
    int32_t HasFocusWish() const { return m_focusWish; }

    // The widget's frame, each edge truncated; zeros without widget.
    void GetPosition(int32_t &x, int32_t &y) const;
    void GetSize(int32_t &width, int32_t &height) const;
    void GetFrame(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) const;
    void SetEnabled(int32_t enabled);
    void SetVisible(int32_t visible);
    int32_t IsEnabled() const { return m_enabled; }
    int32_t IsVisible() const { return m_visible; }
    // Kept like the enable wish: set on the widget at once when attached, else at Init.
    void SetTag(int32_t tag);
    int32_t GetTag() const { return m_tag; }
    // Marks the control for the focus and, outside palettes of kind 3, moves the focus to it.
    void SetFocus();

protected:
    // The panel control data of the window's panel, or null.
    InterfacePtr<IPanelControlData> GetPanel() const;
    // A widget of the window's panel by id, 9999 levels deep, or null.
    InterfacePtr<IControlView> FindWidget(int32_t widgetId) const;
    // A counted hold on a widget the host hands out without a count (a panel's child).
    static InterfacePtr<IControlView> Counted(IControlView *widget);
    // The owning control's widget id.
    int32_t GetWidgetId() const;
    // Reports the event to the owning window when there is one.
    void NotifyWindow(int32_t widgetId, int32_t event) const;

    // The text of a text id from the plug-in (empty when there is none).
    static ZTWString TextOfId(int32_t textId);
    // The host's string of a text, code unit for code unit, marked not translatable.
    static PMString ToHostString(const ZTWString &text);
    // The text data (0x603) of a widget: set with the flags, read; nothing without it.
    static void SetWidgetText(const IPMUnknown *widget, const ZTWString &text, bool16 invalidate, bool16 notify,
                              bool16 force);
    static void GetWidgetText(const IPMUnknown *widget, ZTWString &out);
    // The common text of a text id (button, check box, static text, picture button): fetches it
    // when the control has a text id; shows it when it was set; otherwise, at Init, takes the
    // widget's own text (the resource's) as the control's. A picture button shows it as its tip.
    void TextFromId(ZTWString &text, int32_t &textSet, bool atInit, bool asTip = false);
    // The tip text (0x1007) of a widget; nothing without it.
    static void SetWidgetTip(const IPMUnknown *widget, const ZTWString &text);

private:
    void ApplyEnabled();
    void ApplyVisible();
    void ApplyTag();

    ZTKeyArr m_listenIds;
    ZTKeyArr m_listenWidgets;
    int32_t m_attached = 0;
    int32_t m_spacing = 5;
    int32_t m_focusWish = 0;
    int32_t m_enabled = 1;
    int32_t m_enablePending = 0;
    int32_t m_visible = 1;
    int32_t m_showPending = 0;
    int32_t m_tag = 0;
    int32_t m_tagPending = 0;
};
