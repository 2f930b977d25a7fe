// "Assign job recipients": every user and work group of the database on the left, the chosen
// recipients sorted by name on the right. ">>" and "<<" (or a double click) move one node; the
// caller hands in the current recipients and takes the new choice back after OK.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "data/views/JobReceiver.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class IxTreeCtrl;
class JobRecipientTreeCtrlData;
class JobRecipientTreeLoader;
class JobUserGroupTreeLoader;
class IModuleApp;
class ZTObjHashTable;

class DlgJobReceiver : public IxDialog {
public:
    static constexpr int32_t kWindowId = inid::kWindowDlgJobReceiver;
    static constexpr int32_t kResourceId = view_job_receiver::kView;
    static constexpr int32_t kTitleText = 0x7C0020;
    // A double click on a tree node.
    static constexpr int32_t kNodeOpened = 4;

    explicit DlgJobReceiver(IModuleApp *app);
    ~DlgJobReceiver() override;
    DlgJobReceiver(const DlgJobReceiver &) = delete;
    DlgJobReceiver &operator=(const DlgJobReceiver &) = delete;

    // Users as (any key, name), groups as (key, name); before DoModal.
    void SetRecipients(const LBArray2 &users, const LBArray2 &groups);
    // After OK: users as (0, name), groups as (key, name), in the order shown.
    [[nodiscard]] int32_t GetRecipients(LBArray2 &users, LBArray2 &groups) const;

    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"DlgJobReceiver"); }

    void AddSelected();
    void RemoveSelected();

    JobRecipientTreeCtrlData *GetLeft() const { return m_leftData; }
    JobRecipientTreeCtrlData *GetRight() const { return m_rightData; }
    JobRecipientTreeLoader *GetRecipientLoader() const { return m_rightLoader; }

private:
    [[nodiscard]] int32_t Build();

    IModuleApp *m_app;
    int32_t m_changed = 0;
    IxTreeCtrl *m_left = nullptr;
    IxTreeCtrl *m_right = nullptr;
    ZTObjHashTable *m_leftNodes = nullptr;
    ZTObjHashTable *m_rightNodes = nullptr;
    LBArray2 m_users;
    LBArray2 m_groups;
    JobRecipientTreeCtrlData *m_leftData = nullptr;
    JobRecipientTreeCtrlData *m_rightData = nullptr;
    JobUserGroupTreeLoader *m_leftLoader = nullptr;
    JobRecipientTreeLoader *m_rightLoader = nullptr;
};
