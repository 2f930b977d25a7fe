#include "managers/config/CentralConfigImpl.h"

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
int32_t g_updateDoneCatalogs = 0;

constexpr const char *kCustomers[][2] = {
    {"Brastow", "5"},   {"Tevorn", "6"},    {"Quorvel", "7"},   {"Talvanes", "8"},   {"Mirdolan", "9"},
    {"Dunka", "4"},     {"Ilmase", "10"},   {"Harnwold", "12"}, {"Pemo", "13"},      {"Ostrevik", "14"},
    {"Velquist", "15"}, {"Dornafel", "16"}, {"Ambrisk", "17"},
};

constexpr const char *kScalings[] = {"NONE",   "ADJUST",  "SCALE_LARGER",      "SCALE_SMALLER",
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

// The first name that matches, ignoring case, sets the number; another text keeps it.
void SetCustomer(const ZTString &text, int16_t &number) {
    for (const auto &entry : kCustomers)
        if (strcasecmp(text.GetText(), entry[0]) == 0) {
            number = static_cast<int16_t>(std::atoi(entry[1]));
            return;
        }
}

int16_t CloseMode(const ZTString &text) {
    if (strcasecmp(text.GetText(), "y") == 0)
        return 1;
    return strcasecmp(text.GetText(), "c") == 0 ? 2 : 0;
}

// Exact names; no match (an empty text too) gives 1.
int16_t Scaling(const ZTString &text) {
    for (int16_t i = 0; i < 7; ++i)
        if (std::strcmp(text.GetText(), kScalings[i]) == 0)
            return static_cast<int16_t>(i - 1);
    return 1;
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

int32_t CentralConfigImpl::UpdateDoneCatalogs() {
    return g_updateDoneCatalogs;
}

int32_t CentralConfigImpl::TriState(char c) const {
    if (c == '1' || c == 'J' || c == 'Y')
        return 1;
    return c == 'S' ? 2 : 0;
}

void CentralConfigImpl::SetDefaults() {
    m_lockAlways = 1;
    m_saveUsingWebService = 0;
    m_sortAllVariants = 1;
    m_alphaUppercase = 1;
    m_numericPositiveList = ZTString();
    m_numericNegativeList = ZTString();
    m_alphaPositiveList = ZTString();
    m_alphaNegativeList = ZTString();
    m_customer = 0;
    m_enforcedCopyMode = ZTWString();
    m_useDepartments = 1;
    m_useSpellchecking = 0;
    m_ignoreCaseBySearch = 0;
    m_photoshopPresent = 0;
    m_usePhotoshopForPDF = 0;
    m_photoshopTimeout = 4;
    m_statusDlgCloseDoc = 0;
    m_workflowEnabled = 0;
    m_strictRoleCheck = 0;
    m_resourcePlanningEnabled = 0;
    m_jobListMaxEntries = 0;
    m_askAcceptJob = 1;
    m_jPEGOnly = 1;
    m_quality = 0;
    m_size = 100;
    m_references = 1;
    m_sortArticlesOnDocumentOpen = 0;
    m_elementSplitEnabled = 0;
    m_syncLayoutIfSameArticle = 0;
    m_elementUniqueKey = ZTWString();
    m_disableAttrOrder = 0;
    m_sortAttrByMandatory = 0;
    m_copytextBoxesAtEveryElement = 0;
    m_componentInheritance = 0;
    m_autoGroupOnOpen = ZTWString();
    m_placeStaggeredOffset = 0;
    m_suppressZOrderRepairOnDocOpen = 0;
    m_placementAuto = 0;
    m_concatOrderPrePostfix = 0;
    m_updateDoneCatalogs = 0;
    m_printingPlantPlanningEnabled = 0;
    m_printingPlantPlanningTemplate = ZTWString();
    m_croppingEnabled = 0;
    m_preserveRasterFieldInfo = 0;
    m_defaultImageBoxScaling = 1;
    m_offlineEnabled = 0;
    m_enableComponentIndexing = 0;
    m_enableArticleIndexing = 0;
    m_enableElementIndexing = 0;
    m_enablePropertyIndexing = 0;
    m_enablePriceIndexing = 0;
    m_enableAssetIndexing = 0;
    m_defaultLanguage = ZTWString();
    m_pDFGenerationEnabled = 0;
    m_compressionEnabled = 0;
    m_syncComponentsByCategory = 0;
    m_channels = 0;
    m_autopopulation = 0;
    m_elementSplitSuggestion = 0;
    m_changeHistory = 0;
    m_clearOnCatalogChange = ZTWString();
    m_clearOnObjectIdChange = ZTWString();
    m_conditionalFlashArticleField = ZTWString();
    m_conditionalFlashArticleFieldOperator = ZTWString();
    m_conditionalFlashArticleFieldOperand = ZTWString();
    m_veskMobileEnabled = 0;
    m_removeUnusedMasterPages = 0;
    m_autopopulationAddPages = 1;
    m_limitToProjectChannels = 0;
    m_workflowFlags = 0;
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
    SetDefaults();
    Read(*c);
    return 0;
}

// The keys in catalogue order, each with its type, default and rule.
void CentralConfigImpl::Read(ZTWConfig &c) {
    c.SetSectionA("Document", 0);
    m_lockAlways = Flag(c, "LockAlways", 0);
    m_saveUsingWebService = Flag(c, "SaveUsingWebService", 0);
    c.SetSectionA("PositionNumbers", 0);
    m_sortAllVariants = Flag(c, "SortAllVariants", 1);
    m_alphaUppercase = Flag(c, "AlphaUppercase", 1);
    m_numericPositiveList = Text(c, "NumericPositiveList", "");
    m_numericNegativeList = Text(c, "NumericNegativeList", "");
    m_alphaPositiveList = Text(c, "AlphaPositiveList", "");
    m_alphaNegativeList = Text(c, "AlphaNegativeList", "");
    c.SetSectionA("Admin", 0);
    SetCustomer(Text(c, "Customer", ""), m_customer);
    c.GetString("EnforcedCopyMode", m_enforcedCopyMode, u"");
    m_useDepartments = Flag(c, "UseDepartments", 0);
    m_useSpellchecking = Flag(c, "UseSpellchecking", 0);
    m_ignoreCaseBySearch = Number(c, "IgnoreCaseBySearch", 0);
    c.SetSectionA("Image", 0);
    m_photoshopPresent = Flag(c, "PhotoshopPresent", 0);
    m_usePhotoshopForPDF = Flag(c, "UsePhotoshopForPDF", 0);
    m_photoshopTimeout = Number(c, "PhotoshopTimeout", 4);
    c.SetSectionA("DialogOptions", 0);
    m_statusDlgCloseDoc = CloseMode(Text(c, "StatusDlgCloseDoc", "n"));
    c.SetSectionA("Workflow", 0);
    m_workflowEnabled = Flag(c, "WorkflowEnabled", 1);
    if (m_workflowEnabled) {
        m_strictRoleCheck = Flag(c, "StrictRoleCheck", 0);
        m_workflowFlags = static_cast<int16_t>(m_workflowFlags | 1);
        m_resourcePlanningEnabled = Flag(c, "ResourcePlanningEnabled", 0);
        if (m_resourcePlanningEnabled)
            m_workflowFlags = static_cast<int16_t>(m_workflowFlags | 8);
        m_jobListMaxEntries = std::clamp(Number(c, "JobListMaxEntries", 1000), 100, 2000);
        m_askAcceptJob = Flag(c, "AskAcceptJob", 1);
    }
    c.SetSectionA("Thumbnails", 0);
    m_jPEGOnly = Flag(c, "JPEGOnly", 1);
    g_jpegOnly = m_jPEGOnly;
    int32_t quality = Number(c, "Quality", 0);
    if (quality > 100 || quality < 0)
        quality = 100;
    if (quality != 0)
        g_jpegQuality = static_cast<int16_t>(quality);
    m_quality = quality != 0 ? static_cast<int16_t>(quality) : g_jpegQuality;
    m_size = std::max(Number(c, "Size", 100), 100);
    c.SetSectionA("Elements", 0);
    m_references = Flag(c, "References", 1);
    m_sortArticlesOnDocumentOpen = Flag(c, "SortArticlesOnDocumentOpen", 0);
    m_elementSplitEnabled = Flag(c, "ElementSplitEnabled", 0);
    m_syncLayoutIfSameArticle = Flag(c, "SyncLayoutIfSameArticle", 0);
    c.GetString("ElementUniqueKey", m_elementUniqueKey, u"");
    c.SetSectionA("Attributes", 0);
    m_disableAttrOrder = Flag(c, "DisableAttrOrder", 0);
    m_sortAttrByMandatory = Flag(c, "SortAttrByMandatory", 0);
    c.SetSectionA("Components", 0);
    m_copytextBoxesAtEveryElement = Flag(c, "CopytextBoxesAtEveryElement", 0);
    m_componentInheritance = m_customer == 4 ? 1 : Flag(c, "ComponentInheritance", 0);
    c.GetString("AutoGroupOnOpen", m_autoGroupOnOpen, u"");
    m_placeStaggeredOffset = Number(c, "PlaceStaggeredOffset", 25);
    m_suppressZOrderRepairOnDocOpen = Flag(c, "SuppressZOrderRepairOnDocOpen", 0);
    c.SetSectionA("Placement", 0);
    m_placementAuto = Flag(c, "Auto", 0);
    c.SetSectionA("Placeholder", 0);
    m_concatOrderPrePostfix = Flag(c, "ConcatOrderPrePostfix", 0);
    c.SetSectionA("Scoping", 0);
    m_updateDoneCatalogs = Flag(c, "UpdateDoneCatalogs", 0);
    g_updateDoneCatalogs = m_updateDoneCatalogs;
    c.SetSectionA("PrintingPlantPlanning", 0);
    m_printingPlantPlanningEnabled = Flag(c, "PrintingPlantPlanningEnabled", 0);
    c.GetString("PrintingPlantPlanningTemplate", m_printingPlantPlanningTemplate, u"");
    c.SetSectionA("Cropping", 0);
    m_croppingEnabled = Flag(c, "CroppingEnabled", 0);
    c.SetSectionA("Prelayout", 0);
    m_preserveRasterFieldInfo = Flag(c, "PreserveRasterFieldInfo", 0);
    m_defaultImageBoxScaling = Scaling(Text(c, "DefaultImageBoxScaling", ""));
    c.SetSectionA("Offline", 0);
    m_offlineEnabled = Flag(c, "Enabled", 0);
    c.SetSectionA("IndexedSearch", 0);
    m_enableComponentIndexing = Flag(c, "EnableComponentIndexing", 0);
    m_enableArticleIndexing = Flag(c, "EnableArticleIndexing", 0);
    m_enableElementIndexing = Flag(c, "EnableElementIndexing", 0);
    m_enablePropertyIndexing = Flag(c, "EnablePropertyIndexing", 0);
    m_enablePriceIndexing = Flag(c, "EnablePriceIndexing", 0);
    m_enableAssetIndexing = Flag(c, "EnableAssetIndexing", 0);
    c.SetSectionA("Spellchecking", 0);
    c.GetString("DefaultLanguage", m_defaultLanguage, u"de_DE");
    c.SetSectionA("PDFGeneration", 0);
    m_pDFGenerationEnabled = Flag(c, "Enabled", 1);
    c.SetSectionA("Compressor", 0);
    m_compressionEnabled = Flag(c, "CompressionEnabled", 0);
    c.SetSectionA("Features", 0);
    m_syncComponentsByCategory = Flag(c, "SyncComponentsByCategory", 0);
    m_channels = Flag(c, "Channels", 0);
    m_autopopulation = Flag(c, "Autopopulation", 0);
    m_elementSplitSuggestion = Flag(c, "ElementSplitSuggestion", 0);
    m_changeHistory = Flag(c, "ChangeHistory", 0);
    c.SetSectionA("ElementCopyFieldSettings", 0);
    c.GetString("ClearOnCatalogChange", m_clearOnCatalogChange, u"");
    c.GetString("ClearOnObjectIdChange", m_clearOnObjectIdChange, u"");
    c.SetSectionA("Articles", 0);
    c.GetString("ConditionalFlashArticleField", m_conditionalFlashArticleField, u"");
    c.GetString("ConditionalFlashArticleFieldOperator", m_conditionalFlashArticleFieldOperator, u"");
    c.GetString("ConditionalFlashArticleFieldOperand", m_conditionalFlashArticleFieldOperand, u"");
    c.SetSectionA("VeskMobile", 0);
    m_veskMobileEnabled = Flag(c, "Enabled", 0);
    c.SetSectionA("Automat", 0);
    m_removeUnusedMasterPages = Flag(c, "RemoveUnusedMasterPages", 0);
    c.SetSectionA("Autopopulation", 0);
    m_autopopulationAddPages = Number(c, "AutopopulationAddPages", 3);
    c.SetSectionA("Catchwords", 0);
    m_limitToProjectChannels = Flag(c, "LimitToProjectChannels", 0);
}
