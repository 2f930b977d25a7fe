// The base of every modal dialog. The dialog creates its host implementation in the constructor
// (through IxWindowHostSlot); the implementation lists the dialog with the window manager.
#pragma once

#include <cstdint>

#include "ix/window/IxWindow.h"

class IxDialog : public IxWindow {
public:
    // fourth: kept by the implementation, read by nothing.
    IxDialog(int32_t windowId, int32_t resourceId, int32_t titleTextId, int32_t fourth);
    // Deletes the implementation first (it takes the dialog and its sub-panels off the window
    // list), then the controls.
    ~IxDialog() override;

    // Both buttons end the dialog.
    void OnOk() override { EndDialog(); }
    void OnCancel() override { EndDialog(); }
    // Runs the dialog: 0 when it has closed, or when it ended itself while its controls were made.
    [[nodiscard]] int32_t DoModal() override;
    int32_t GetWindowId() override;
    int32_t GetResourceId() override;
    IxWindowImpl *GetImpl() const override { return m_impl; }
    int32_t GetWindowKind() override { return 1; }
    int32_t IsShown() override;
    virtual void SetDefaultButton(int32_t widgetId);

    // Has the implementation close the host dialog; during creation it keeps it from opening.
    void EndDialog();
    int32_t GetOkButtonId() const { return m_impl ? 0x602 : 0; }
    int32_t GetCancelButtonId() const { return m_impl ? 0x603 : 0; }

private:
    IxWindowImpl *m_impl = nullptr;
};
