// The base of every palette (kind 2: a host panel in a floating host palette) and of every
// sub-panel embedded in a dialog (kind 3: created when the parent dialog runs). A palette is never
// modal; its implementation shows and hides the host panel through the host's panel manager.
#pragma once

#include <cstdint>

#include "ix/window/IxWindow.h"

class IxPallete : public IxWindow {
public:
    // Sub-panels pass their dialog's window id as parent, kind 3 and configuration id -1;
    // floating palettes kind 2 and their id in the palette set.
    IxPallete(int32_t windowId, int32_t resourceId, int32_t parentWindowId, int32_t kind, int32_t titleTextId,
              int32_t configId);
    // Deletes the implementation first (it takes the palette off the window list).
    ~IxPallete() override;

    [[nodiscard]] int32_t DoModal() override { return 0; }
    int32_t GetWindowId() override;
    int32_t GetParentWindowId() override;
    int32_t GetResourceId() override;
    IxWindowImpl *GetImpl() const override { return m_impl; }
    int32_t GetWindowKind() override { return m_kind; }
    int32_t IsShown() override;
    // Called with the data language at start.
    virtual void OnDataLanguage(int32_t language) { (void)language; }

    // Kind 2 only: the host panel is shown (with activation) or hidden.
    void ShowPanel();
    void HidePanel();

private:
    IxWindowImpl *m_impl = nullptr;
    int32_t m_kind;
};
