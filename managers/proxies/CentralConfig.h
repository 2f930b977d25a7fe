// The proxy of the central-configuration key catalogue; detached, each getter gives the value
// the modules expect without a session, and the out-text getters without a default leave the
// caller's texts as they are.
#pragma once

#include "managers/impl/ICentralConfig.h"
#include "managers/proxies/ProxyFrame.h"

class CentralConfig : public ProxyBase<ICentralConfig, CentralConfig> {
public:
    using ProxyBase::ProxyBase;

    int32_t Load() override { return Impl() ? Impl()->Load() : 0; }
    int32_t GetReserved() override { return 0; }
    int32_t GetLockAlways() override {
        return Impl() ? Impl()->GetLockAlways() : 0;
    }
    void GetNumericPositiveList(ZTString &out) override {
        if (Impl())
            Impl()->GetNumericPositiveList(out);
    }
    void GetNumericNegativeList(ZTString &out) override {
        if (Impl())
            Impl()->GetNumericNegativeList(out);
    }
    void GetAlphaPositiveList(ZTString &out) override {
        if (Impl())
            Impl()->GetAlphaPositiveList(out);
    }
    void GetAlphaNegativeList(ZTString &out) override {
        if (Impl())
            Impl()->GetAlphaNegativeList(out);
    }
    int32_t GetSortAllVariants() override {
        return Impl() ? Impl()->GetSortAllVariants() : 1;
    }
    int32_t GetUseDepartments() override {
        return Impl() ? Impl()->GetUseDepartments() : 1;
    }
    int32_t GetIgnoreCaseBySearch() override {
        return Impl() ? Impl()->GetIgnoreCaseBySearch() : 0;
    }
    int32_t GetEnableComponentIndexing() override {
        return Impl() ? Impl()->GetEnableComponentIndexing() : 0;
    }
    int32_t GetEnableArticleIndexing() override {
        return Impl() ? Impl()->GetEnableArticleIndexing() : 0;
    }
    int32_t GetEnableElementIndexing() override {
        return Impl() ? Impl()->GetEnableElementIndexing() : 0;
    }
    int32_t GetEnablePropertyIndexing() override {
        return Impl() ? Impl()->GetEnablePropertyIndexing() : 0;
    }
    int32_t GetEnablePriceIndexing() override {
        return Impl() ? Impl()->GetEnablePriceIndexing() : 0;
    }
    int32_t GetEnableAssetIndexing() override {
        return Impl() ? Impl()->GetEnableAssetIndexing() : 0;
    }
    int32_t GetPlaceStaggeredOffset() override {
        return Impl() ? Impl()->GetPlaceStaggeredOffset() : 0;
    }
    int32_t GetAlphaUppercase() override {
        return Impl() ? Impl()->GetAlphaUppercase() : 0;
    }
    int16_t GetCustomer() override {
        return Impl() ? Impl()->GetCustomer() : 0;
    }
    int16_t GetStatusDlgCloseDoc() override {
        return Impl() ? Impl()->GetStatusDlgCloseDoc() : 0;
    }
    int32_t GetWorkflowEnabled() override {
        return Impl() ? Impl()->GetWorkflowEnabled() : 0;
    }
    int32_t GetStrictRoleCheck() override {
        return Impl() ? Impl()->GetStrictRoleCheck() : 0;
    }
    int32_t GetResourcePlanningEnabled() override {
        return Impl() ? Impl()->GetResourcePlanningEnabled() : 0;
    }
    int32_t GetJPEGOnly() override {
        return Impl() ? Impl()->GetJPEGOnly() : 0;
    }
    int16_t GetThumbnailQuality() override {
        return Impl() ? Impl()->GetThumbnailQuality() : 0;
    }
    int32_t GetThumbnailSize() override {
        return Impl() ? Impl()->GetThumbnailSize() : 0;
    }
    int32_t IsCustomer(int16_t number) override {
        return Impl() ? Impl()->IsCustomer(number) : 0;
    }
    int32_t GetReferences() override {
        return Impl() ? Impl()->GetReferences() : 0;
    }
    int32_t GetSortAttrByMandatory() override {
        return Impl() ? Impl()->GetSortAttrByMandatory() : 0;
    }
    int32_t IsStatusDlgCloseDoc(int16_t mode) override {
        return Impl() ? Impl()->IsStatusDlgCloseDoc(mode) : 0;
    }
    int32_t GetDisableAttrOrder() override {
        return Impl() ? Impl()->GetDisableAttrOrder() : 0;
    }
    int32_t GetCopytextBoxesAtEveryElement() override {
        return Impl() ? Impl()->GetCopytextBoxesAtEveryElement() : 0;
    }
    int32_t GetComponentInheritance() override {
        return Impl() ? Impl()->GetComponentInheritance() : 0;
    }
    int16_t GetWorkflowFlags() override {
        return Impl() ? Impl()->GetWorkflowFlags() : 0;
    }
    void GetAutoGroupOnOpen(ZTWString &out) override {
        if (Impl())
            Impl()->GetAutoGroupOnOpen(out);
        else {
            out = ZTWString();
        }
    }
    int32_t GetPlacementAuto() override {
        return Impl() ? Impl()->GetPlacementAuto() : 0;
    }
    int32_t GetJobListMaxEntries() override {
        return Impl() ? Impl()->GetJobListMaxEntries() : 0;
    }
    int32_t GetConcatOrderPrePostfix() override {
        return Impl() ? Impl()->GetConcatOrderPrePostfix() : 0;
    }
    int32_t GetAskAcceptJob() override {
        return Impl() ? Impl()->GetAskAcceptJob() : 1;
    }
    int32_t GetPrintingPlantPlanningEnabled() override {
        return Impl() ? Impl()->GetPrintingPlantPlanningEnabled() : 1;
    }
    void GetPrintingPlantPlanningTemplate(ZTWString &out) override {
        if (Impl())
            Impl()->GetPrintingPlantPlanningTemplate(out);
        else {
            out = ZTWString();
        }
    }
    int32_t GetSortArticlesOnDocumentOpen() override {
        return Impl() ? Impl()->GetSortArticlesOnDocumentOpen() : 0;
    }
    int32_t GetElementSplitEnabled() override {
        return Impl() ? Impl()->GetElementSplitEnabled() : 0;
    }
    int32_t GetCroppingEnabled() override {
        return Impl() ? Impl()->GetCroppingEnabled() : 0;
    }
    int32_t GetPreserveRasterFieldInfo() override {
        return Impl() ? Impl()->GetPreserveRasterFieldInfo() : 0;
    }
    int32_t GetUseSpellchecking() override {
        return Impl() ? Impl()->GetUseSpellchecking() : 0;
    }
    int32_t GetOfflineEnabled() override {
        return Impl() ? Impl()->GetOfflineEnabled() : 0;
    }
    void GetDefaultLanguage(ZTWString &out) override {
        if (Impl())
            Impl()->GetDefaultLanguage(out);
        else {
            out = ZTWString();
        }
    }
    int32_t GetSyncLayoutIfSameArticle() override {
        return Impl() ? Impl()->GetSyncLayoutIfSameArticle() : 0;
    }
    int32_t GetAutopopulation() override {
        return Impl() ? Impl()->GetAutopopulation() : 0;
    }
    int32_t GetAutopopulationAddPages() override {
        return Impl() ? Impl()->GetAutopopulationAddPages() : 1;
    }
    int32_t GetPhotoshopPresent() override {
        return Impl() ? Impl()->GetPhotoshopPresent() : 0;
    }
    int32_t GetUsePhotoshopForPDF() override {
        return Impl() ? Impl()->GetUsePhotoshopForPDF() : 0;
    }
    int32_t GetPhotoshopTimeout() override {
        return Impl() ? Impl()->GetPhotoshopTimeout() : 0;
    }
    int32_t GetPDFGenerationEnabled() override {
        return Impl() ? Impl()->GetPDFGenerationEnabled() : 0;
    }
    int32_t GetCompressionEnabled() override {
        return Impl() ? Impl()->GetCompressionEnabled() : 0;
    }
    int32_t GetSyncComponentsByCategory() override {
        return Impl() ? Impl()->GetSyncComponentsByCategory() : 0;
    }
    int32_t GetElementSplitSuggestion() override {
        return Impl() ? Impl()->GetElementSplitSuggestion() : 0;
    }
    void GetElementUniqueKey(ZTWString &out) override {
        if (Impl())
            Impl()->GetElementUniqueKey(out);
        else {
            out = ZTWString();
        }
    }
    void GetEnforcedCopyMode(ZTWString &out) override {
        if (Impl())
            Impl()->GetEnforcedCopyMode(out);
        else {
            out = ZTWString();
        }
    }
    void GetClearOnCatalogChange(ZTWString &out) override {
        if (Impl())
            Impl()->GetClearOnCatalogChange(out);
        else {
            out = ZTWString();
        }
    }
    void GetClearOnObjectIdChange(ZTWString &out) override {
        if (Impl())
            Impl()->GetClearOnObjectIdChange(out);
        else {
            out = ZTWString();
        }
    }
    void GetConditionalFlashArticleField(ZTWString &field, ZTWString &op, ZTWString &operand) override {
        if (Impl())
            Impl()->GetConditionalFlashArticleField(field, op, operand);
    }
    int32_t GetSuppressZOrderRepairOnDocOpen() override {
        return Impl() ? Impl()->GetSuppressZOrderRepairOnDocOpen() : 0;
    }
    int32_t GetMobileEnabled() override {
        return Impl() ? Impl()->GetMobileEnabled() : 0;
    }
    int32_t GetRemoveUnusedMasterPages() override {
        return Impl() ? Impl()->GetRemoveUnusedMasterPages() : 0;
    }
    int16_t GetDefaultImageBoxScaling() override {
        return Impl() ? Impl()->GetDefaultImageBoxScaling() : 0;
    }
    int32_t GetChannels() override {
        return Impl() ? Impl()->GetChannels() : 0;
    }
    int32_t GetLimitToProjectChannels() override {
        return Impl() ? Impl()->GetLimitToProjectChannels() : 0;
    }
    int32_t GetSaveUsingWebService() override {
        return Impl() ? Impl()->GetSaveUsingWebService() : 0;
    }
    int32_t GetChangeHistory() override {
        return Impl() ? Impl()->GetChangeHistory() : 0;
    }
};
