// The document checks: the check entries the verification service offers, the named
// selections of them the user keeps in the INI file (two of them special: the default checks
// and the checks after opening), the verification of a loaded document on the service, and the
// rule list of the client's own checks for a check mode.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "managers/impl/IDocumentCheckConfigMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class DocumentCheckConfig;

class DocumentCheckConfigMgrImpl : public MgrImplBase<IDocumentCheckConfigMgr> {
public:
    static constexpr int32_t kVerificationService = 15;
    // The display texts of the two special configurations in the current language.
    static constexpr int32_t kDefaultText = 0x5011E;
    static constexpr int32_t kDocOpenedText = 0x5011F;
    static constexpr const char16_t *kDefaultName = u"DEFAULTCONFIG";
    static constexpr const char16_t *kDocOpenName = u"DOCOPENCONFIG";
    static constexpr const char *kIniSection = "DocumentCheckConfigurations";

    explicit DocumentCheckConfigMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~DocumentCheckConfigMgrImpl() override = default;

    // A clone starts with neither entries nor configurations.
    ZTObject *Clone() const override { return new DocumentCheckConfigMgrImpl(Registry()); }

    [[nodiscard]] int32_t LoadEntries() override;
    [[nodiscard]] int32_t LoadConfigurations(ZTConfig *ini, ZTTextHandler *texts) override;
    void GetAllEntries(ZTObjArr &entries) override;
    [[nodiscard]] int32_t SaveConfiguration(const ZTWString &name, const ZTObjArr &entries, ZTConfig *ini) override;
    [[nodiscard]] int32_t DeleteConfiguration(const ZTWString &name, ZTConfig *ini) override;
    void GetConfigurationList(LBArray2 &configurations) override;
    void GetConfigurationEntries(const ZTWString &name, ZTObjArr &entries) override;
    ZTWString GetSettingsText(const ZTWString &name) override;
    [[nodiscard]] int32_t CheckDocument(const dvfKeyObj &file, const ZTWString &settings, IDocumentCheckLogCreator *log,
                                        ZTObjArr &logKeys) override;
    [[nodiscard]] int32_t GetRuleIds(const ZTWString &mode, ZTObjArr &rules) override;

    // The first configuration whose name equals the given one exactly, null when none.
    DocumentCheckConfig *FindConfig(const ZTWString &name) const;

    // The encoded entry list of the service parsed into entries (fields of fewer than three
    // parts are skipped but keep their place in the numbering); 0 or 0x70019.
    [[nodiscard]] static int32_t ParseEntries(const ZTWString &encoded, ZTObjArr &entries);

private:
    // The display texts "Default" and "Document opened" stand for the special names.
    static ZTWString MapName(const ZTWString &name);
    void RemoveConfig(DocumentCheckConfig *config);

    ZTObjArr m_entries; // owning, DocumentCheckEntry
    ZTObjArr m_configs; // owning, DocumentCheckConfig, in the order they were added
};
