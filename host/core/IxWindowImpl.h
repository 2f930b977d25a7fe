// The host side of a framework window: it holds the window-data interface of the window's host
// panel, records the last size and the button that ended the dialog, and turns the callbacks of
// the host widget classes into calls of the owning window. IxDialogImpl and the palette
// implementation derive from it.
#pragma once

#include <cstdint>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/string/ZTWString.h"

class IPMUnknown;
class IxContextMenu;
class IxStorageReader;
class IxStorageWriter;
class IxWindow;
class ZTWConfig;

class IxWindowImpl {
public:
    IxWindowImpl() = default;
    IxWindowImpl(const IxWindowImpl &) = delete;
    IxWindowImpl &operator=(const IxWindowImpl &) = delete;

    virtual ~IxWindowImpl() = default;
    virtual void InitTitle() {}
    virtual void StartHook() {}
    virtual IxWindow *GetOwner() const = 0;
    virtual int32_t IsShown() { return 0; }
    virtual void CreateControls() = 0;
    virtual void InitControls() = 0;
    virtual void ApplyDataLanguage(int32_t language) { (void)language; }
    virtual void OnControlEvent(int32_t widgetId, int32_t event) = 0;
    virtual int32_t BuildContextMenu(int32_t widgetId, IxContextMenu &menu);
    virtual void OnMenuIndex(int32_t widgetId, int32_t itemIndex) {
        (void)widgetId;
        (void)itemIndex;
    }
    // The item at the index of the menu's ids goes to the window; an index outside does nothing.
    virtual void OnContextMenuItem(int32_t widgetId, int32_t itemIndex, const ZTKeyArr &itemIds);
    virtual void OnOk() = 0;
    virtual void OnCancel() = 0;
    virtual void GetSizeLimits() = 0;
    // Moves the owner's bound controls from the recorded size, then tells the owner.
    virtual void OnResize(int32_t width, int32_t height) = 0;
    virtual void UpdateControls() = 0;
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    virtual int32_t GetActionState(int32_t actionId) = 0;
    virtual void DoAction(int32_t actionId, int32_t context) = 0;
    virtual int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) = 0;
    virtual int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) = 0;
    virtual void Drop(const ZTRealPoint &point, IxStorageReader &data) = 0;
    virtual int32_t GetDragData(int32_t source, IxStorageWriter &data) = 0;
    virtual void DragLeave(IxStorageReader &data) = 0;
    virtual void LoadSettings(ZTWConfig &config) = 0;
    virtual void SaveSettings(ZTWConfig &config) = 0;
    virtual void SetTitle(const ZTWString &title) = 0;
    virtual ZTWString GetTitle() = 0;
    // Every control of the owner's control manager, in list order, reads its texts again.
    virtual void RefreshControls();
    // After a change of the interface language, once the texts are read again: the owner makes
    // its own lists again (the plug-in calls it only when the language really changed).
    virtual void RebuildOwner() {}
    // After a change of the interface language: the title and the controls' texts read again,
    // and the window redrawn.
    void RefreshTexts();

    void GetLastSize(int32_t &width, int32_t &height) const {
        width = m_lastWidth;
        height = m_lastHeight;
    }
    void SetLastSize(int32_t width, int32_t height) {
        m_lastWidth = width;
        m_lastHeight = height;
    }
    int32_t GetResult() const { return m_result; }
    // The host observer records the button (or the control) that acted last.
    void SetResult(int32_t widgetId) { m_result = widgetId; }
    // The window-data interface of the window's host panel; null until the panel exists.
    IPMUnknown *GetHostObject() const { return m_hostObject; }
    void SetHostObject(IPMUnknown *hostObject) { m_hostObject = hostObject; }
    ZTKeyArr &GetActionIds() { return m_actionIds; }
    int32_t GetOkButtonId() const { return 0x602; }
    int32_t GetCancelButtonId() const { return 0x603; }

    // The host widgets behind the window's operations; each does nothing and answers 0 without a
    // host object. Widgets are looked for in the whole tree (9999 levels).
    void EnableControl(int32_t widgetId, int32_t enable);
    int32_t IsControlEnabled(int32_t widgetId) const;
    // The panel's frame, width and height truncated.
    void GetSize(int32_t &width, int32_t &height) const;
    // Resizes the panel unless both values are within 1e-8 of the current ones.
    void SetSize(int32_t width, int32_t height);
    // The first visible direct child whose frame (each edge widened by 1e-8) holds the point.
    int32_t FindControlAt(double x, double y) const;
    // A resize the host view reports: the size is recorded first when none is, then OnResize,
    // then the new size is recorded.
    void ReportResize(int32_t width, int32_t height);
    // One extent against the window's size limits: a set maximum wins over a set minimum; 0 is
    // no limit.
    static double LimitExtent(double value, int32_t minimum, int32_t maximum);

protected:
    // The shared part of OnResize: relayout against the recorded size, then the owner's hook.
    void ResizeOwner(int32_t width, int32_t height);

    IPMUnknown *m_hostObject = nullptr;
    int32_t m_result = 0;
    int32_t m_lastWidth = 0;
    int32_t m_lastHeight = 0;
    int32_t m_shown = 1;
    ZTKeyArr m_actionIds;
};
