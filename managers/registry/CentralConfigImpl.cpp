#include "managers/registry/CentralConfigImpl.h"

#include "base/io/config/ZTWConfig.h"
#include "managers/impl/ICentralConfigMgr.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

int16_t g_jpegQuality = 100;
int32_t g_jpegOnly = 1;

constexpr const char *kCustomers[][2] = {
    {"Brastow", "5"}, {"Tevorn", "6"},  {"Quorvel", "7"},   {"Talvanes", "8"},  {"Mirdolan", "9"},
    {"Dunka", "4"},   {"Ilmase", "10"}, {"Harnwold", "12"}, {"Pemo", "13"},     {"Ostrevik", "14"},
    {"Velquist", "15"}, {"Dornafel", "16"}, {"Ambrisk", "17"},
};

constexpr const char *kScalings[] = {"NONE", "ADJUST", "SCALE_LARGER", "SCALE_SMALLER",
                                     "CENTER", "TOPLEFT", "CENTER_WHOLE_IMAGE"};

int32_t Flag(ZTWConfig &c, const char *key, int32_t fallback) {
    int32_t v = fallback;
    c.GetBool(key, v, fallback);
    return v;
}

int32_t Number(ZTWConfig &c, const char *key, int32_t fallback) {
    int32_t v = fallback;
    c.GetLong(key, v, fallback);
    return v;
}

ZTString Text(ZTWConfig &c, const char *key, const char *fallback) {
    ZTString v;
    c.GetStringA(key, v, 0, fallback);
    return v;
}

} // namespace

void *CentralConfigImpl::operator new(std::size_t size) noexcept {
    return psys::Alloc(size);
}

void CentralConfigImpl::operator delete(void *block) noexcept {
    psys::Free(block);
}

int16_t CentralConfigImpl::JpegQuality() {
    return g_jpegQuality;
}

int32_t CentralConfigImpl::JpegOnly() {
    return g_jpegOnly;
}

void CentralConfigImpl::SetDefaults() {
    m_lockAlways = 1;
    m_sortAllVariants = 1;
    m_useDepartments = 1;
    m_ignoreCaseBySearch = 0;
    m_alphaUppercase = 1;
    m_customer = 0;
    m_statusDlgCloseDoc = 0;
    m_workflowEnabled = 0;
    m_strictRoleCheck = 0;
    m_resourcePlanning = 0;
    m_jpegOnly = 1;
    m_thumbnailQuality = 0;
    m_thumbnailSize = 100;
    m_references = 1;
    m_componentInheritance = 0;
    m_workflowFlags = 0;
    m_jobListMaxEntries = 0;
    m_askAcceptJob = 1;
    m_imageBoxScaling = 1;
    m_enforcedCopyMode = ZTWString();
    m_defaultLanguage = ZTWString();
}

int32_t CentralConfigImpl::Load() {
    ZTUnknown *found = m_factory ? m_factory->QueryInterface(ICentralConfigMgr::kInterfaceId) : nullptr;
    if (!found)
        return 0;
    ZTWConfig *c = nullptr;
    const int32_t rc = static_cast<ICentralConfigMgr *>(found)->GetSection(ZTWString(u"VESK"), c, 0);
    found->Release();
    if (rc != 0 || !c)
        return rc;
    // Each load starts from the defaults: values of the previous configuration do not persist.
    SetDefaults();
    c->SetSectionA("Document", 0);
    m_lockAlways = Flag(*c, "LockAlways", 0);
    c->SetSectionA("PositionNumbers", 0);
    m_sortAllVariants = Flag(*c, "SortAllVariants", 1);
    m_alphaUppercase = Flag(*c, "AlphaUppercase", 1);
    c->SetSectionA("Admin", 0);
    const ZTString customer = Text(*c, "Customer", "");
    for (const auto &entry : kCustomers)
        if (strcasecmp(customer.GetText(), entry[0]) == 0) {
            m_customer = static_cast<int16_t>(std::atoi(entry[1]));
            break;
        }
    c->GetString("EnforcedCopyMode", m_enforcedCopyMode, u"");
    m_useDepartments = Flag(*c, "UseDepartments", 0);
    m_ignoreCaseBySearch = Number(*c, "IgnoreCaseBySearch", 0);
    c->SetSectionA("DialogOptions", 0);
    const ZTString close = Text(*c, "StatusDlgCloseDoc", "n");
    m_statusDlgCloseDoc = strcasecmp(close.GetText(), "y") == 0 ? 1 : (strcasecmp(close.GetText(), "c") == 0 ? 2 : 0);
    c->SetSectionA("Workflow", 0);
    m_workflowEnabled = Flag(*c, "WorkflowEnabled", 1);
    if (m_workflowEnabled) {
        m_strictRoleCheck = Flag(*c, "StrictRoleCheck", 0);
        m_workflowFlags = static_cast<int16_t>(m_workflowFlags | 1);
        m_resourcePlanning = Flag(*c, "ResourcePlanningEnabled", 0);
        if (m_resourcePlanning)
            m_workflowFlags = static_cast<int16_t>(m_workflowFlags | 8);
        m_jobListMaxEntries = std::clamp(Number(*c, "JobListMaxEntries", 1000), 100, 2000);
        m_askAcceptJob = Flag(*c, "AskAcceptJob", 1);
    }
    c->SetSectionA("Thumbnails", 0);
    m_jpegOnly = Flag(*c, "JPEGOnly", 1);
    g_jpegOnly = m_jpegOnly;
    int32_t quality = Number(*c, "Quality", 0);
    if (quality > 100 || quality < 0)
        quality = 100;
    if (quality != 0)
        g_jpegQuality = static_cast<int16_t>(quality);
    m_thumbnailQuality = quality != 0 ? static_cast<int16_t>(quality) : g_jpegQuality;
    m_thumbnailSize = std::max(Number(*c, "Size", 100), 100);
    c->SetSectionA("Elements", 0);
    m_references = Flag(*c, "References", 1);
    c->SetSectionA("Components", 0);
    m_componentInheritance = m_customer == 4 ? 1 : Flag(*c, "ComponentInheritance", 0);
    c->SetSectionA("Prelayout", 0);
    const ZTString scaling = Text(*c, "DefaultImageBoxScaling", "");
    m_imageBoxScaling = 1;
    for (int16_t i = 0; i < 7; ++i)
        if (std::strcmp(scaling.GetText(), kScalings[i]) == 0)
            m_imageBoxScaling = static_cast<int16_t>(i - 1);
    c->SetSectionA("Spellchecking", 0);
    c->GetString("DefaultLanguage", m_defaultLanguage, u"de_DE");
    return 0;
}
