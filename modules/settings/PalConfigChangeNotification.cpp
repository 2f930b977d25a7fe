#include "modules/settings/PalConfigChangeNotification.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "data/views/PalConfigChangeNotification.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxStaticText.h"
#include "modules/settings/DlgConfig.h"

#include <iterator>
#include <new>

namespace pal_config_change_notification {

constexpr int32_t TabText(int32_t id) {
    return (112 << 16) | id;
}
constexpr int32_t kDoubleClick = 5;
// The lists of the settings that hold entries, in kind order: kinds 2, 4, 6, 8, 10.
constexpr ChangeNotificationSettings::List kEntryLists[] = {
    ChangeNotificationSettings::kElementArticles, ChangeNotificationSettings::kElements,
    ChangeNotificationSettings::kArticles, ChangeNotificationSettings::kPrices,
    ChangeNotificationSettings::kAttributeTexts};

int32_t KindOf(size_t list) {
    return static_cast<int32_t>((list + 1) * 2);
}

// Every property name of the settings not yet in the list.
int32_t AddNames(const ChangeNotificationSettings &settings, LBArray2 &names) {
    const LBArray2 &own = settings.Get(ChangeNotificationSettings::kAttributeNames);
    for (int32_t i = 0; i < own.GetCount(); ++i)
        if (names.FindKey(own.GetKeyAt(i)) < 0)
            if (const int32_t rc = names.Add(*own.GetTextAt(i), own.GetKeyAt(i)))
                return rc;
    return 0;
}

} // namespace pal_config_change_notification

using namespace pal_config_change_notification;

ZTWString ChangeNotificationData::GetCellText(int32_t columnId, int32_t rowKey) {
    if (columnId == kTypeColumn) {
        if (rowKey < PalConfigChangeNotification::kFirstKey || rowKey > PalConfigChangeNotification::kLastKey)
            return ZTWString();
        int32_t text = 0;
        switch (rowKey >> 16) {
        case 2:
        case 4:
            text = 76;
            break;
        case 6:
            text = 77;
            break;
        case 8:
            text = 78;
            break;
        case 10:
            text = 1195;
            break;
        default:
            return ZTWString();
        }
        ZTWString out;
        if (m_app)
            ZTDiscard(m_app->GetText((6 << 16) | text, out), "a missing type name leaves the cell empty");
        return out;
    }
    if (columnId == kNameColumn && m_entries) {
        const int32_t at = m_entries->FindKey(rowKey);
        if (at >= 0)
            return *m_entries->GetTextAt(at);
    }
    return ZTWString();
}

int32_t ChangeNotificationData::SetColumns(const LBArray2 *entries) {
    int32_t rc = 0;
    if (GetColumnPosition(kTypeColumn) < 0)
        rc = AddColumnWithTextId(kTypeColumn, 9, (6 << 16) | 35, 60, 0, -1);
    if (rc == 0 && GetColumnPosition(kNameColumn) < 0)
        rc = AddColumnWithTextId(kNameColumn, 9, (6 << 16) | 33, 100, 0, -1);
    return rc != 0 ? rc : SetEntries(entries);
}

int32_t ChangeNotificationData::SetEntries(const LBArray2 *entries) {
    m_entries = entries;
    ClearRows();
    int32_t rc = 0;
    for (int32_t i = 0; entries && i < entries->GetCount() && rc == 0; ++i)
        rc = AddRow(entries->GetKeyAt(i));
    RedrawView();
    return rc;
}

PalConfigChangeNotification::PalConfigChangeNotification(IModuleApp *app)
    : PalConfigTab(kWindowId, kResourceId), m_app(app), m_availableData(app), m_selectedData(app) {}

int32_t PalConfigChangeNotification::ToEntryList(const ChangeNotificationSettings &settings, LBArray2 &entries) {
    entries.Clear();
    for (size_t l = 0; l < std::size(kEntryLists); ++l) {
        const LBArray2 &list = settings.Get(kEntryLists[l]);
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (const int32_t rc = entries.Add(*list.GetTextAt(i), (KindOf(l) << 16) | (list.GetKeyAt(i) & 0xFFFF)))
                return rc;
    }
    return 0;
}

int32_t PalConfigChangeNotification::FromEntryList(const LBArray2 &entries, const LBArray2 &propertyNames,
                                                   ChangeNotificationSettings &settings) {
    settings.Clear();
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const int32_t key = entries.GetKeyAt(i);
        const int32_t kind = key >> 16;
        if (key < kFirstKey || key > kLastKey || kind % 2 != 0)
            continue;
        const int32_t field = key & 0xFFFF;
        const ChangeNotificationSettings::List list = kEntryLists[kind / 2 - 1];
        if (const int32_t rc = settings.Get(list).Add(*entries.GetTextAt(i), field))
            return rc;
        // The INI writes a selected property under its name.
        if (list == ChangeNotificationSettings::kAttributeTexts)
            if (const int32_t at = propertyNames.FindKey(field); at >= 0)
                if (const int32_t rc =
                        settings.Get(ChangeNotificationSettings::kAttributeNames).Add(*propertyNames.GetTextAt(at), field))
                    return rc;
    }
    return 0;
}

int32_t PalConfigChangeNotification::SetConfigData(ConfigData *data) {
    if (const int32_t rc = PalConfigTab::SetConfigData(data))
        return rc;
    int32_t rc = ToEntryList(data->ChangeNotification, m_selectedEntries);
    m_propertyNames.Clear();
    if (rc == 0)
        rc = AddNames(data->ChangeNotification, m_propertyNames);
    ChangeNotificationSettings central;
    if (rc == 0)
        rc = central.ReadFromCentralConfig(m_app);
    if (rc == 0)
        rc = ToEntryList(central, m_available);
    if (rc == 0)
        rc = AddNames(central, m_propertyNames);
    for (int32_t i = m_available.GetCount() - 1; rc == 0 && i >= 0; --i)
        if (m_selectedEntries.FindKey(m_available.GetKeyAt(i)) >= 0)
            rc = LBArrayRemoveAt(m_available, i);
    if (rc == 0)
        rc = m_availableData.SetColumns(&m_available);
    if (rc == 0)
        rc = m_selectedData.SetColumns(&m_selectedEntries);
    return rc;
}

void PalConfigChangeNotification::CreateControls() {
    m_left = new (std::nothrow) IxListBox(this, view_pal_config_change_notification::kAvailable);
    m_right = new (std::nothrow) IxListBox(this, view_pal_config_change_notification::kSelected);
    const std::initializer_list<IxControl *> controls = {
        new (std::nothrow)
            IxStaticText(this, view_pal_config_change_notification::kAvailableForChangeNotification, TabText(59)),
        m_left,
        new (std::nothrow)
            IxStaticText(this, view_pal_config_change_notification::kSelectedForChangeNotification, TabText(60)),
        m_right,
        new (std::nothrow) IxButton(this, view_pal_config_change_notification::kAdd, TabText(61)),
        new (std::nothrow) IxButton(this, view_pal_config_change_notification::kRemove, TabText(62)),
        new (std::nothrow) IxButton(this, view_pal_config_change_notification::kRestore, TabText(63)),
    };
    bool made = true;
    for (IxControl *control : controls)
        made = made && control;
    const int32_t rc = made ? AttachControls(controls) : ZTErr::ALLOCERR;
    if (rc != 0) {
        m_left = m_right = nullptr;
        IxErrorAlert(rc);
    }
}

void PalConfigChangeNotification::InitControls() {
    if (!m_left)
        return;
    m_left->SetListData(&m_availableData);
    m_right->SetListData(&m_selectedData);
    m_availableData.RedrawView();
    m_selectedData.RedrawView();
    UpdateControls();
}

void PalConfigChangeNotification::UpdateControls() {
    if (!m_left)
        return;
    EnableControl(view_pal_config_change_notification::kRestore, m_data ? 1 : 0);
    EnableControl(view_pal_config_change_notification::kAdd, m_left->GetSelectedCount() > 0 ? 1 : 0);
    EnableControl(view_pal_config_change_notification::kRemove, m_right->GetSelectedCount() > 0 ? 1 : 0);
}

int32_t PalConfigChangeNotification::Refresh() {
    int32_t rc = m_availableData.SetEntries(&m_available);
    if (rc == 0)
        rc = m_selectedData.SetEntries(&m_selectedEntries);
    return rc;
}

int32_t PalConfigChangeNotification::Move(IxListBox *from, LBArray2 &source, LBArray2 &target) {
    const int32_t row = from->GetSelectedRowAt(0);
    if (row < 0 || row >= source.GetCount())
        return 0;
    const ZTWString text = *source.GetTextAt(row);
    const int32_t key = source.GetKeyAt(row);
    if (const int32_t rc = target.Add(text, key))
        return rc;
    if (const int32_t rc = LBArrayRemoveAt(source, row))
        return rc;
    from->SelectAll(0);
    return Refresh();
}

int32_t PalConfigChangeNotification::RestoreDefaults() {
    ChangeNotificationSettings central;
    if (const int32_t rc = central.ReadFromCentralConfig(m_app))
        return rc;
    LBArray2 all;
    if (const int32_t rc = ToEntryList(central, all))
        return rc;
    if (const int32_t rc = AddNames(central, m_propertyNames))
        return rc;
    if (const int32_t rc = m_available.CopyFrom(all))
        return rc;
    m_selectedEntries.Clear();
    return Refresh();
}

void PalConfigChangeNotification::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_left)
        return;
    int32_t rc = 0;
    if (widgetId == view_pal_config_change_notification::kAdd ||
        (widgetId == view_pal_config_change_notification::kAvailable && event == kDoubleClick))
        rc = Move(m_left, m_available, m_selectedEntries);
    else if (widgetId == view_pal_config_change_notification::kRemove ||
             (widgetId == view_pal_config_change_notification::kSelected && event == kDoubleClick))
        rc = Move(m_right, m_selectedEntries, m_available);
    else if (widgetId == view_pal_config_change_notification::kRestore)
        rc = RestoreDefaults();
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

void PalConfigChangeNotification::StoreSettings() {
    if (!m_data)
        return;
    ChangeNotificationSettings chosen;
    int32_t rc = FromEntryList(m_selectedEntries, m_propertyNames, chosen);
    if (rc == 0)
        rc = m_data->ChangeNotification.CopyFrom(chosen);
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    m_data->AllowLocalConfig = m_selectedEntries.GetCount() > 0 ? 1 : 0;
}
