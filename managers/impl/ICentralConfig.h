// The typed copy of the system's fixed central-configuration keys, read from the configuration
// "VESK" of the central configuration store at every load.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ICentralConfig : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4771;

    virtual int32_t Load() = 0;
    virtual int32_t GetLockAlways() = 0;
    virtual int32_t GetSortAllVariants() = 0;
    virtual int32_t GetUseDepartments() = 0;
    virtual int32_t GetIgnoreCaseBySearch() = 0;
    virtual int32_t GetAlphaUppercase() = 0;
    virtual int16_t GetCustomer() = 0;
    virtual int16_t GetStatusDlgCloseDoc() = 0;
    virtual int32_t GetWorkflowEnabled() = 0;
    virtual int32_t GetStrictRoleCheck() = 0;
    virtual int32_t GetResourcePlanningEnabled() = 0;
    virtual int32_t GetJPEGOnly() = 0;
    virtual int16_t GetThumbnailQuality() = 0;
    virtual int32_t GetThumbnailSize() = 0;
    virtual int32_t GetReferences() = 0;
    virtual int32_t IsCustomer(int16_t number) = 0;
    virtual int32_t IsStatusDlgCloseDoc(int16_t mode) = 0;
    virtual int32_t GetComponentInheritance() = 0;
    virtual int16_t GetWorkflowFlags() = 0;
    virtual int32_t GetJobListMaxEntries() = 0;
    virtual int32_t GetAskAcceptJob() = 0;
    virtual int16_t GetDefaultImageBoxScaling() = 0;
    virtual void GetEnforcedCopyMode(ZTWString &out) = 0;
    virtual void GetDefaultLanguage(ZTWString &out) = 0;
};
