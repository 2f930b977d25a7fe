// The text limits module (id 1042) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRef;
class KomSlug;
class LBArray2;
class LimitTextDefinition;
class ZTWString;
class kypKeyObj;

class IModLimit {
public:
    virtual ~IModLimit() = default;

    // The switch "UseLimitText" ("VESK" / "LimitText").
    virtual int32_t GetUseLimitText() const = 0;
    // The text-limit definition of a component template in a catalogue-variant type; lookup and
    // allowFallback as the module's own callers pass them.
    [[nodiscard]] virtual int32_t ReadLimitDefinition(const kypKeyObj &componentTemplate, int32_t kvtKey,
                                                      int32_t lookup, LimitTextDefinition &definition,
                                                      int32_t allowFallback) = 0;

    // --- the text-limit answers and their palette ---
    // The switch "UseLimitLanguage" ("LimitLanguageSettings") and the mask of the faces a user
    // may not apply.
    virtual int32_t GetUseLimitLanguage() const { return 0; }
    virtual int32_t GetForbiddenFaceMask() const { return 0; }
    // The special fonts (name, host font index) among the host's families; null from a module
    // without limits.
    virtual const LBArray2 *GetSpecialFontList() const { return nullptr; }
    virtual int32_t IsSpecialFontAllowed(int16_t hostFontIndex) const {
        (void)hostFontIndex;
        return 0;
    }
    // 1 with text limits on for a database document while no unattended work runs.
    virtual int32_t IsLimitActive(const IxUIDRef &document) const {
        (void)document;
        return 0;
    }
    // The scale limits of images; 0 with the outputs untouched when none is set.
    [[nodiscard]] virtual int32_t GetImageScaleLimits(double &minimum, double &maximum, int32_t &equalScaling) const {
        (void)minimum;
        (void)maximum;
        (void)equalScaling;
        return 0;
    }
    // 1 when the user may change neither the document's layout nor its text layout.
    virtual int32_t IsUserRestricted(const IxUIDRef &document) const {
        (void)document;
        return 0;
    }
    // 1 for a paragraph style, or a character style with the paragraph style, that the item's
    // limit definition allows.
    virtual int32_t IsParagraphStyleAllowed(const IxUIDRef &document, const IxUIDRef &item, const ZTWString &name) {
        (void)document;
        (void)item;
        (void)name;
        return 0;
    }
    virtual int32_t IsCharacterStyleAllowed(const IxUIDRef &document, const IxUIDRef &item,
                                            const ZTWString &characterStyle, const ZTWString &paragraphStyle) {
        (void)document;
        (void)item;
        (void)characterStyle;
        (void)paragraphStyle;
        return 0;
    }
    // The paragraph style a new text of the item gets; 0 from a module without limits.
    [[nodiscard]] virtual int32_t GetDefaultParagraphStyle(const IxUIDRef &document, const IxUIDRef &item,
                                                           ZTWString &name) {
        (void)document;
        (void)item;
        (void)name;
        return 0;
    }
    // 1 when the user may edit every page item of the item; a module without limits allows no
    // edit, and any change of an image.
    [[nodiscard]] virtual int32_t MayEditItems(const IxUIDRef &document, const IxUIDRef &item) {
        (void)document;
        (void)item;
        return 0;
    }
    [[nodiscard]] virtual int32_t MayModifyImageItem(const IxUIDRef &document, const IxUIDRef &item) {
        (void)document;
        (void)item;
        return 1;
    }
    // 1 with the item's limit definition read (slug with a template key, the document's variant
    // type, fallback to type 0); 0 from a module without limits.
    [[nodiscard]] virtual int32_t ReadItemDefinition(const IxUIDRef &document, const KomSlug &slug,
                                                     LimitTextDefinition &definition) {
        (void)document;
        (void)slug;
        (void)definition;
        return 0;
    }
};
