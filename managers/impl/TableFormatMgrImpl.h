// The table-format cache of the session: per open template the formats' light info rows, per
// project type its main template and variant types, and the full rows (with their blobs) of the
// formats fetched so far. Templates are counted by use; the template used last stays cached as
// the current one until another template is used.
#pragma once

#include "datamodel/tbfData.h"
#include "datamodel/tbfInfoData.h"
#include "managers/impl/ITableFormatMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class ITbfMgr;

class TableFormatMgrImpl : public MgrImplBase<ITableFormatMgr> {
public:
    // context: the object-model factory (or the registry), not owned.
    explicit TableFormatMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}

    // One cache per login: there is no clone.
    ZTObject *Clone() const override { return nullptr; }

    int32_t GetFormatCount() override;
    int32_t OpenTemplate(const vgbKeyObj &tpl) override;
    int32_t CloseTemplate(const vgbKeyObj &tpl) override;
    int32_t ListFormatsOfMatrix(const vgbKeyObj &tpl, const tbmKeyObj &matrix, const kvtKeyObj &type, int16_t kind,
                                LBArray2 &list) override;
    int32_t ListFormats(const vgbKeyObj &tpl, const kvtKeyObj &type, int16_t kind, LBArray2 &list) override;
    int32_t LoadFormat(const vgbKeyObj &tpl, const tbfKeyObj &format, int16_t kind, ZTBlob &object) override;
    int32_t GetFormatName(const vgbKeyObj &tpl, const tbfKeyObj &format, ZTWString &name) override;
    int32_t IsFormatForAllVariants(const vgbKeyObj &tpl, const tbfKeyObj &format, int32_t &all) override;
    int32_t GetFormatType(const vgbKeyObj &tpl, const tbfKeyObj &format, int16_t &kind) override;
    int32_t GetFormatMatrix(const vgbKeyObj &tpl, const tbfKeyObj &format, tbmKeyObj &matrix) override;
    int32_t ResolveFormat(const tbfKeyObj &source, const vgbKeyObj &tpl, tbfKeyObj &resolved) override;
    int32_t InsertFormat(ZTWString name, const vgbKeyObj &tpl, const tbmKeyObj &matrix, int16_t kind, ZTBlob &object,
                         tbfKeyObj &format) override;
    int32_t UpdateFormat(const tbfKeyObj &format, ZTWString name, ZTBlob &object, int32_t allVariants) override;
    int32_t RenameFormat(const tbfKeyObj &format, ZTWString name) override;
    int32_t DeleteFormat(const tbfKeyObj &format) override;
    int32_t CopyFormatToTemplate(const tbfKeyObj &format, const vgbKeyObj &target, tbfKeyObj &copy) override;
    int32_t CopyFormatsToTemplate(const ZTObjArr &formats, const vgbKeyObj &target) override;
    int32_t CopyTemplateFormats(const vgbKeyObj &source, const vgbKeyObj &target) override;

private:
    struct KtyInfo {
        int32_t uses = 0;
        int32_t kty = 0;
        int32_t mainTemplate = 0;
        int32_t defaultType = 0;
        std::vector<int32_t> variantTypes; // sorted, each once
    };
    struct VgbInfo {
        int32_t uses = 0;
        int32_t vgb = 0;
        int32_t kty = 0;
        bool loaded = false;
        std::map<int32_t, int32_t> resolvedKeys; // 0: known to have no counterpart here
        std::map<int32_t, std::unique_ptr<tbfInfoData>> infos;
    };
    using Rows = std::vector<std::unique_ptr<tbfData>>;

    KtyInfo *Kty(int32_t kty);
    VgbInfo *Vgb(int32_t vgb);
    Rows *RowsOf(int32_t format);
    int32_t MainTemplateOf(const VgbInfo &entry);

    int32_t MakeCurrent(int32_t tpl);
    int32_t ReleaseTemplate(int32_t tpl);
    int32_t EnsureLoaded(int32_t tpl);
    int32_t LoadFormats(int32_t tpl, bool force);
    int32_t TakeRows(int32_t tpl, ZTObjArr &rows);
    int32_t AddInfo(VgbInfo &entry, const tbfData &row);
    int32_t FetchFormat(int32_t format);
    int32_t FindInfo(int32_t tpl, int32_t format, const tbfInfoData *&info);
    int32_t FindVariantRow(int32_t tpl, const tbfKeyObj &format, tbfData *&row);
    void RemoveRowsOfTemplate(int32_t tpl);
    void RemoveRowsOfFormat(int32_t format);
    int32_t TemplateOfFormat(int32_t format);
    void RenameInCache(int32_t tpl, int32_t format, const ZTWString &name);
    int32_t CopyFormat(const tbfKeyObj &source, int32_t target, tbfKeyObj &copy);
    int32_t ReadProjectType(int32_t kty, KtyInfo &info);

    int32_t m_currentTemplate = 0;
    std::map<int32_t, KtyInfo> m_ktyInfos;
    std::map<int32_t, VgbInfo> m_vgbInfos;
    std::map<int32_t, Rows> m_formatRows; // by format key; the rows of one format in load order
    int32_t m_rowCount = 0;
};
