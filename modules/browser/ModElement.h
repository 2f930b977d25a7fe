// The element browser's module (module id 1020): outside automation mode it makes the browser,
// the assigned-thumbnails and the web-template list palettes and its message receiver, keeps
// them in step with the session, and holds the user's cluster rights that hide the elements of
// foreign clusters from the browser's results.
#pragma once

#include "app/contracts/IModElement.h"
#include "app/core/ModVeskLayoutBase.h"
#include "app/core/ModuleLink.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "modules/browser/ElementBrowserViews.h"

#include <cstdint>
#include <vector>

class DataModelFactory;
class komData;

class ModElement : public ModVeskLayoutBase, public IModElement {
public:
    static constexpr int32_t kModuleId = 1020;
    static constexpr int16_t kEditionDunka = 4;

    explicit ModElement(const ElementPaletteMakers &makers = {});
    ~ModElement() override;

    // Outside automation mode the message receiver; 0x70019 when it cannot be made.
    [[nodiscard]] int32_t Init() override;
    // Outside automation mode the palettes whose makers are given, browser first; the browser's
    // creation code stops the rest.
    [[nodiscard]] int32_t CreatePalettes() override;
    // "VESK | Admin | UseCluster", the login name and, with clusters in use, the user's clusters;
    // the palettes refreshed first (not in the Dunka edition) and set up after. Always 0: an
    // unreadable section is shown.
    [[nodiscard]] int32_t ReadConfiguration() override;
    // The browser's criteria and results cleared, the palettes refreshed.
    void Logout() override;

    // The display setting handed to the thumbnails; the browser's buttons and the thumbnails
    // brought up to date.
    void RefreshPalettes();

    [[nodiscard]] int32_t NumberPositions(const IxUIDRef &document) override;
    int32_t HasSimilarElementService() override;
    [[nodiscard]] int32_t SearchSimilarElements(const proKeyObj &element) override;
    [[nodiscard]] int32_t CopyComponentForElement(const IxUIDRef &document, Document &context,
                                                  const proKeyObj &target, const komKeyObj &source,
                                                  int32_t sourceHasVariant, int32_t placeAfterwards,
                                                  const ZTRealPoint *point, int32_t placement,
                                                  ZTObjArr &newComponents, int32_t &copyToAll,
                                                  int32_t &placeInAll) override;
    [[nodiscard]] int32_t GetElementCluster(const proData &element, int32_t &cluster) override;
    [[nodiscard]] int32_t FilterByUserClusters(ZTObjArr &elements) override;
    [[nodiscard]] int32_t FilterByCatalogTypeRights(const ktyKeyObj &catalogType, ZTObjArr &elements) override;
    [[nodiscard]] int32_t ShowWebPreviewList(int32_t show) override;
    [[nodiscard]] int32_t ShowProjectElements() override;
    [[nodiscard]] int32_t RequestWebPreview(const ZTWString &templateName, const ZTObjArr &elements) override;
    void SetDragBounds(const ZTRealRect &bounds) override { m_dragBounds = bounds; }
    [[nodiscard]] int32_t GetDragBounds(ZTRealRect &bounds) const override;
    // Handed to the browser palette while it exists.
    void OnLanguageChanged(const LanguageContext &language) override;
    int32_t GetBrowserGroupingKey() const override;
    void ShowAssignedThumbnails(const proKeyObj &element) override;

    // The palettes made, null when absent; the receiver looks them up for each message.
    ElementBrowserView *GetBrowser() const { return m_browser; }
    AssignedThumbsView *GetThumbnails() const { return m_thumbnails; }
    WebPreviewListView *GetWebPreview() const { return m_webPreview; }

    // What the module's receiver holds it by.
    ModuleLinks<ModElement> &GetLinks() { return m_links; }

    int32_t UsesClusters() const { return m_useCluster; }
    const ZTWString &GetUserName() const { return m_userName; }
    const std::vector<int32_t> &GetUserClusters() const { return m_userClusters; }

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *Factory() const;
    // "VESK | CopyComponents | CopyComponentsCrossVariantType"; 0 when it cannot be read.
    int32_t IsCrossVariantTypeCopy();
    // The copy-text dialog's stored "copy in all variants" decides an undecided copyToAll.
    [[nodiscard]] int32_t ReadCopyTextAllVariants(int32_t &copyToAll);
    // Each of the target's variants takes the source's variant of the same variant type.
    [[nodiscard]] int32_t CopyComponentSameVariantType(const IxUIDRef &document, Document &context,
                                                       const proKeyObj &target, const komData &sourceRow,
                                                       int32_t placement, ZTObjArr &newComponents, int32_t &copyToAll);
    // Each of the target's variants gets a copy of the one source variant; more than one variant
    // asks whether to copy into all of them.
    [[nodiscard]] int32_t CopyComponentCrossVariantType(const IxUIDRef &document, Document &context,
                                                        const proKeyObj &target, const komKeyObj &source,
                                                        int32_t placement, ZTObjArr &newComponents,
                                                        int32_t &copyToAll);
    int32_t IsAutomation() const;

    ElementPaletteMakers m_makers;
    ElementBrowserView *m_browser = nullptr;
    AssignedThumbsView *m_thumbnails = nullptr;
    WebPreviewListView *m_webPreview = nullptr;
    int32_t m_useCluster = 0;
    ZTWString m_userName;
    std::vector<int32_t> m_userClusters;
    // The code of the cluster-rights query of the last login: while set, no element is shown.
    int32_t m_clusterRightsError = 0;
    ZTRealRect m_dragBounds;
    // The receiver's reference to the module; last, so it is cleared first.
    ModuleLinks<ModElement> m_links{*this};
};

// The start-up table's maker.
ModVeskLayoutBase *MakeModElement();
