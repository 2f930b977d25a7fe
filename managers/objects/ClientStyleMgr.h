// The proxy of the style manager (4842); detached, there is no style and every operation gives 0.
#pragma once

#include "managers/impl/IStyleMgr.h"
#include "managers/objects/ProxyFrame.h"

#include <cstdint>

// Each override tests Impl() first and passes its arguments on unchanged, so the proxy adds no
// checks or state of its own. The 0 of a detached proxy looks just like a 0 returned by the
// implementation, so a caller that must tell the two apart has to test for attachment itself.
class ClientStyleMgr : public ProxyBase<IStyleMgr, ClientStyleMgr> {
public:
    using ProxyBase::ProxyBase;

    // Detached, the result is a null pointer, so the style has to be tested before it is used.
    LStyle *GetStyle(const stlKeyObj &key, int32_t edit) override {
        return Impl() ? Impl()->GetStyle(key, edit) : nullptr;
    }
    // Detached, keys is not touched: whatever the array held before the call stays in it. The same
    // goes for the output arrays of the other methods.
    int32_t GetTemplateStyleKeys(const vgbKeyObj &docTemplate, ZTObjArr &keys, int32_t edit) override {
        return Impl() ? Impl()->GetTemplateStyleKeys(docTemplate, keys, edit) : 0;
    }
    int32_t GetDocumentStyleKeys(const dvfKeyObj &document, ZTObjArr &keys) override {
        return Impl() ? Impl()->GetDocumentStyleKeys(document, keys) : 0;
    }
    int32_t SelectStyleKeys(const StyleSelector &selector, ZTObjArr &keys, int32_t edit, int32_t sorted) override {
        return Impl() ? Impl()->SelectStyleKeys(selector, keys, edit, sorted) : 0;
    }
    int32_t GetStyleNames(const vgbKeyObj &docTemplate, LBArray2 &names, int32_t cstsZero, int32_t edit) override {
        return Impl() ? Impl()->GetStyleNames(docTemplate, names, cstsZero, edit) : 0;
    }
    // As 0 is also the detached result, it does not prove that styles were created.
    int32_t CreateStyles(const stlData &row, const ZTObjArr &variantTypes, ZTObjArr &keys) override {
        return Impl() ? Impl()->CreateStyles(row, variantTypes, keys) : 0;
    }
    int32_t DeleteStyles(const stlKeyObj &style, const ZTObjArr &variantTypes) override {
        return Impl() ? Impl()->DeleteStyles(style, variantTypes) : 0;
    }
    int32_t RestoreStyles(const stlKeyObj &style, const ZTObjArr &variantTypes) override {
        return Impl() ? Impl()->RestoreStyles(style, variantTypes) : 0;
    }
    int32_t ConvertTemplateStyles(const vgbKeyObj &docTemplate, int32_t cstsZero, int32_t perVariant) override {
        return Impl() ? Impl()->ConvertTemplateStyles(docTemplate, cstsZero, perVariant) : 0;
    }
    int32_t CopyStyleToVariants(const stlKeyObj &source, const ZTObjArr &variantTypes) override {
        return Impl() ? Impl()->CopyStyleToVariants(source, variantTypes) : 0;
    }
};
