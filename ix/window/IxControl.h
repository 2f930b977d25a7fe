// The host-neutral handle of one widget in a framework window. The window owns its controls (its
// control manager deletes them); application code keeps plain pointers. Each concrete control
// creates its host implementation in its constructor through IxControlHostSlot and forwards to
// it; without implementation every operation does nothing and every query answers 0.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTHookSlot.h"
#include "base/io/file/NonCopyable.h"
#include "ix/window/IxControlHost.h"

class IxControlImpl;
class IxWindow;

extern ZTHookSlot<IxControlHost> IxControlHostSlot;

// The control kinds that IxControl::GetControlType answers (2, 10 and 12 are not used).
enum IxControlKind : int32_t {
    kIxButton = 1,
    kIxCheckBox = 3,
    kIxEdit = 4,
    kIxImageButton = 5,
    kIxImageList = 6,
    kIxImageView = 7,
    kIxListBox = 8,
    kIxPopup = 9,
    kIxPrimitiveView = 11,
    kIxPWEdit = 13,
    kIxRadioGroup = 14,
    kIxRider = 15,
    kIxSplitBar = 16,
    kIxStaticText = 17,
    kIxTreeCtrl = 18,
};

// Frame-binding flags read by the window's layout of its controls.
enum IxFrameBinding : int32_t {
    kIxBindLeft = 0x01,
    kIxBindRight = 0x02,
    kIxBindTop = 0x04,
    kIxBindBottom = 0x08,
    kIxCentreHorizontally = 0x10,
    kIxCentreVertically = 0x20,
};

class IxControl : public zentavia::NonCopyable {
public:
    // Stores the values and hands the control to the window's control manager, which owns it.
    IxControl(IxWindow *window, int32_t widgetId, int32_t textId, int32_t viewId);
    ~IxControl() override;

    // Slot 1: the implementation the concrete control created; null when that failed.
    virtual IxControlImpl *GetImpl() const = 0;
    // Slot 2: the control kind.
    virtual int32_t GetControlType() const = 0;

    // The implementation registers the widget messages it listens to; 0 without implementation.
    [[nodiscard]] int32_t Attach();
    // Attach, throwing a non-zero result as an int exception for the windows that create their
    // controls in one try block.
    void AttachOrThrow();
    void SetFrameBinding(int32_t flags) { m_bindingFlags = flags & 0xFFFF; }
    int32_t GetFrameBinding() const { return m_bindingFlags; }
    void GetPosition(int32_t &x, int32_t &y) const;
    void MoveTo(int32_t x, int32_t y);
    void GetSize(int32_t &width, int32_t &height) const;
    void SetSize(int32_t width, int32_t height);
    void GetFrame(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) const;
    void SetFrame(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void Enable(int32_t flag);
    void Show(int32_t flag);
    void Invalidate();
    int32_t IsEnabled() const;
    int32_t IsVisible() const;
    void SetFocus();
    // Tag and style are kept here and reach the widget once it exists; the style number only
    // changes how a static text is drawn (0 the normal style).
    void SetTag(int32_t tag);
    int32_t GetTag() const { return m_tag; }
    void SetStyle(int32_t style);
    int32_t GetStyle() const { return m_style; }

    IxWindow *GetWindow() const { return m_window; }
    int32_t GetWidgetId() const { return m_widgetId; }
    int32_t GetTextId() const { return m_textId; }
    void SetTextIdField(int32_t textId) { m_textId = textId; }
    int32_t GetViewId() const { return m_viewId; }
    void SetViewId(int32_t viewId) { m_viewId = viewId; }
    ZTKeyArr &GetActionIds() { return m_actionIds; }
    const ZTKeyArr &GetActionIds() const { return m_actionIds; }
    int32_t GetIndent() const { return m_indent; }
    void SetIndent(int32_t indent) { m_indent = indent; }
    // Whether the palette set took the control out of its palette. The set only shows again what
    // it hid itself, so a control its window hides for its own reasons stays hidden.
    bool IsHiddenByPaletteSet() const { return m_hiddenBySet; }
    void SetHiddenByPaletteSet(bool hidden) { m_hiddenBySet = hidden; }

protected:
    // The concrete constructors and destructors make and delete their implementation with these.
    static IxControlImpl *CreateImpl(IxControl *control, int32_t kind);
    static void DestroyImpl(IxControlImpl *impl);
    static const IxControlHost &Host() { return IxControlHostSlot.Get(); }

private:
    IxWindow *m_window;
    int32_t m_widgetId;
    int32_t m_bindingFlags = 0;
    int32_t m_viewId;
    ZTKeyArr m_actionIds;
    int32_t m_indent = 0;
    int32_t m_textId;
    int32_t m_tag = 0;
    int32_t m_style = 0;
    bool m_hiddenBySet = false;
};
