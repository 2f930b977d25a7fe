// The table formats of the open document templates, answered from a cache where it can: lists,
// names, kinds and matrices of formats, the format objects stored in their blobs, the mapping of
// a format key a document carries from another template onto the format of the same name, and
// the splitting and joining of a format's per-variant-type rows.
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "datamodel/kvtData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"

#include <cstdint>

class LBArray2;
class ZTBlob;
class ZTObjArr;
class ZTWString;

class ITableFormatMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4844;

    // The number of full format rows held (for the data model's statistics).
    virtual int32_t GetFormatCount() = 0;
    [[nodiscard]] virtual int32_t OpenTemplate(const vgbKeyObj &tpl) = 0;
    [[nodiscard]] virtual int32_t CloseTemplate(const vgbKeyObj &tpl) = 0;
    // kind < 0: every kind; matrix 0: every matrix. The variant type is not used.
    [[nodiscard]] virtual int32_t ListFormatsOfMatrix(const vgbKeyObj &tpl, const tbmKeyObj &matrix,
                                                      const kvtKeyObj &type, int16_t kind, LBArray2 &list) = 0;
    [[nodiscard]] virtual int32_t ListFormats(const vgbKeyObj &tpl, const kvtKeyObj &type, int16_t kind,
                                              LBArray2 &list) = 0;
    // The format object of the row that serves the key's variant type, when its kind is kind.
    [[nodiscard]] virtual int32_t LoadFormat(const vgbKeyObj &tpl, const tbfKeyObj &format, int16_t kind,
                                             ZTBlob &object) = 0;
    [[nodiscard]] virtual int32_t GetFormatName(const vgbKeyObj &tpl, const tbfKeyObj &format, ZTWString &name) = 0;
    virtual int32_t IsFormatForAllVariants(const vgbKeyObj &tpl, const tbfKeyObj &format, int32_t &all) = 0;
    [[nodiscard]] virtual int32_t GetFormatType(const vgbKeyObj &tpl, const tbfKeyObj &format, int16_t &kind) = 0;
    [[nodiscard]] virtual int32_t GetFormatMatrix(const vgbKeyObj &tpl, const tbfKeyObj &format, tbmKeyObj &matrix) = 0;
    [[nodiscard]] virtual int32_t ResolveFormat(const tbfKeyObj &source, const vgbKeyObj &tpl, tbfKeyObj &resolved) = 0;
    [[nodiscard]] virtual int32_t InsertFormat(const ZTWString &name, const vgbKeyObj &tpl, const tbmKeyObj &matrix,
                                               int16_t kind, ZTBlob &object, tbfKeyObj &format) = 0;
    // An empty name keeps the stored one.
    [[nodiscard]] virtual int32_t UpdateFormat(const tbfKeyObj &format, const ZTWString &name, ZTBlob &object,
                                               int32_t allVariants) = 0;
    [[nodiscard]] virtual int32_t RenameFormat(const tbfKeyObj &format, const ZTWString &name) = 0;
    [[nodiscard]] virtual int32_t DeleteFormat(const tbfKeyObj &format) = 0;
    [[nodiscard]] virtual int32_t CopyFormatToTemplate(const tbfKeyObj &format, const vgbKeyObj &target,
                                                       tbfKeyObj &copy) = 0;
    [[nodiscard]] virtual int32_t CopyFormatsToTemplate(const ZTObjArr &formats, const vgbKeyObj &target) = 0;
    [[nodiscard]] virtual int32_t CopyTemplateFormats(const vgbKeyObj &source, const vgbKeyObj &target) = 0;
};
