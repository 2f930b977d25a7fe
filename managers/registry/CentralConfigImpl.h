// The typed copy of the fixed central-configuration keys. Every load starts from the defaults,
// so that no value of an earlier configuration (another cluster, rows replaced) survives it.
#pragma once

#include "managers/impl/ICentralConfig.h"

#include <cstddef>
#include <cstdint>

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
    int32_t GetLockAlways() override { return m_lockAlways; }
    int32_t GetSortAllVariants() override { return m_sortAllVariants; }
    int32_t GetUseDepartments() override { return m_useDepartments; }
    int32_t GetIgnoreCaseBySearch() override { return m_ignoreCaseBySearch; }
    int32_t GetAlphaUppercase() override { return m_alphaUppercase; }
    int16_t GetCustomer() override { return m_customer; }
    int16_t GetStatusDlgCloseDoc() override { return m_statusDlgCloseDoc; }
    int32_t GetWorkflowEnabled() override { return m_workflowEnabled; }
    int32_t GetStrictRoleCheck() override { return m_strictRoleCheck; }
    int32_t GetResourcePlanningEnabled() override { return m_resourcePlanning; }
    int32_t GetJPEGOnly() override { return m_jpegOnly; }
    int16_t GetThumbnailQuality() override { return m_thumbnailQuality; }
    int32_t GetThumbnailSize() override { return m_thumbnailSize; }
    int32_t GetReferences() override { return m_references; }
    int32_t IsCustomer(int16_t number) override { return m_customer == number ? 1 : 0; }
    int32_t IsStatusDlgCloseDoc(int16_t mode) override { return m_statusDlgCloseDoc == mode ? 1 : 0; }
    int32_t GetComponentInheritance() override { return m_componentInheritance; }
    int16_t GetWorkflowFlags() override { return m_workflowFlags; }
    int32_t GetJobListMaxEntries() override { return m_jobListMaxEntries; }
    int32_t GetAskAcceptJob() override { return m_askAcceptJob; }
    int16_t GetDefaultImageBoxScaling() override { return m_imageBoxScaling; }
    void GetEnforcedCopyMode(ZTWString &out) override { out = m_enforcedCopyMode; }
    void GetDefaultLanguage(ZTWString &out) override { out = m_defaultLanguage; }

    // The process-wide JPEG quality of the bitmap writer (100 at start).
    static int16_t JpegQuality();
    static int32_t JpegOnly();

private:
    void SetDefaults();

    ZTUnknown *m_factory;
    int32_t m_lockAlways, m_sortAllVariants, m_useDepartments, m_ignoreCaseBySearch, m_alphaUppercase;
    int16_t m_customer, m_statusDlgCloseDoc;
    int32_t m_workflowEnabled, m_strictRoleCheck, m_resourcePlanning, m_jpegOnly;
    int16_t m_thumbnailQuality;
    int32_t m_thumbnailSize, m_references, m_componentInheritance;
    int16_t m_workflowFlags;
    int32_t m_jobListMaxEntries, m_askAcceptJob;
    int16_t m_imageBoxScaling;
    ZTWString m_enforcedCopyMode, m_defaultLanguage;
};
