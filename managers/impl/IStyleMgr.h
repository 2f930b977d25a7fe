// The style manager's interface: the styles of document templates as business objects in the
// read (edit 0) and editing (edit non-zero) style stores.
#pragma once

#include "base/core/object/ZTObject.h"

#include <cstdint>

class LBArray2;
class LStyle;
class StyleSelector;
class ZTObjArr;
class dvfKeyObj;
class stlData;
class stlKeyObj;
class vgbKeyObj;

class IStyleMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4842;

    // The style of the store, borrowed; null when absent or deleted.
    virtual LStyle *GetStyle(const stlKeyObj &key, int32_t edit) = 0;
    // stlKeyObj copies of every style of the template, ascending style key.
    virtual int32_t GetTemplateStyleKeys(const vgbKeyObj &docTemplate, ZTObjArr &keys, int32_t edit) = 0;
    // The styles of the open document's template in its variant type; keys untouched when the
    // document is not open.
    virtual int32_t GetDocumentStyleKeys(const dvfKeyObj &document, ZTObjArr &keys) = 0;
    virtual int32_t SelectStyleKeys(const StyleSelector &selector, ZTObjArr &keys, int32_t edit, int32_t sorted) = 0;
    // (name, stlkeyi) of the template's styles whose stlcsts is 0 (flag set) or not 0, each key once.
    virtual int32_t GetStyleNames(const vgbKeyObj &docTemplate, LBArray2 &names, int32_t cstsZero, int32_t edit) = 0;
    // New styles in the editing store, one per variant type, all under one style key.
    virtual int32_t CreateStyles(const stlData &row, const ZTObjArr &variantTypes, ZTObjArr &keys) = 0;
    virtual int32_t DeleteStyles(const stlKeyObj &style, const ZTObjArr &variantTypes) = 0;
    virtual int32_t RestoreStyles(const stlKeyObj &style, const ZTObjArr &variantTypes) = 0;
    // The template's styles turned into one style per variant type, or into common styles.
    virtual int32_t ConvertTemplateStyles(const vgbKeyObj &docTemplate, int32_t cstsZero, int32_t perVariant) = 0;
    virtual int32_t CopyStyleToVariants(const stlKeyObj &source, const ZTObjArr &variantTypes) = 0;
};
