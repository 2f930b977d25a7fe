// A dialog, palette or sub-panel of the framework. It owns its controls, answers the events the
// host reports for its widgets, and reaches the host only through its implementation, which the
// subclass creates (IxDialog, IxPallete). Every forwarding operation does nothing and answers 0
// or an empty text without implementation.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTHookSlot.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/NonCopyable.h"
#include "ix/window/IxControlManager.h"
#include "ix/window/IxWindowHost.h"

class IxContextMenu;
class IxStorageReader;
class IxStorageWriter;
class IxWindowImpl;
class ZTWConfig;

extern ZTHookSlot<IxWindowHost> IxWindowHostSlot;

class IxWindow : public zentavia::NonCopyable {
public:
    // titleTextId: text id of the title, -1 for none; configId: the window's palette-set view,
    // -1 for none (every dialog).
    IxWindow(int32_t titleTextId, int32_t configId);
    ~IxWindow() override;

    // The widget id of the button that ended the dialog.
    virtual int32_t GetResult();
    virtual void CreateControls() {}
    virtual void InitControls() {}
    virtual void OnControlEvent(int32_t widgetId, int32_t event) {
        (void)widgetId;
        (void)event;
    }
    virtual void OnOk() {}
    virtual void OnCancel() {}
    // Stores the window's size hints: the four limits (0 = no limit) and the preferred height
    // (0 = none).
    virtual void GetSizeLimits() {}
    // After the bound controls have been moved.
    virtual void OnResize(int32_t width, int32_t height) {
        (void)width;
        (void)height;
    }
    virtual void UpdateControls() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    // Non-zero shows the menu.
    [[nodiscard]] virtual int32_t BuildContextMenu(int32_t widgetId, IxContextMenu &menu) {
        (void)widgetId;
        (void)menu;
        return 0;
    }
    virtual void OnContextMenuItem(int32_t widgetId, int32_t itemId) {
        (void)widgetId;
        (void)itemId;
    }
    [[nodiscard]] virtual int32_t DoModal() { return 0; }
    virtual int32_t GetWindowId() { return 0; }
    virtual int32_t GetParentWindowId() { return 0; }
    virtual int32_t GetResourceId() { return 0; }
    virtual IxWindowImpl *GetImpl() const { return nullptr; }
    virtual int32_t GetActionState(int32_t actionId) {
        (void)actionId;
        return 0;
    }
    virtual void DoAction(int32_t actionId, int32_t context) {
        (void)actionId;
        (void)context;
    }
    // Non-zero when the window takes the dragged payload.
    [[nodiscard]] virtual int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
        (void)target;
        (void)data;
        return 0;
    }
    // Non-zero when the payload may be dropped at the point; may set the cursor id.
    [[nodiscard]] virtual int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
        (void)point;
        (void)data;
        (void)cursor;
        return 0;
    }
    virtual void Drop(const ZTRealPoint &point, IxStorageReader &data) {
        (void)point;
        (void)data;
    }
    // A drag starts at the control source: non-zero when it may, with its payload written.
    [[nodiscard]] virtual int32_t GetDragData(int32_t source, IxStorageWriter &data) {
        (void)source;
        (void)data;
        return 0;
    }
    virtual void DragLeave(IxStorageReader &data) { (void)data; }
    virtual void LoadSettings(ZTWConfig &config) { (void)config; }
    virtual void SaveSettings(ZTWConfig &config) { (void)config; }
    // The settings section of the window; empty for none.
    virtual ZTWString GetClassName() { return ZTWString(); }
    virtual void SetTitle(const ZTWString &title);
    virtual ZTWString GetTitle();
    // 1 dialog, 2 or 3 palette.
    virtual int32_t GetWindowKind() = 0;
    virtual int32_t IsShown() = 0;

    void EnableControl(int32_t widgetId, int32_t enable);
    int32_t IsControlEnabled(int32_t widgetId);
    void GetSize(int32_t &width, int32_t &height);
    void SetSize(int32_t width, int32_t height);
    // The first visible direct child widget whose frame holds the point; 0 for none.
    int32_t FindControlAt(double x, double y);

    IxControlManager &GetControlManager() { return m_controls; }
    const IxControlManager &GetControlManager() const { return m_controls; }
    void GetLimits(int32_t &minWidth, int32_t &minHeight, int32_t &maxWidth, int32_t &maxHeight) const {
        minWidth = m_minWidth;
        minHeight = m_minHeight;
        maxWidth = m_maxWidth;
        maxHeight = m_maxHeight;
    }
    // The height the window opens at, within its limits; 0 for none.
    int32_t GetPreferredHeight() const { return m_preferredHeight; }
    int32_t GetTitleTextId() const { return m_titleTextId; }
    int32_t GetConfigId() const { return m_configId; }
    const ZTKeyArr &GetFeatureIds() const { return m_featureIds; }

protected:
    IxControlManager m_controls;
    int32_t m_minWidth = 0;
    int32_t m_minHeight = 0;
    int32_t m_maxWidth = 0;
    int32_t m_maxHeight = 0;
    int32_t m_preferredHeight = 0;
    int32_t m_titleTextId;
    int32_t m_configId;
    ZTKeyArr m_featureIds;
};
