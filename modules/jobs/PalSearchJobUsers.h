// The job search's tab "Project & Users": project type, campaign, projects and variants, and
// the recipients and submitters of the jobs. Without "MaySeeAllJobs" the user list holds only
// the own login name and the recipients are always that name, whatever the stored filter says.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "data/views/PalSearchJobUsers.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class DlgSearchJob;
class IxButton;
class IxEdit;
class IxPopup;
class JobFilter;
class IModuleApp;

// Keeps the user's choice apart from the JobFilter: edits stay in the members until SaveToFilter
// is called.
class PalSearchJobUsers : public IxPallete {
public:
    static constexpr int32_t kWindowId = inid::kWindowPalSearchJobUsers;
    static constexpr int32_t kResourceId = view_pal_search_job_users::kView;
    static constexpr int32_t kTitleText = 0x7D0003;

    PalSearchJobUsers(IModuleApp *app, DlgSearchJob *dialog);

    // Keeps the pointer, not a copy, so the filter has to outlive its use here. With null,
    // SaveToFilter does nothing and FillFromFilter shows the current choice.
    void SetFilter(JobFilter *filter) { m_filter = filter; }
    void CreateControls() override;
    void InitControls() override;
    void OnControlEvent(int32_t widgetId, int32_t event) override;
    void UpdateControls() override;
    ZTWString GetClassName() override { return ZTWString(u"PalSearchJobUsers"); }

    void FillFromFilter();
    void SaveToFilter();
    void SetModified(int32_t flag);

    // The Load methods give 0 on success and otherwise an error code, which the callers show in an
    // alert.
    [[nodiscard]] int32_t LoadProjectTypes();
    [[nodiscard]] int32_t LoadUsers();
    [[nodiscard]] int32_t LoadCampaigns();
    [[nodiscard]] int32_t LoadProjects();
    [[nodiscard]] int32_t LoadVariants();
    void SetProjectType(int32_t key);
    void SetCampaign(int32_t key);
    // The four Set methods below accept the tab's own member as argument and then just refresh the
    // display.
    void SetProjects(const ZTKeyArr &keys);
    void SetVariants(const ZTKeyArr &keys);
    void SetRecipients(const ZTWStrArr &names);
    void SetSubmitters(const ZTWStrArr &names);
    // With the names of the chosen entries; the user chooses in the selection dialog.
    void ChooseUsers(int32_t submitters);
    void ChooseProjects();
    void ChooseVariants();

    int32_t refill = 1;
    int32_t MaySeeAllJobs() const { return m_maySeeAll; }
    const LBArray2 &GetUsers() const { return m_users; }
    const LBArray2 &GetProjectTypes() const { return m_types; }
    const LBArray2 &GetCampaigns() const { return m_campaigns; }
    const LBArray2 &GetProjectList() const { return m_projects; }
    const ZTWStrArr &GetRecipients() const { return m_recipients; }
    const ZTWStrArr &GetSubmitters() const { return m_submitters; }

private:
    void ShowNames();
    ZTWString AllText() const;
    [[nodiscard]] int32_t Choose(int32_t title, LBArray2 &list, ZTKeyArr &chosen, int32_t column);

    IModuleApp *m_app;
    DlgSearchJob *m_dialog;
    IxPopup *m_typePopup = nullptr, *m_campaignPopup = nullptr;
    IxEdit *m_projectEdit = nullptr, *m_variantEdit = nullptr, *m_recipientEdit = nullptr, *m_submitterEdit = nullptr;
    IxButton *m_projectButton = nullptr, *m_variantButton = nullptr, *m_recipientButton = nullptr,
             *m_submitterButton = nullptr;
    // Key of the content language, used for the names of project types and variants; 0 if no
    // context was there.
    int32_t m_language = 0;
    int32_t m_projectType = 0;
    int32_t m_campaign = 0;
    // 1 with the right to see all jobs, else 0; read once in the constructor.
    int32_t m_maySeeAll = 0;
    int32_t m_changed = 0;
    // The entries on offer, each with its key. Key 0 is "all"; m_users lacks that entry without
    // the right.
    LBArray2 m_types, m_campaigns, m_projects, m_variantTypes, m_users;
    ZTWString m_login;
    // Chosen users by name, since the keys in m_users are mere positions.
    ZTWStrArr m_recipients, m_submitters;
    // Chosen keys; a 0 among them means "all", and the Set methods keep them from being empty.
    ZTKeyArr m_chosenProjects, m_chosenVariants;
    JobFilter *m_filter = nullptr;
};
