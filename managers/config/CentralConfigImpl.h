// The typed copy of the fixed central-configuration keys. Every load starts from the values
// before the first load, so that nothing of an earlier configuration (another cluster, rows
// replaced) survives it.
#pragma once

#include "managers/impl/ICentralConfig.h"

#include <cstddef>
#include <cstdint>

class ZTWConfig;

class CentralConfigImpl : public ICentralConfig {
public:
    explicit CentralConfigImpl(ZTUnknown *factory) : m_factory(factory) { SetDefaults(); }

    static void *operator new(std::size_t size) noexcept;
    static void operator delete(void *block) noexcept;

    int32_t GetClassId() const override { return kInterfaceId; }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return new CentralConfigImpl(m_factory); }
    ZTUnknown *QueryInterface(int32_t id) override { return m_factory ? m_factory->QueryInterface(id) : nullptr; }

    int32_t Load() override;
    int32_t GetReserved() override { return 0; }
    int32_t GetLockAlways() override { return m_lockAlways; }
    void GetNumericPositiveList(ZTString &out) override { out = m_numericPositiveList; }
    void GetNumericNegativeList(ZTString &out) override { out = m_numericNegativeList; }
    void GetAlphaPositiveList(ZTString &out) override { out = m_alphaPositiveList; }
    void GetAlphaNegativeList(ZTString &out) override { out = m_alphaNegativeList; }
    int32_t GetSortAllVariants() override { return m_sortAllVariants; }
    int32_t GetUseDepartments() override { return m_useDepartments; }
    int32_t GetIgnoreCaseBySearch() override { return m_ignoreCaseBySearch; }
    int32_t GetEnableComponentIndexing() override { return m_enableComponentIndexing; }
    int32_t GetEnableArticleIndexing() override { return m_enableArticleIndexing; }
    int32_t GetEnableElementIndexing() override { return m_enableElementIndexing; }
    int32_t GetEnablePropertyIndexing() override { return m_enablePropertyIndexing; }
    int32_t GetEnablePriceIndexing() override { return m_enablePriceIndexing; }
    int32_t GetEnableAssetIndexing() override { return m_enableAssetIndexing; }
    int32_t GetPlaceStaggeredOffset() override { return m_placeStaggeredOffset; }
    int32_t GetAlphaUppercase() override { return m_alphaUppercase; }
    int16_t GetCustomer() override { return m_customer; }
    int16_t GetStatusDlgCloseDoc() override { return m_statusDlgCloseDoc; }
    int32_t GetWorkflowEnabled() override { return m_workflowEnabled; }
    int32_t GetStrictRoleCheck() override { return m_strictRoleCheck; }
    int32_t GetResourcePlanningEnabled() override { return m_resourcePlanningEnabled; }
    int32_t GetJPEGOnly() override { return m_jPEGOnly; }
    int16_t GetThumbnailQuality() override { return m_quality; }
    int32_t GetThumbnailSize() override { return m_size; }
    int32_t IsCustomer(int16_t number) override { return m_customer == number ? 1 : 0; }
    int32_t GetReferences() override { return m_references; }
    int32_t GetSortAttrByMandatory() override { return m_sortAttrByMandatory; }
    int32_t IsStatusDlgCloseDoc(int16_t mode) override { return m_statusDlgCloseDoc == mode ? 1 : 0; }
    int32_t GetDisableAttrOrder() override { return m_disableAttrOrder; }
    int32_t GetCopytextBoxesAtEveryElement() override { return m_copytextBoxesAtEveryElement; }
    int32_t GetComponentInheritance() override { return m_componentInheritance; }
    int16_t GetWorkflowFlags() override { return m_workflowFlags; }
    void GetAutoGroupOnOpen(ZTWString &out) override { out = m_autoGroupOnOpen; }
    int32_t GetPlacementAuto() override { return m_placementAuto; }
    int32_t GetJobListMaxEntries() override { return m_jobListMaxEntries; }
    int32_t GetConcatOrderPrePostfix() override { return m_concatOrderPrePostfix; }
    int32_t GetAskAcceptJob() override { return m_askAcceptJob; }
    int32_t GetPrintingPlantPlanningEnabled() override { return m_printingPlantPlanningEnabled; }
    void GetPrintingPlantPlanningTemplate(ZTWString &out) override { out = m_printingPlantPlanningTemplate; }
    int32_t GetSortArticlesOnDocumentOpen() override { return m_sortArticlesOnDocumentOpen; }
    int32_t GetElementSplitEnabled() override { return m_elementSplitEnabled; }
    int32_t GetCroppingEnabled() override { return m_croppingEnabled; }
    int32_t GetPreserveRasterFieldInfo() override { return m_preserveRasterFieldInfo; }
    int32_t GetUseSpellchecking() override { return m_useSpellchecking; }
    int32_t GetOfflineEnabled() override { return m_offlineEnabled; }
    void GetDefaultLanguage(ZTWString &out) override { out = m_defaultLanguage; }
    int32_t GetSyncLayoutIfSameArticle() override { return m_syncLayoutIfSameArticle; }
    int32_t GetAutopopulation() override { return m_autopopulation; }
    int32_t GetAutopopulationAddPages() override { return m_autopopulationAddPages; }
    int32_t GetPhotoshopPresent() override { return m_photoshopPresent; }
    int32_t GetUsePhotoshopForPDF() override { return m_usePhotoshopForPDF; }
    int32_t GetPhotoshopTimeout() override { return m_photoshopTimeout; }
    int32_t GetPDFGenerationEnabled() override { return m_pDFGenerationEnabled; }
    int32_t GetCompressionEnabled() override { return m_compressionEnabled; }
    int32_t GetSyncComponentsByCategory() override { return m_syncComponentsByCategory; }
    int32_t GetElementSplitSuggestion() override { return m_elementSplitSuggestion; }
    void GetElementUniqueKey(ZTWString &out) override { out = m_elementUniqueKey; }
    void GetEnforcedCopyMode(ZTWString &out) override { out = m_enforcedCopyMode; }
    void GetClearOnCatalogChange(ZTWString &out) override { out = m_clearOnCatalogChange; }
    void GetClearOnObjectIdChange(ZTWString &out) override { out = m_clearOnObjectIdChange; }
    void GetConditionalFlashArticleField(ZTWString &field, ZTWString &op, ZTWString &operand) override { field = m_conditionalFlashArticleField; op = m_conditionalFlashArticleFieldOperator; operand = m_conditionalFlashArticleFieldOperand; }
    int32_t GetSuppressZOrderRepairOnDocOpen() override { return m_suppressZOrderRepairOnDocOpen; }
    int32_t GetMobileEnabled() override { return m_veskMobileEnabled; }
    int32_t GetRemoveUnusedMasterPages() override { return m_removeUnusedMasterPages; }
    int16_t GetDefaultImageBoxScaling() override { return m_defaultImageBoxScaling; }
    int32_t GetChannels() override { return m_channels; }
    int32_t GetLimitToProjectChannels() override { return m_limitToProjectChannels; }
    int32_t GetSaveUsingWebService() override { return m_saveUsingWebService; }
    int32_t GetChangeHistory() override { return m_changeHistory; }

    // '1', 'J' and 'Y' give 1, 'S' gives 2, anything else 0.
    virtual int32_t TriState(char c) const;

    // The process-wide switches: the bitmap writer's JPEG-only flag and quality (100 at start),
    // and the scoping switch of the rights checks.
    static int16_t JpegQuality();
    static int32_t JpegOnly();
    static int32_t UpdateDoneCatalogs();

private:
    void SetDefaults();
    void Read(ZTWConfig &c);

    ZTUnknown *m_factory;
    int32_t m_lockAlways;
    int32_t m_saveUsingWebService;
    int32_t m_sortAllVariants;
    int32_t m_alphaUppercase;
    ZTString m_numericPositiveList;
    ZTString m_numericNegativeList;
    ZTString m_alphaPositiveList;
    ZTString m_alphaNegativeList;
    int16_t m_customer;
    ZTWString m_enforcedCopyMode;
    int32_t m_useDepartments;
    int32_t m_useSpellchecking;
    int32_t m_ignoreCaseBySearch;
    int32_t m_photoshopPresent;
    int32_t m_usePhotoshopForPDF;
    int32_t m_photoshopTimeout;
    int16_t m_statusDlgCloseDoc;
    int32_t m_workflowEnabled;
    int32_t m_strictRoleCheck;
    int32_t m_resourcePlanningEnabled;
    int32_t m_jobListMaxEntries;
    int32_t m_askAcceptJob;
    int32_t m_jPEGOnly;
    int16_t m_quality;
    int32_t m_size;
    int32_t m_references;
    int32_t m_sortArticlesOnDocumentOpen;
    int32_t m_elementSplitEnabled;
    int32_t m_syncLayoutIfSameArticle;
    ZTWString m_elementUniqueKey;
    int32_t m_disableAttrOrder;
    int32_t m_sortAttrByMandatory;
    int32_t m_copytextBoxesAtEveryElement;
    int32_t m_componentInheritance;
    ZTWString m_autoGroupOnOpen;
    int32_t m_placeStaggeredOffset;
    int32_t m_suppressZOrderRepairOnDocOpen;
    int32_t m_placementAuto;
    int32_t m_concatOrderPrePostfix;
    int32_t m_updateDoneCatalogs;
    int32_t m_printingPlantPlanningEnabled;
    ZTWString m_printingPlantPlanningTemplate;
    int32_t m_croppingEnabled;
    int32_t m_preserveRasterFieldInfo;
    int16_t m_defaultImageBoxScaling;
    int32_t m_offlineEnabled;
    int32_t m_enableComponentIndexing;
    int32_t m_enableArticleIndexing;
    int32_t m_enableElementIndexing;
    int32_t m_enablePropertyIndexing;
    int32_t m_enablePriceIndexing;
    int32_t m_enableAssetIndexing;
    ZTWString m_defaultLanguage;
    int32_t m_pDFGenerationEnabled;
    int32_t m_compressionEnabled;
    int32_t m_syncComponentsByCategory;
    int32_t m_channels;
    int32_t m_autopopulation;
    int32_t m_elementSplitSuggestion;
    int32_t m_changeHistory;
    ZTWString m_clearOnCatalogChange;
    ZTWString m_clearOnObjectIdChange;
    ZTWString m_conditionalFlashArticleField;
    ZTWString m_conditionalFlashArticleFieldOperator;
    ZTWString m_conditionalFlashArticleFieldOperand;
    int32_t m_veskMobileEnabled;
    int32_t m_removeUnusedMasterPages;
    int32_t m_autopopulationAddPages;
    int32_t m_limitToProjectChannels;
    int16_t m_workflowFlags;
};
