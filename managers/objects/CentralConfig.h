// The proxy of the central-configuration key catalogue; detached, each getter gives the value
// the modules expect without a session.
#pragma once

#include "managers/impl/ICentralConfig.h"
#include "managers/objects/ProxyFrame.h"

class CentralConfig : public ProxyBase<ICentralConfig, CentralConfig> {
public:
    using ProxyBase::ProxyBase;

    int32_t Load() override { return Impl() ? Impl()->Load() : 0; }
    int32_t GetLockAlways() override { return Impl() ? Impl()->GetLockAlways() : 0; }
    int32_t GetSortAllVariants() override { return Impl() ? Impl()->GetSortAllVariants() : 1; }
    int32_t GetUseDepartments() override { return Impl() ? Impl()->GetUseDepartments() : 1; }
    int32_t GetIgnoreCaseBySearch() override { return Impl() ? Impl()->GetIgnoreCaseBySearch() : 0; }
    int32_t GetAlphaUppercase() override { return Impl() ? Impl()->GetAlphaUppercase() : 0; }
    int16_t GetCustomer() override { return Impl() ? Impl()->GetCustomer() : 0; }
    int16_t GetStatusDlgCloseDoc() override { return Impl() ? Impl()->GetStatusDlgCloseDoc() : 0; }
    int32_t GetWorkflowEnabled() override { return Impl() ? Impl()->GetWorkflowEnabled() : 0; }
    int32_t GetStrictRoleCheck() override { return Impl() ? Impl()->GetStrictRoleCheck() : 0; }
    int32_t GetResourcePlanningEnabled() override { return Impl() ? Impl()->GetResourcePlanningEnabled() : 0; }
    int32_t GetJPEGOnly() override { return Impl() ? Impl()->GetJPEGOnly() : 0; }
    int16_t GetThumbnailQuality() override { return Impl() ? Impl()->GetThumbnailQuality() : 0; }
    int32_t GetThumbnailSize() override { return Impl() ? Impl()->GetThumbnailSize() : 0; }
    int32_t GetReferences() override { return Impl() ? Impl()->GetReferences() : 0; }
    int32_t IsCustomer(int16_t number) override { return Impl() ? Impl()->IsCustomer(number) : 0; }
    int32_t IsStatusDlgCloseDoc(int16_t mode) override { return Impl() ? Impl()->IsStatusDlgCloseDoc(mode) : 0; }
    int32_t GetComponentInheritance() override { return Impl() ? Impl()->GetComponentInheritance() : 0; }
    int16_t GetWorkflowFlags() override { return Impl() ? Impl()->GetWorkflowFlags() : 0; }
    int32_t GetJobListMaxEntries() override { return Impl() ? Impl()->GetJobListMaxEntries() : 0; }
    int32_t GetAskAcceptJob() override { return Impl() ? Impl()->GetAskAcceptJob() : 1; }
    int16_t GetDefaultImageBoxScaling() override { return Impl() ? Impl()->GetDefaultImageBoxScaling() : 0; }
    void GetEnforcedCopyMode(ZTWString &out) override {
        if (Impl())
            Impl()->GetEnforcedCopyMode(out);
        else
            out = ZTWString();
    }
    void GetDefaultLanguage(ZTWString &out) override {
        if (Impl())
            Impl()->GetDefaultLanguage(out);
        else
            out = ZTWString();
    }
};
