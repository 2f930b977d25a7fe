// The host side of a palette or sub-panel: shows, hides and asks after the host panel through the
// panel manager, sets the palette's title as its panel text and palette label, and turns the
// palette's flyout menu into host actions and menu entries under "PaletteContextMenu%d".
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "host/core/IxWindowImpl.h"

class IxPallete;
struct IxWindowHost;

class IxPalleteImpl : public IxWindowImpl {
public:
    // Lists the owner with the window manager when there is one.
    IxPalleteImpl(IxPallete *owner, int32_t windowId, int32_t resourceId, int32_t parentWindowId);
    // Takes the owner off the window list; host actions still registered stay with the host.
    ~IxPalleteImpl() override;

    // Kind 2: the title from the plug-in's texts.
    void InitTitle() override;
    IxWindow *GetOwner() const override;
    // Kind 2: the panel manager's shown state of the panel; other kinds: the visibility of the
    // palette's own control view.
    int32_t IsShown() override;
    void CreateControls() override;
    void InitControls() override;
    void ApplyDataLanguage(int32_t language) override;
    // A palette with lists of its own (IxPalleteRebuild) makes them again.
    void RebuildOwner() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    // The entry at the index of the flyout menu as last built.
    void OnMenuIndex(int32_t widgetId, int32_t itemIndex) override;
    void OnOk() override;
    void OnCancel() override;
    void GetSizeLimits() override;
    void OnResize(int32_t width, int32_t height) override { ResizeOwner(width, height); }
    void UpdateControls() override;
    // The first activation after showing builds the flyout menu (kind 2), then tells the owner.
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
    // The panel's text and the label of the palette that holds the panel.
    void SetTitle(const ZTWString &title) override;
    ZTWString GetTitle() override;

    void ShowPanel();
    void HidePanel();
    // Replaces the flyout menu's host actions and entries by those of a freshly built menu; the
    // old action ids go back to the plug-in's pool first.
    void BuildPaletteMenu();

    int32_t GetWindowId() const { return m_windowId; }
    int32_t GetResourceId() const { return m_resourceId; }
    int32_t GetParentWindowId() const { return m_parentWindowId; }
    const LBArray2 &GetMenuEntries() const { return m_menuEntries; }
    const ZTKeyArr &GetMenuItemIds() const { return m_menuItemIds; }

private:
    int32_t Kind() const;

    IxPallete *m_owner;
    int32_t m_windowId;
    int32_t m_resourceId;
    int32_t m_parentWindowId;
    LBArray2 m_menuEntries;
    ZTKeyArr m_menuItemIds;
    int32_t m_activated = 0;
};

// Adds the palette routines to the window routines the start-up table fills IxWindowHostSlot
// with.
void AddPalleteImplRoutines(IxWindowHost &host);
