// The element-layout editor's logo tab as far as the editor needs it so far: the page is attached
// to its panel and follows the selected component.
#pragma once

#include "ix/window/IxPallete.h"

#include <cstdint>

class rkpData;

class RkpPageShell : public IxPallete {
public:
    static constexpr int32_t kEditorWindowId = 0xAD31B;

    RkpPageShell(int32_t windowId, int32_t resourceId, int32_t titleTextId);
    ~RkpPageShell() override = default;

    // The row (not owned) the page shows.
    void SetComponent(rkpData *row) { m_row = row; }
    rkpData *GetComponent() const { return m_row; }
    void Resize(int32_t width, int32_t height);

private:
    rkpData *m_row = nullptr;
};

class PalRkpLogoIdent : public RkpPageShell {
public:
    static constexpr int32_t kWindowId = 0xAD556, kResourceId = 30142, kTitleTextId = 0x82004E;
    PalRkpLogoIdent() : RkpPageShell(kWindowId, kResourceId, kTitleTextId) {}
    ZTWString GetClassName() override { return ZTWString(u"PalRkpLogoIdent"); }
    // No logo rule can be chosen on this page yet.
    bool IsLogoRuleChosen() const { return false; }
};
