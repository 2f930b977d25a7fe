// The element-layout editor's text-rule and logo tabs as far as the editor
// needs them so far: each page is attached to its panel and follows the selected component; the
// rules and relations already read travel through the editor unchanged.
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

class PalRkpFTRules : public RkpPageShell {
public:
    static constexpr int32_t kWindowId = 0xAD553, kResourceId = 30139, kTitleTextId = 0x820034;
    PalRkpFTRules() : RkpPageShell(kWindowId, kResourceId, kTitleTextId) {}
    ZTWString GetClassName() override { return ZTWString(u"PalRkpFTRules"); }
};

class PalRkpLogoIdent : public RkpPageShell {
public:
    static constexpr int32_t kWindowId = 0xAD556, kResourceId = 30142, kTitleTextId = 0x82004E;
    PalRkpLogoIdent() : RkpPageShell(kWindowId, kResourceId, kTitleTextId) {}
    ZTWString GetClassName() override { return ZTWString(u"PalRkpLogoIdent"); }
    // No logo rule can be chosen on this page yet.
    bool IsLogoRuleChosen() const { return false; }
};
