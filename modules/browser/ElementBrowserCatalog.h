// The project structure behind the element browser's place criteria: the project types the user
// may see, and for the current one its campaigns, projects and project variants; the working
// plans; the sections, document statuses and folio versions of one project or plan on demand.
// Choosing a project type or a campaign reloads what depends on it. No controls, no messages.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/lanData.h"

#include <cstdint>

class DataModelFactory;
class IModuleApp;

class PalElementBrowserCatalog {
public:
    static constexpr int32_t kHeadVariants = -5;

    explicit PalElementBrowserCatalog(IModuleApp &app);
    virtual ~PalElementBrowserCatalog();
    PalElementBrowserCatalog(const PalElementBrowserCatalog &) = delete;
    PalElementBrowserCatalog &operator=(const PalElementBrowserCatalog &) = delete;

    // A cluster the user may see: any with clusters off, cluster 0 and for a user without clusters.
    virtual bool IsClusterOfUser(int32_t cluster) const;
    virtual bool IsCatalogTypeVisible(int32_t catalogType);
    [[nodiscard]] virtual int32_t GetCatalogTypeClusters(int32_t catalogType, ZTObjArr &clusters);

    // After a login: the cluster switch, the user and his clusters, the project types.
    [[nodiscard]] int32_t Init();
    void SetLanguage(const lanKeyObj &language) { m_language = language; }
    // A key not listed makes the first type current; the current one reloads nothing.
    void SelectCatalogType(int32_t catalogType);
    void ResetCatalogType();
    [[nodiscard]] int32_t SelectCampaign(int32_t index);
    [[nodiscard]] int32_t SelectCampaignByName(const ZTWString &name);

    int32_t GetCatalogTypeKey() const;
    // 0 for the " - " entry and outside the list.
    int32_t GetCampaignKey() const;
    // The project type whose projects are loaded (0 for none).
    int32_t GetLoadedCatalogTypeKey() const { return m_loadedType; }

    [[nodiscard]] int32_t GetCatalogTypes(LBArray2 &out) const;
    [[nodiscard]] int32_t GetCampaigns(LBArray2 &out) const { return out.CopyFrom(m_campaigns); }
    [[nodiscard]] int32_t GetProjects(LBArray2 &out) const { return out.CopyFrom(m_projects); }
    [[nodiscard]] int32_t GetProjectVariants(LBArray2 &out) const { return out.CopyFrom(m_variants); }
    [[nodiscard]] int32_t GetWorkingPlans(LBArray2 &out) const { return out.CopyFrom(m_plans); }

    [[nodiscard]] int32_t LoadWorkingPlans();
    [[nodiscard]] int32_t GetSections(int32_t project, LBArray2 &out);
    // Plan 0: the statuses of every plan; each text once.
    [[nodiscard]] int32_t GetDocumentStatuses(int32_t plan, LBArray2 &out);
    [[nodiscard]] int32_t GetFolioVersions(int32_t project, LBArray2 &out);

    [[nodiscard]] int32_t RemoveInvisibleCatalogTypes(ZTObjArr &catalogTypes);

private:
    void ReleaseHeldType();
    DataModelFactory *Factory() const;
    [[nodiscard]] int32_t LoadCatalogTypes();
    [[nodiscard]] int32_t LoadCatalogType();
    [[nodiscard]] int32_t LoadCampaigns();
    [[nodiscard]] int32_t LoadProjectVariants(int32_t catalogType);
    [[nodiscard]] int32_t LoadProjects();
    void ReloadMenus();

    IModuleApp &m_app;
    int32_t m_loadedType = 0;
    bool m_typeHeld = false;
    // The type whose object is held: a key 0 leaves it held while the loaded key changes.
    int32_t m_heldType = 0;
    int32_t m_typeIndex = -1;
    int32_t m_campaignIndex = 0;
    LBArray2 m_campaigns;
    LBArray2 m_projects;
    LBArray2 m_variants;
    LBArray2 m_plans;
    LBArray2 m_types;
    ZTObjArr m_records; // CatalogInfo of the accessible projects of the loaded type
    lanKeyObj m_language;
    int32_t m_useCluster = 0;
    ZTWString m_userName;
    ZTKeyArr m_userClusters;
};
