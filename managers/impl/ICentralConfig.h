// The typed copy of the system's fixed central-configuration keys, read from the configuration
// "VESK" of the central configuration store at every load; one getter per key.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// Gives callers the settings as plain numbers and texts, so that they need not handle key names or
// convert values themselves. Load comes first and is the operation whose result must be checked;
// the getters return a bare value or fill a caller's string, so they cannot report that loading
// failed. Every method is pure virtual, and the order of declaration fixes the slots: a method
// inserted in the middle shifts those after it, and callers and implementations must then be
// rebuilt together.
class ICentralConfig : public ZTUnknown {
public:
    // Must stay distinct among the interfaces: the neighbouring 4770 and 4772 belong to IBlobMgr
    // and ICentralConfigMgr.
    static constexpr int32_t kInterfaceId = 4771;

    [[nodiscard]] virtual int32_t Load() = 0;
    // Kept for its slot; always 0.
    virtual int32_t GetReserved() = 0;
    virtual int32_t GetLockAlways() = 0;
    // With no return value, a caller sees only the text and cannot tell an empty setting from an
    // absent one. The four lists use ZTString, while the later text getters need a ZTWString.
    virtual void GetNumericPositiveList(ZTString &out) = 0;
    virtual void GetNumericNegativeList(ZTString &out) = 0;
    virtual void GetAlphaPositiveList(ZTString &out) = 0;
    virtual void GetAlphaNegativeList(ZTString &out) = 0;
    virtual int32_t GetSortAllVariants() = 0;
    virtual int32_t GetUseDepartments() = 0;
    virtual int32_t GetIgnoreCaseBySearch() = 0;
    virtual int32_t GetEnableComponentIndexing() = 0;
    virtual int32_t GetEnableArticleIndexing() = 0;
    virtual int32_t GetEnableElementIndexing() = 0;
    virtual int32_t GetEnablePropertyIndexing() = 0;
    virtual int32_t GetEnablePriceIndexing() = 0;
    virtual int32_t GetEnableAssetIndexing() = 0;
    virtual int32_t GetPlaceStaggeredOffset() = 0;
    virtual int32_t GetAlphaUppercase() = 0;
    virtual int16_t GetCustomer() = 0;
    virtual int16_t GetStatusDlgCloseDoc() = 0;
    virtual int32_t GetWorkflowEnabled() = 0;
    virtual int32_t GetStrictRoleCheck() = 0;
    virtual int32_t GetResourcePlanningEnabled() = 0;
    virtual int32_t GetJPEGOnly() = 0;
    virtual int16_t GetThumbnailQuality() = 0;
    virtual int32_t GetThumbnailSize() = 0;
    // The argument is narrowed to 16 bits before the call, so a wider number can match by
    // accident: 65537 arrives as 1.
    virtual int32_t IsCustomer(int16_t number) = 0;
    virtual int32_t GetReferences() = 0;
    virtual int32_t GetSortAttrByMandatory() = 0;
    virtual int32_t IsStatusDlgCloseDoc(int16_t mode) = 0;
    virtual int32_t GetDisableAttrOrder() = 0;
    virtual int32_t GetCopytextBoxesAtEveryElement() = 0;
    virtual int32_t GetComponentInheritance() = 0;
    // Widening the result to int32_t copies the sign bit: 0x8000 becomes 0xFFFF8000, so mask it
    // before comparing whole values.
    virtual int16_t GetWorkflowFlags() = 0;
    virtual void GetAutoGroupOnOpen(ZTWString &out) = 0;
    virtual int32_t GetPlacementAuto() = 0;
    virtual int32_t GetJobListMaxEntries() = 0;
    virtual int32_t GetConcatOrderPrePostfix() = 0;
    virtual int32_t GetAskAcceptJob() = 0;
    virtual int32_t GetPrintingPlantPlanningEnabled() = 0;
    virtual void GetPrintingPlantPlanningTemplate(ZTWString &out) = 0;
    virtual int32_t GetSortArticlesOnDocumentOpen() = 0;
    virtual int32_t GetElementSplitEnabled() = 0;
    virtual int32_t GetCroppingEnabled() = 0;
    virtual int32_t GetPreserveRasterFieldInfo() = 0;
    virtual int32_t GetUseSpellchecking() = 0;
    virtual int32_t GetOfflineEnabled() = 0;
    virtual void GetDefaultLanguage(ZTWString &out) = 0;
    virtual int32_t GetSyncLayoutIfSameArticle() = 0;
    virtual int32_t GetAutopopulation() = 0;
    virtual int32_t GetAutopopulationAddPages() = 0;
    virtual int32_t GetPhotoshopPresent() = 0;
    virtual int32_t GetUsePhotoshopForPDF() = 0;
    virtual int32_t GetPhotoshopTimeout() = 0;
    virtual int32_t GetPDFGenerationEnabled() = 0;
    virtual int32_t GetCompressionEnabled() = 0;
    virtual int32_t GetSyncComponentsByCategory() = 0;
    virtual int32_t GetElementSplitSuggestion() = 0;
    virtual void GetElementUniqueKey(ZTWString &out) = 0;
    virtual void GetEnforcedCopyMode(ZTWString &out) = 0;
    virtual void GetClearOnCatalogChange(ZTWString &out) = 0;
    virtual void GetClearOnObjectIdChange(ZTWString &out) = 0;
    // All three outputs have the same type, so swapped arguments still compile; keep the order
    // field, op, operand and pass three separate strings.
    virtual void GetConditionalFlashArticleField(ZTWString &field, ZTWString &op, ZTWString &operand) = 0;
    virtual int32_t GetSuppressZOrderRepairOnDocOpen() = 0;
    virtual int32_t GetMobileEnabled() = 0;
    virtual int32_t GetRemoveUnusedMasterPages() = 0;
    virtual int16_t GetDefaultImageBoxScaling() = 0;
    virtual int32_t GetChannels() = 0;
    virtual int32_t GetLimitToProjectChannels() = 0;
    virtual int32_t GetSaveUsingWebService() = 0;
    // A getter added after this one leaves the existing slots where they are.
    virtual int32_t GetChangeHistory() = 0;
};
