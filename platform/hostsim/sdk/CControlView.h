// The base of a widget's control view (0x601): its id, frame in the parent, visibility, enable state,
// frame binding, picture resource, highlight and redraw count. The parent link (0x60B) gives the
// parents that the box in the window and the visibility with parents are read through. The view
// is persistent: ReadWrite streams what a view resource gives it and what the program set since.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"

// The host's side of drawing (platform/hostsim/ui): a plain widget's own picture on the viewport's
// port, and the invalidation log with the window's dirty mark.
void HostDrawWidget(const IControlView *view, IViewPort *viewPort, SysRgn updateRgn);
void HostInvalidate(const IControlView *view, const PMRect &rect);
void HostValidate(const IControlView *view);
// A widget's id changed: the panels' kept look-ups by id are dropped.
void HostWidgetIdChanged();

class CControlView : public CPMUnknown<IControlView> {
public:
    using CPMUnknown<IControlView>::CPMUnknown;

    void Init(WidgetID widgetId, const PMRect &frame, RsrcID rsrcId) override {
        if (widgetId != fWidgetId)
            HostWidgetIdChanged();
        fWidgetId = widgetId;
        fFrame = frame;
        fRsrcId = rsrcId;
    }
    WidgetID GetWidgetID() const override { return fWidgetId; }
    PMRect GetFrame() const override { return fFrame; }
    PMRect GetBBox() const override {
        PMRect box = fFrame;
        for (IControlView *parent = ParentView(this); parent; parent = ParentView(parent)) {
            if (!ParentView(parent))
                break; // the window's own frame is its place on the screen
            const PMRect p = parent->GetFrame();
            box = PMRect(box.Left() + p.Left(), box.Top() + p.Top(), box.Right() + p.Left(), box.Bottom() + p.Top());
        }
        return box;
    }
    void SetFrame(const PMRect &frame, bool16 invalidate) override {
        const PMRect old = fFrame;
        fFrame = frame;
        if (invalidate) {
            // Where it was and where it is now.
            ++fRedraws;
            HostInvalidate(this, old);
            HostInvalidate(this, frame);
        }
    }
    void MoveTo(const PMPoint &where, bool16 invalidate) override {
        SetFrame(PMRect(where.X(), where.Y(), where.X() + fFrame.Width(), where.Y() + fFrame.Height()), invalidate);
    }
    void Resize(const PMPoint &dimensions, bool16 invalidate) override {
        SetFrame(PMRect(fFrame.Left(), fFrame.Top(), fFrame.Left() + dimensions.X(), fFrame.Top() + dimensions.Y()),
                 invalidate);
    }
    PMPoint ConstrainDimensions(const PMPoint &dimensions) const override { return dimensions; }
    void Show(bool16 doShow) override { fVisible = doShow != 0; }
    void Hide() override { fVisible = false; }
    bool16 IsVisible(bool16 checkParents) const override {
        if (!fVisible)
            return 0;
        if (!checkParents)
            return 1;
        IControlView *parent = ParentView(this);
        return parent ? parent->IsVisible(1) : 1;
    }
    void Enable(bool16 enable, bool16 invalidate) override {
        fEnabled = enable != 0;
        if (invalidate) {
            ++fRedraws;
            HostInvalidate(this, fFrame);
        }
    }
    bool16 IsEnabled() const override { return fEnabled ? 1 : 0; }
    void Disable(bool16 invalidate) override { Enable(0, invalidate); }
    void SetFrameBinding(int32_t binding) override { fBinding = binding; }
    int32_t GetFrameBinding() const override { return fBinding; }
    void Invalidate() override {
        ++fRedraws;
        HostInvalidate(this, fFrame);
    }
    void SetRsrcID(RsrcID rsrcId) override { fRsrcId = rsrcId; }
    RsrcID GetRsrcID() const override { return fRsrcId; }
    void SetRsrcPluginID(PluginID pluginId) override { fRsrcPlugin = pluginId; }
    PluginID GetRsrcPluginID() const override { return fRsrcPlugin; }
    void Highlight(bool16 highlight) override { fHighlighted = highlight != 0; }
    bool16 IsHighlighted() const override { return fHighlighted ? 1 : 0; }
    void SetTag(int32_t tag) override { fTag = tag; }
    int32_t GetTag() const override { return fTag; }
    uint32_t GetViewFlags() const override { return fFlags; }
    void DoPostCreate() override {}
    void WindowShown() override {}
    void WindowHidden() override {}
    void Draw(IViewPort *viewPort, SysRgn updateRgn) override { HostDrawWidget(this, viewPort, updateRgn); }
    void Invalidate(const PMRect &rect) override {
        ++fRedraws;
        HostInvalidate(this, rect);
    }
    void Validate() override { HostValidate(this); }
    virtual ~CControlView() = default;

    // The view's own data, in this order: widget id, frame (left, top, right, bottom), resource id,
    // resource plug-in, frame binding, view flags, visible, enabled. The same call reads or writes.
    void ReadWrite(IPMStream *s, ImplementationID) {
        if (!s)
            return;
        const WidgetID oldId = fWidgetId;
        s->XferInt32(fWidgetId);
        double left = fFrame.Left(), top = fFrame.Top(), right = fFrame.Right(), bottom = fFrame.Bottom();
        s->XferReal(left);
        s->XferReal(top);
        s->XferReal(right);
        s->XferReal(bottom);
        s->XferInt32(fRsrcId);
        int32_t plugIn = static_cast<int32_t>(fRsrcPlugin);
        s->XferInt32(plugIn);
        s->XferInt32(fBinding);
        int32_t flags = static_cast<int32_t>(fFlags);
        s->XferInt32(flags);
        s->XferBool(fVisible);
        s->XferBool(fEnabled);
        if (s->IsReading()) {
            fFrame = PMRect(left, top, right, bottom);
            fRsrcPlugin = static_cast<PluginID>(plugIn);
            fFlags = static_cast<uint32_t>(flags);
            if (fWidgetId != oldId)
                HostWidgetIdChanged();
        }
    }

    // How often the widget was asked to redraw (tests read it).
    int32_t CountRedraws() const { return fRedraws; }

protected:
    // The control view of the parent object; null for a window.
    static IControlView *ParentView(const IControlView *view) {
        InterfacePtr<IWidgetParent> link(view, IWidgetParent::kDefaultIID);
        IPMUnknown *parent = link ? link->GetParent() : nullptr;
        InterfacePtr<IControlView> parentView(parent, IControlView::kDefaultIID);
        // The parent holds itself; the pointer outlives this reference.
        return parentView.get();
    }

private:
    WidgetID fWidgetId = kInvalidWidgetID;
    PMRect fFrame;
    RsrcID fRsrcId = 0;
    PluginID fRsrcPlugin = kInvalidPlugin;
    int32_t fBinding = 0;
    uint32_t fFlags = 0;
    int32_t fRedraws = 0;
    int32_t fTag = 0;
    bool fVisible = true;
    bool fEnabled = true;
    bool fHighlighted = false;
};
