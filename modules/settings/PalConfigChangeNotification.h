// The settings dialog's change-notification tab: the fields whose changes are announced, moved
// between the central configuration's list and the user's own selection, which replaces the
// central one while it is not empty.
#pragma once

#include "app/contracts/ChangeNotificationSettings.h"
#include "base/core/container/LBArray2.h"
#include "base/core/list/MCData2.h"
#include "data/views/PalConfigChangeNotification.h"
#include "host/values/InPlugInIds.h"
#include "modules/settings/DlgConfigTabs.h"

#include <cstdint>

class IxListBox;
class IModuleApp;

// Two columns over an entry list: the type of the key's kind and the entry's text.
class ChangeNotificationData : public MCData2 {
public:
    static constexpr int32_t kTypeColumn = 1;
    static constexpr int32_t kNameColumn = 2;

    explicit ChangeNotificationData(IModuleApp *app) : MCData2(-1), m_app(app) {}

    ZTWString GetCellText(int32_t columnId, int32_t rowKey) override;
    // The columns, then the rows; 0 or the first error.
    [[nodiscard]] int32_t SetColumns(const LBArray2 *entries);
    // The list's keys become the rows, in list order.
    [[nodiscard]] int32_t SetEntries(const LBArray2 *entries);

private:
    IModuleApp *m_app;
    const LBArray2 *m_entries = nullptr;
};

class PalConfigChangeNotification : public PalConfigTab {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalConfigChangeNotification;
    static constexpr int32_t kResourceId = view_pal_config_change_notification::kView;
    // The keys the tab lists: (kind << 16) | field, kinds 2 to 10.
    static constexpr int32_t kFirstKey = 0x20000;
    static constexpr int32_t kLastKey = 0xAFFFF;

    explicit PalConfigChangeNotification(IModuleApp *app);

    // The record's selection on the right, the central configuration's rest on the left; 0x70002
    // without a record, else the result of reading the central configuration.
    [[nodiscard]] int32_t SetConfigData(ConfigData *data);
    void CreateControls() override;
    void InitControls() override;
    void UpdateControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void StoreSettings();
    ZTWString GetClassName() override { return ZTWString(u"PalConfigChangeNotification"); }

    // The five entry lists in kind order 2, 4, 6, 8, 10, each in its own order.
    [[nodiscard]] static int32_t ToEntryList(const ChangeNotificationSettings &settings, LBArray2 &entries);
    // Each key of kind 2, 4, 6, 8 or 10 into the list of its kind with its low 16 bits; others
    // are dropped. A property keeps its name from the names given.
    [[nodiscard]] static int32_t FromEntryList(const LBArray2 &entries, const LBArray2 &propertyNames,
                                               ChangeNotificationSettings &settings);

    const LBArray2 &GetAvailable() const { return m_available; }
    const LBArray2 &GetSelected() const { return m_selectedEntries; }

private:
    // The selected row's entry moves to the end of the other list.
    [[nodiscard]] int32_t Move(IxListBox *from, LBArray2 &source, LBArray2 &target);
    [[nodiscard]] int32_t Refresh();
    [[nodiscard]] int32_t RestoreDefaults();

    IModuleApp *m_app;
    LBArray2 m_available;
    LBArray2 m_selectedEntries;
    // The property names the central configuration and the record know, for the write-back.
    LBArray2 m_propertyNames;
    ChangeNotificationData m_availableData;
    ChangeNotificationData m_selectedData;
    IxListBox *m_left = nullptr;
    IxListBox *m_right = nullptr;
};
