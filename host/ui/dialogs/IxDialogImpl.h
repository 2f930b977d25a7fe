// The host side of a framework dialog: creates the host dialog from the plug-in's view resource,
// runs it modally, closes it, sets its title and default button.
#pragma once

#include <cstdint>

#include "host/core/IxWindowImpl.h"

class IPMUnknown;
class IxDialog;
struct IxWindowHost;

class IxDialogImpl : public IxWindowImpl {
public:
    // Lists the owner with the window manager when there is one.
    IxDialogImpl(IxDialog *owner, int32_t windowId, int32_t resourceId, int32_t fourth);
    // Deletes the dialog's sub-panels (last listed first), then takes the owner off the list.
    ~IxDialogImpl() override;

    IxWindow *GetOwner() const override;
    int32_t IsShown() override { return m_shown; }
    // The owner's controls, then its title.
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void OnOk() override;
    void OnCancel() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override { ResizeOwner(width, height); }
    void UpdateControls() override;
    void OnActivate() override;
    void OnDeactivate() override;
    int32_t GetActionState(int32_t actionId) override;
    void DoAction(int32_t actionId, int32_t context) override;
    int32_t CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) override;
    int32_t DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) override;
    void Drop(const ZTRealPoint &point, IxStorageReader &data) override;
    int32_t GetDragData(int32_t source, IxStorageWriter &data) override;
    void DragLeave(IxStorageReader &data) override;
    void LoadSettings(ZTWConfig &config) override;
    void SaveSettings(ZTWConfig &config) override;
    void SetTitle(const ZTWString &title) override;
    ZTWString GetTitle() override;

    // The host dialog's whole life: 0 once it was dismissed (or when it ended itself while its
    // controls were made), 0xA0002 when a host piece is missing.
    [[nodiscard]] virtual int32_t DoModal();
    virtual int32_t GetWindowId() { return m_windowId; }
    virtual int32_t GetResourceId() { return m_resourceId; }
    virtual void SetDefaultButton(int32_t widgetId);

    // Marks the dialog closing and closes the host window when there is one.
    void EndDialog();
    int32_t IsClosing() const { return m_closing; }
    // The controls of the dialog and of its sub-panels; the first error of the sub-panels.
    [[nodiscard]] int32_t CreateAndInit();

private:
    IxDialog *m_owner;
    int32_t m_windowId;
    int32_t m_resourceId;
    int32_t m_closing = 0;
};

// The routines through which the framework's windows reach their implementation (the start-up
// table fills IxWindowHostSlot with them).
IxWindowHost IxWindowImplRoutines();
