// The text limits: what a user may change in the frames of a database document's components.
// The switches come from the central configuration after login, the special fonts from the font
// table matched against the host's font families, and the limit definitions from the blobs of
// the component templates (type 6, per variant type, with the variant type 0 as fallback).
#pragma once

#include "app/contracts/IModLimit.h"
#include "app/core/ModVeskLayoutBase.h"
#include "base/core/container/LBArray2.h"

#include <cstdint>

class DataModelFactory;
class Document;
class IxUIDRef;
class KomSlug;
class ZTWString;
class ZTConfig;
class ZTWConfig;
class ZTWStrArr;

class ModLimit : public ModVeskLayoutBase, public IModLimit {
public:
    static constexpr int32_t kModuleId = 1042;
    static constexpr int16_t kLimitBlobType = 6;
    // The eighteen face and attribute bits together.
    static constexpr int32_t kAllFaceBits = 0x3F1F7F;

    ModLimit();
    ~ModLimit() override;

    // The layout receiver, and the message receiver that resets the saved frames of a template
    // document's database document; also in automation mode. 0x70019 when one cannot be made.
    [[nodiscard]] int32_t Init() override;

    // The switches of the central configuration's section "VESK"; the special fonts when limits
    // are on outside automation mode.
    [[nodiscard]] int32_t ReadConfiguration() override;
    void Logout() override { useLimitText = 0; }

    // The switches of a "VESK" section; the INI, when given, for the language mapping.
    [[nodiscard]] int32_t ReadSwitches(ZTWConfig &central, ZTConfig *ini);
    // The bits a user may not apply: those of the letters of both texts cleared from all
    // eighteen. Face letters are upper case and signs, attribute letters lower case.
    [[nodiscard]] static int32_t ForbiddenFaceMask(const char *allowFace, const char *allowAttrib);

    // The special fonts found among the host's families (text = name, key = family index): by
    // Windows name, else by PostScript name; fonts known under neither are passed by. On an
    // error the list is empty.
    [[nodiscard]] int32_t LoadSpecialFonts(const LBArray2 &hostFamilies);
    [[nodiscard]] int32_t LoadSpecialFonts(const LBArray2 &hostFamilies, const ZTWStrArr &windows,
                                           const ZTWStrArr &postscript);
    // With text limits on outside automation: the special fonts among the host's font families.
    // A family list the host refuses leaves none and is the result.
    [[nodiscard]] int32_t LoadHostSpecialFonts();
    int32_t IsSpecialFontAllowed(int16_t hostFontIndex) const override;
    // 1 with text limits on for a database document while no unattended work runs.
    int32_t IsLimitActive(const IxUIDRef &document) const override;
    // 0 with the outputs untouched when no scale limit is set.
    [[nodiscard]] int32_t GetImageScaleLimits(double &minimum, double &maximum, int32_t &equalScaling) const override;

    int32_t GetUseLimitText() const override { return useLimitText; }
    // The definition of the template in the key's variant type, else (when allowed) in variant
    // type 0. A missing blob leaves the definition as it is and is no error.
    [[nodiscard]] int32_t ReadLimitDefinition(const kypKeyObj &componentTemplate, int32_t kvtKey, int32_t lookup,
                                              LimitTextDefinition &definition, int32_t allowFallback) override;

    const LBArray2 &GetSpecialFonts() const { return specialFonts; }
    const LBArray2 *GetSpecialFontList() const override { return &specialFonts; }
    int32_t GetUseLimitLanguage() const override { return useLimitLanguage; }
    int32_t GetForbiddenFaceMask() const override { return forbiddenFaceMask; }

    // The decisions on a database document's frames. A failing rights call or slug read counts
    // as no permission or no slug; nothing is reported.
    // 1 when the user may change neither the document's layout nor its text layout.
    int32_t IsUserRestricted(const IxUIDRef &document) const override;
    // 1 for a style of the document that the item's limit definition, when it has one, lists.
    int32_t IsParagraphStyleAllowed(const IxUIDRef &document, const IxUIDRef &item, const ZTWString &name) override;
    // 1 for a character style of the document that the definition allows with the paragraph
    // style (under it or with every paragraph style).
    int32_t IsCharacterStyleAllowed(const IxUIDRef &document, const IxUIDRef &item, const ZTWString &characterStyle,
                                    const ZTWString &paragraphStyle) override;
    // The definition's first paragraph style when the document has it, else "[Basic Paragraph]"
    // when the document has that; non-zero without document or item or the document's styles.
    [[nodiscard]] int32_t GetDefaultParagraphStyle(const IxUIDRef &document, const IxUIDRef &item,
                                                   ZTWString &name) override;
    // 1 when the user may edit every page item of the item (a group's members each).
    [[nodiscard]] int32_t MayEditItems(const IxUIDRef &document, const IxUIDRef &item) override;
    [[nodiscard]] int32_t MayModifyImageItem(const IxUIDRef &document, const IxUIDRef &item) override;

    // The database object of a database document, else null.
    Document *DatabaseDocument(const IxUIDRef &document) const;
    // 1 with the item's limit definition read (slug with a template key, the document's variant
    // type, fallback to type 0); definition is then possibly still empty.
    [[nodiscard]] int32_t ReadItemDefinition(const IxUIDRef &document, const KomSlug &slug,
                                             LimitTextDefinition &definition) override;

    int32_t useLimitText = 0;
    int32_t allowEditWithoutLimitDef = 0;
    double minScale = 0.0;
    double maxScale = 0.0;
    int32_t restrictImagesToEqualScaling = 0;
    int32_t useLimitLanguage = 0;
    int32_t mapAllToCurrentVariant = 0;
    int32_t forbiddenFaceMask = 0;

private:
    // Makes the receivers of the module's module.list rows (generated from them).
    [[nodiscard]] int32_t CreateListedReceivers();
    DataModelFactory *Factory() const;
    int32_t InAutomation() const;

    LBArray2 specialFonts;
};

// The start-up's maker: a new module, or null when memory is short.
ModVeskLayoutBase *MakeModLimit();
