// One entry of a module's menu. It appends itself to the session's menu manager; the host's
// dynamic menu shows it when the palette set allows and hands its actions to the menu receivers.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/NonCopyable.h"

#include <cstdint>

class IxMenu;
class IxMenuItemImpl;

class IxMenuItem : public zentavia::NonCopyable {
public:
    IxMenuItem();
    ~IxMenuItem() override;

    // The item's menu path is taken from the menu now; renaming the menu later does not move it.
    void SetMenu(IxMenu *menu);
    // Modules pass the caption twice and an empty third text; the name ":-" makes a separator.
    void SetTexts(const ZTWString &name, const ZTWString &title, const ZTWString &third);
    // For example "Ctrl+Alt+O".
    void SetShortcut(const ZTWString &shortcut);
    void SetEnabled(int32_t enabled);
    int32_t IsEnabled() const;
    ZTWString GetName() const;
    ZTWString GetMenuPath() const;
    int32_t IsSeparator() const;

    // The palette of the palette set whose visibility also governs the item; -1 for none.
    int32_t GetConfigId() const { return m_configId; }
    void SetConfigId(int32_t configId) { m_configId = configId; }
    // The item is offered only when one of these features is enabled; empty offers it always.
    ZTKeyArr &GetFeatureIds() { return m_featureIds; }
    const ZTKeyArr &GetFeatureIds() const { return m_featureIds; }

    // The host action id of the item's implementation; 0 without implementation.
    int32_t GetActionId() const;

    IxMenuItemImpl *GetImpl() const { return m_impl; }

private:
    IxMenuItemImpl *m_impl;
    int32_t m_configId = -1;
    ZTKeyArr m_featureIds;
};
