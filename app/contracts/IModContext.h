// The current-context module (id 1015) as the application core calls it. Each setter posts its
// message only when the value changes.
#pragma once

#include <cstdint>

class LanguageContext;
class ZTObjArr;
class dvfKeyObj;
class kavKeyObj;
class uicKeyObj;

class IModContext {
public:
    virtual ~IModContext() = default;

    // The current document file and catalogue variant.
    virtual void SetDocument(const dvfKeyObj &documentFile, const kavKeyObj &variant) = 0;
    // The current elements (proKeyObj).
    virtual void GetProducts(ZTObjArr &elements) const = 0;
    virtual void SetProducts(const ZTObjArr &elements) = 0;
    // The current language context; setting it posts message 1109 when it changed.
    virtual void GetLanguage(LanguageContext &language) const = 0;
    virtual void SetLanguage(const LanguageContext &language) = 0;
    // The current palette set.
    virtual void GetPaletteSet(uicKeyObj &paletteSet) const = 0;
    [[nodiscard]] virtual int32_t SetPaletteSet(const uicKeyObj &paletteSet, int32_t flag) = 0;
};
