// The component template manager: lookups, key and name lists, folders and moving, deleting and
// restoring the component templates of a document template. It keeps nothing of its own: it
// works on the templates (4647/4648), folders (4649/4650), assignments (4713/4714) and image
// usages (4701) cached in the object model, and writes rows at once only where an operation says
// so. Operations with an edit argument use the editing stores when it is not 0.
#pragma once

#include "base/core/object/ZTSelector2.h"
#include "managers/impl/ICompTemplateMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class kvtKeyObj;

class CompTemplateMgrImpl : public MgrImplBase<ICompTemplateMgr> {
public:
    explicit CompTemplateMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~CompTemplateMgrImpl() override = default;

    ZTObject *Clone() const override { return new CompTemplateMgrImpl(Registry()); }

    // Lookups: borrowed from the store, null when absent (or deleted, unless asked for).
    CompTemplate *GetCompTemplate(const kypKeyObj &key, int32_t edit, int32_t includeDeleted) override;
    CompTemplateTree *GetTemplateTree(const thiKeyObj &folder, int32_t edit) override;
    CompTemplateTree *GetTemplateFolder(const thiKeyObj &folder, int32_t edit) override;

    [[nodiscard]] int32_t MoveCompTemplateToFolder(const kypKeyObj &key, const thiKeyObj &folder) override;
    [[nodiscard]] int32_t DeleteCompTemplate(const kypKeyObj &key) override;
    [[nodiscard]] int32_t UndeleteCompTemplate(const kypKeyObj &key) override;
    [[nodiscard]] int32_t DeleteCompTemplates(const ZTObjArr &keys) override;

    [[nodiscard]] int32_t GetTemplatesOfFolder(const thiKeyObj &folder, int32_t edit, ZTObjArr &keys,
                                               int32_t excludeDeleted) override;
    [[nodiscard]] int32_t GetTemplatesOfDocTemplate(const vgbKeyObj &docTemplate, int32_t edit, ZTObjArr &keys,
                                                    int32_t topLevel, int32_t excludeDeleted) override;
    [[nodiscard]] int32_t SelectCompTemplates(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit,
                                              int32_t sort) override;
    [[nodiscard]] int32_t GetAssignedTemplates(const ZTSelector2 &selector, ZTObjArr &keys, int32_t edit,
                                               int32_t sort) override;
    [[nodiscard]] int32_t ListFolderTemplates(const thiKeyObj &folder, int32_t edit, LBObjArr &names,
                                              int32_t excludeDeleted) override;
    [[nodiscard]] int32_t ListFolderTemplateKeys(const thiKeyObj &folder, int32_t edit, LBArray2 &names,
                                                 int32_t excludeDeleted) override;
    [[nodiscard]] int32_t ListSelectedTemplates(const ZTSelector2 &selector, int32_t edit, LBObjArr &names) override;
    [[nodiscard]] int32_t ListDocTemplateTemplates(const vgbKeyObj &docTemplate, int32_t edit, LBObjArr &names,
                                                   int32_t topLevel, int32_t excludeDeleted) override;
    [[nodiscard]] int32_t ListDocTemplateTemplateKeys(const vgbKeyObj &docTemplate, int32_t edit, LBArray2 &names,
                                                      int32_t topLevel, int32_t excludeDeleted) override;

    // Folders. A new folder's row is written at once; its key is not handed back (the folder
    // lists of its document template hold it).
    [[nodiscard]] int32_t CreateTemplateFolder(const thiData &row) override;
    [[nodiscard]] int32_t DeleteTemplateFolder(const thiKeyObj &folder) override;
    // A folder is never moved under itself or one of its sub-folders: that would close a loop
    // of parent keys.
    [[nodiscard]] int32_t MoveTemplateFolder(const thiKeyObj &folder, const thiKeyObj &parent) override;
    int32_t IsFolderOrAncestor(const thiKeyObj &folderA, const thiKeyObj &folderB) override;
    [[nodiscard]] int32_t ListRootFolders(const vgbKeyObj &docTemplate, int32_t edit, LBObjArr &names,
                                          int32_t excludeDeleted) override;
    [[nodiscard]] int32_t ListSubfolders(const thiKeyObj &folder, int32_t edit, LBObjArr &names,
                                         int32_t excludeDeleted) override;
    [[nodiscard]] int32_t ListRootFolderKeys(const vgbKeyObj &docTemplate, int32_t edit, LBArray2 &names,
                                             int32_t excludeDeleted) override;
    [[nodiscard]] int32_t ListSubfolderKeys(const thiKeyObj &folder, int32_t edit, LBArray2 &names,
                                            int32_t excludeDeleted) override;
    [[nodiscard]] int32_t GetTemplateFolderPath(int32_t edit, const kypKeyObj &key, ZTObjArr &keys) override;
    // Appends the keys from the top folder down to the folder (the output is not cleared).
    [[nodiscard]] int32_t GetFolderPath(int32_t edit, const thiKeyObj &folder, ZTObjArr &keys) override;

    int32_t FindSameNamedTemplate(int32_t komkeyi, int32_t vgbkeyi) override;

    // ---- Creating, copying, completing and splitting templates (CompTemplateCreate.cpp,
    // ---- CompTemplateCopy.cpp): declarations below this line.
    // The rows of a new template are written in one transaction (joining one that is open); the
    // creation then caches them in the editing stores, as unchanged objects of stored rows.
    [[nodiscard]] int32_t InsertCompTemplateRows(const kypData &row, const ZTObjArr &variantTypes,
                                                 const ZTBinary &layout, ZTObjArr &keys, const ZTBitMapRef &preview,
                                                 const ZTBinary *thumbnail, const ZTObjArr *targets,
                                                 const ZTWString *text) override;
    [[nodiscard]] int32_t CreateCompTemplate(const kypData &row, const ZTObjArr &variantTypes, const ZTBinary &layout,
                                             ZTObjArr &keys, const ZTBitMapRef &preview, const ZTBinary *thumbnail,
                                             const ZTObjArr *targets, const ZTWString *text) override;
    [[nodiscard]] int32_t CopyCompTemplate(const kypKeyObj &source, const ZTWString &name,
                                           const ZTObjArr &variantTypes) override;
    [[nodiscard]] int32_t CompleteVariantTypes(const vgbKeyObj &docTemplate, const ZTObjArr &variantTypes,
                                               int32_t preferredVariantType) override;
    [[nodiscard]] int32_t SplitGenericTemplates(const vgbKeyObj &docTemplate, const ZTObjArr &variantTypes) override;

    // The rows of a copy under a new name in one transaction; the new keys are appended to keys.
    [[nodiscard]] int32_t CopyTemplateRows(const kypKeyObj &source, const ZTWString &name, const ZTObjArr &variantTypes,
                                           ZTObjArr &keys);
    // The variant types of the list that a variant-specific template lacks, copied from the
    // preferred variant type when the template has it, else from its smallest one.
    [[nodiscard]] int32_t AddMissingVariantRows(const kypKeyObj &key, const ZTObjArr &variantTypes,
                                                const kvtKeyObj &preferred);

    // The statements of the component templates, compiled for kyp rows (%T), sent as they stand
    // apart from their marks. The variant rows of the document template :1 that lack a row for a
    // variant type of its catalogue type:
    static constexpr char kSqlIncompleteComponentTemplates[] =
        "SELECT /*+ INDEX(K1 kyp_i2) */ K1.kypkeyi, K1.kypkvtkeyi FROM vgb, %T K1 WHERE vgbkeyi = "
        ":1 AND K1.kypvgbkeyi = vgbkeyi AND  K1.kypkvtkeyi != 0 AND EXISTS (SELECT kvtkeyi FROM kvt "
        "WHERE kvtktykeyi = vgbktykeyi AND NOT EXISTS (SELECT 1 FROM %T K2 WHERE K2.kypkeyi = K1.kypkeyi "
        "AND K2.kypkvtkeyi = kvtkeyi))";
    // The templates of the document template :2 named as the component :1's own.
    static constexpr char kSqlSameNamedComponentTemplate[] =
        "SELECT K2.kypkeyi, K2.kypkvtkeyi FROM kyp K1, kyp K2, kom WHERE komkeyi = :1 AND K1.kypbezc "
        "= K2.kypbezc AND komkypkeyi = K1.kypkeyi AND K2.kypvgbkeyi = :2";

private:
    // The stored row of a new key read back and cached in the editing store; without memory for
    // the object 0x70019, or 0 when asked to skip the key.
    [[nodiscard]] int32_t CacheStoredTemplate(const kypKeyObj &key, bool skipWithoutMemory);
};
