// The rights core: who the logged-in user is, and whether that user may do a thing on an object.
// Every answer comes from the rights model that the rights loader builds at login in the object
// stores of the context (RightsStores.h); a few relations are filled on first use. Checks never
// report an error: whatever cannot be found, loaded or made denies.
#pragma once

#include "datamodel/bnuData.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/IRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class ArticleType;
class UserObject;
class ZTObjArr;
class ZTDataSet2;
class wobData;
class kavData;
class katKeyObj;
class kavKeyObj;
class aflKeyObj;
class artKeyObj;
class prsKeyObj;
class kvtKeyObj;
class LBObjArr;
class atyKeyObj;
class btyKeyObj;
class etyKeyObj;
class ftyKeyObj;
class hirKeyObj;
class lanKeyObj;

class RightsMgrImpl : public MgrImplBase<IRightsMgr> {
public:
    // The rights loader and the creator of the rights objects it hands its rows to.
    static constexpr int32_t kRightsLoader = objectlifecycle::kLoadRights;
    static constexpr int32_t kRightsCreator = objectlifecycle::kCreateRights;

    explicit RightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~RightsMgrImpl() override = default;

    // A clone is not logged in: it denies everything until its own LoadUserRights.
    ZTObject *Clone() const override { return new RightsMgrImpl(Registry()); }

    [[nodiscard]] int32_t Reserved() override { return 0; }
    UserPerm GetUserPerm() override;
    bnuKeyObj GetUserKey() override { return m_user; }
    [[nodiscard]] int32_t CheckCatalogVariantRight(const kavKeyObj &variant, int32_t flag, RightsPredicate pred,
                                                   int32_t *out, const int32_t *data) override;
    [[nodiscard]] int32_t CheckVariantTypeRight(const kvtKeyObj &variantType, RightsPredicate pred,
                                                const int32_t *data) override;
    [[nodiscard]] int32_t CheckCatalogTypeRight(const ktyKeyObj &catalogType, RightsPredicate pred,
                                                const int32_t *data) override;
    [[nodiscard]] int32_t CheckGlobalRight(RightsPredicate pred, const int32_t *data) override;
    [[nodiscard]] int32_t LoadUserRights(const bnuKeyObj &user) override;
    int32_t IsKavKatStatus2(const kavKeyObj &variant) override;
    int32_t IsKatInWork(const katKeyObj &catalog) override;
    int32_t IsKavInWork(const kavKeyObj &variant) override;
    int32_t IsKtyInWork(const ktyKeyObj &catalogType) override;
    [[nodiscard]] int32_t MaySeeCatalogsInPlanning() override;
    [[nodiscard]] int32_t MaySeeDoneCatalogs() override;
    [[nodiscard]] int32_t MaySeeClosedCatalogs() override;
    [[nodiscard]] int32_t MayUseRights1Bit7() override;
    [[nodiscard]] int32_t MayUseRights1Bit7Too() override;
    [[nodiscard]] int32_t MayUseKtyRights1Bit17(const ktyKeyObj &catalogType) override;
    [[nodiscard]] int32_t MayUseKvtRights1Bit17(const kvtKeyObj &variantType) override;
    [[nodiscard]] int32_t MayUseRights1Bit9() override;
    [[nodiscard]] int32_t MayUseRights1Bit1Or2() override;
    [[nodiscard]] int32_t MayConfigurePaletteSets() override;
    int32_t IsInAllClusters() override;
    [[nodiscard]] int32_t MayUseRights4Bit6() override;
    int32_t IsKvtAssigned(const kvtKeyObj &variantType) override;
    [[nodiscard]] int32_t CheckVariantRightForStatuses(const kavKeyObj &variant, int32_t flag, const ZTKeyArr &statuses,
                                                       RightsPredicate pred, int32_t *out,
                                                       const int32_t *data) override;
    [[nodiscard]] int32_t CheckDocumentStatusRight(const dokKeyObj &document, RightsPredicate pred, staKeyObj *status,
                                                   const int32_t *data) override;
    [[nodiscard]] int32_t CheckDocumentFileStatusRight(const dvfKeyObj &file, RightsPredicate pred, staKeyObj *status,
                                                       const int32_t *data) override;
    [[nodiscard]] int32_t CheckDocumentRight(const dokKeyObj &document, int32_t flag, RightsPredicate pred,
                                             int32_t *out, const int32_t *data, int32_t useLoadedStatus) override;
    [[nodiscard]] int32_t CheckDocumentFileRight(const dvfKeyObj &file, int32_t flag, RightsPredicate pred,
                                                 int32_t *out, const int32_t *data, int32_t useLoadedStatus) override;
    [[nodiscard]] int32_t CheckElementRight(const proKeyObj &element, int32_t flag, RightsPredicate pred, int32_t *out,
                                            const int32_t *data) override;
    [[nodiscard]] int32_t CheckComponentRight(const kavKeyObj &variant, const komKeyObj &component, int32_t flag,
                                              RightsPredicate pred, int32_t *out, const int32_t *data) override;
    [[nodiscard]] int32_t GetComponentDeniedVariants(const komKeyObj &component, int32_t flag, RightsPredicate pred,
                                                     ZTObjArr &denied, const int32_t *data) override;
    [[nodiscard]] int32_t GetComponentDeniedDocumentVariants(const komKeyObj &component, int32_t flag,
                                                             RightsPredicate pred, ZTObjArr &denied,
                                                             const int32_t *data) override;
    [[nodiscard]] int32_t CheckComponentDocumentRight(const kavKeyObj &variant, const komKeyObj &component,
                                                      int32_t flag, RightsPredicate pred, int32_t *out,
                                                      const int32_t *data) override;
    [[nodiscard]] int32_t CheckElementDocumentRight(const proKeyObj &element, int32_t flag, RightsPredicate pred,
                                                    int32_t *out, const int32_t *data) override;

    // Shared with the document, field and list rights. Each answers 1 when it could give the
    // answer and 0 (out cleared) when not.
    // Empties every store of the rights model, the on-demand relations included.
    void ClearRightsCaches();
    [[nodiscard]] int32_t GetKatOfKav(const kavKeyObj &variant, katKeyObj &catalog);
    [[nodiscard]] int32_t GetKvtOfKav(const kavKeyObj &variant, kvtKeyObj &variantType);
    [[nodiscard]] int32_t GetKatStatus(const katKeyObj &catalog, int32_t &status);
    // 1 when the catalogue's type and the variant types of all its variants are the user's.
    int32_t IsWholeCatalogAssigned(const katKeyObj &catalog);
    // The logged-in user's object, null before a login or after a failed one.
    UserObject *FindUser() const;

    // The predicate's answer on the user's record (for no status) and the given object record;
    // 0 without a logged-in user or a predicate.
    int32_t AskUser(RightsPredicate pred, const int32_t *object, const int32_t *data) const;

private:
    template <class Key>
    [[nodiscard]] int32_t KeyOfKav(int32_t store, const kavKeyObj &variant, int32_t kavData::*column, Key &out);
    // Computes the whole-catalogue answer into the stored flag; nonzero code on a failure.
    [[nodiscard]] int32_t FillWholeCatalogFlag(const katKeyObj &catalog, int32_t &flag);

    // Steps of the catalogue-variant right before the predicate: in work (when asked), the
    // variant's catalogue and type, the user's types, catalogue and cluster. 1 when all hold.
    [[nodiscard]] int32_t VariantAssigned(const kavKeyObj &variant, int32_t flag, katKeyObj &catalog);

    bnuKeyObj m_user; // empty until a login succeeds

    // ---- Further rights of the document, field and list checks: declarations below this line.

    // ---- Document rights: the statuses of a document in its own and in the other variants.
public:
    // The record of a status the status store does not hold: for the statuses an object has,
    // and for the statuses a caller names.
    static const int32_t kUncachedStatus[5];
    static const int32_t kUncachedNamedStatus[5];
    // The document's workflow rows (object type 150) of every variant, read once per login.
    // 1 with the rows (copies), 0 when they cannot be read (then nothing is kept).
    [[nodiscard]] int32_t GetDocumentWorkflowObjects(const dokKeyObj &document, ZTObjArr &rows);
    // The row of the document's own variant; a cleared row when there is none. 0 on a failed read.
    [[nodiscard]] int32_t GetDocumentWorkflowObject(const dokKeyObj &document, wobData &row);
    // The document of a variant file: of the open document, else from the file's rows.
    [[nodiscard]] int32_t GetDocumentOfFile(const dvfKeyObj &file, dokKeyObj &document);

private:
    // Status evaluation of a list: the empty list asks the predicate with the empty record; else
    // every status with its record (the default when the status is not cached) until one
    // refuses. user is the record in use; with strict role checks it becomes the record of each
    // status in turn.
    [[nodiscard]] int32_t EvaluateStatuses(const std::vector<int16_t> &statuses, const int32_t *empty,
                                           const int32_t *fallback, RightsPredicate pred, int32_t *user,
                                           const int32_t *data, bool strict);
    // The record of a status for the user record: from the status store, else the fallback.
    void StatusRecord(int16_t status, const int32_t *user, const int32_t *fallback, int32_t *out) const;
    // "VESK" | "Workflow" | "StrictRoleCheck": a status lends only the user's roles assigned to it.
    bool StrictRoleCheck() const;
    // The same loop without the empty-list case, from the given result.
    [[nodiscard]] int32_t StatusLoop(const std::vector<int16_t> &statuses, const int32_t *fallback,
                                     RightsPredicate pred, int32_t *user, const int32_t *data, bool strict,
                                     int32_t result);
    // Splits the document's statuses into its own variant's and the others'. 0 when they cannot
    // be told.
    [[nodiscard]] int32_t CollectDocumentStatuses(const dokKeyObj &document, int32_t useLoadedStatus,
                                                  std::vector<int16_t> &own, std::vector<int16_t> &other);
    // The whole-catalogue answer of a check that held: the catalogue as a whole and the
    // predicate in the statuses of the other variants.
    [[nodiscard]] int32_t WholeCatalogAnswer(const katKeyObj &catalog, const std::vector<int16_t> &other,
                                             RightsPredicate pred, int32_t *user, const int32_t *data, bool strict);
    // The predicate on the user record in use and the status's own words.
    [[nodiscard]] int32_t AskOwnWords(const UserObject &user, int16_t status, RightsPredicate pred, int32_t *record,
                                      const int32_t *data, bool strict);
    // The list kept in the store under the key (copies into out), or what load reads, which is
    // then kept. 1 with the list, 0 when it cannot be read or kept (then nothing is kept).
    [[nodiscard]] int32_t KeptList(int32_t store, const ZTDataSet2 &key, int32_t kind,
                                   const std::function<int32_t(ZTObjArr &)> &load, ZTObjArr &out);

    // ---- Element and component rights: the statuses of an element and of its documents.
public:
    // The element keys of every variant of the element; its documents (all variants).
    [[nodiscard]] int32_t CollectElementVariants(const proKeyObj &element, ZTObjArr &keys);
    [[nodiscard]] int32_t CollectElementDocuments(const proKeyObj &element, ZTObjArr &keys);
    // The element's component in a variant (the global one first): its element key there.
    [[nodiscard]] int32_t GetComponentElement(const komKeyObj &component, const kavKeyObj &variant, proKeyObj &element);

private:
    // Workflow rows of the element variants (type 170) and of the element's documents (150).
    [[nodiscard]] int32_t GetElementWorkflowObjects(const proKeyObj &element, ZTObjArr &rows);
    [[nodiscard]] int32_t GetElementDocumentWorkflowObjects(const proKeyObj &element, ZTObjArr &rows);
    // The statuses of rows split by the variant given.
    static void SplitStatuses(const ZTObjArr &rows, int32_t variant, std::vector<int16_t> &own,
                              std::vector<int16_t> &other);
    // The element right of a component or an element, with the records of the element step and
    // of the document step (empty list; status not cached).
    [[nodiscard]] int32_t CheckElementStatuses(const kavKeyObj &variant, const proKeyObj &element, int32_t flag,
                                               RightsPredicate pred, int32_t *out, const int32_t *data,
                                               const int32_t *documentEmpty, const int32_t *documentFallback);

    // ---- Rights through the documents the components of an element stand on.
public:
    // Copies of the kom rows of the element's components (cached ones when the element is
    // loaded), of the component's rows in every variant. 0 when they cannot be read.
    [[nodiscard]] int32_t GetElementComponents(const proKeyObj &element, ZTObjArr &rows);
    [[nodiscard]] int32_t GetComponentRows(const komKeyObj &component, ZTObjArr &rows);

private:
    // (status, variant) of the documents that components of the rows stand on; 0 on a failed read.
    [[nodiscard]] int32_t ComponentDocumentStatuses(const ZTObjArr &components, const ZTObjArr &documents,
                                                    std::vector<std::pair<int16_t, int32_t>> &statuses);
    // The document right of components of an element in a variant.
    [[nodiscard]] int32_t CheckComponentsDocumentRight(const kavKeyObj &variant, const proKeyObj &element,
                                                       const ZTObjArr &components, RightsPredicate pred, int32_t *out,
                                                       const int32_t *data);
    // The variants of the pairs in which the catalogue-variant right or the predicate on the
    // status fails, each once.
    void DenyByStatuses(const std::vector<std::pair<int16_t, int32_t>> &pairs, int32_t flag, RightsPredicate pred,
                        const int32_t *data, std::vector<int32_t> &refused);
    // Fills the list; the answer of a denied-variants operation.
    [[nodiscard]] static int32_t DeniedAnswer(const std::vector<int32_t> &refused, ZTObjArr &denied);

    // ---- Field rights: an article, price or attribute field shared by the variants of a scope.
public:
    [[nodiscard]] int32_t CheckAttributeRight(const aflKeyObj &attribute, int32_t field, int32_t flag,
                                              RightsPredicate pred, const int32_t *data) override;
    [[nodiscard]] int32_t CheckPriceFieldRight(const prsKeyObj &price, int32_t field, int32_t flag,
                                               RightsPredicate pred, const int32_t *data) override;
    [[nodiscard]] int32_t CheckArticleFieldRight(const artKeyObj &article, int32_t field, int32_t flag,
                                                 RightsPredicate pred, const int32_t *data) override;
    [[nodiscard]] int32_t CheckAttributeDocumentRight(const aflKeyObj &attribute, int32_t field, int32_t flag,
                                                      RightsPredicate pred, const int32_t *data) override;
    [[nodiscard]] int32_t CheckPriceFieldDocumentRight(const prsKeyObj &price, int32_t field, int32_t flag,
                                                       RightsPredicate pred, const int32_t *data) override;
    [[nodiscard]] int32_t CheckArticleFieldDocumentRight(const artKeyObj &article, int32_t field, int32_t flag,
                                                         RightsPredicate pred, const int32_t *data) override;

    // The other variants of the scope (artKeyObj, prsKeyObj, aflKeyObj) and the documents
    // (dokKeyObj) carrying the object in the scope, read once per key, scope and login. 1 with
    // the list, 0 when it cannot be read.
    [[nodiscard]] int32_t GetArticleFieldVariants(const artKeyObj &article, int16_t scope, ZTObjArr &keys);
    [[nodiscard]] int32_t GetPriceFieldVariants(const prsKeyObj &price, int16_t scope, ZTObjArr &keys);
    [[nodiscard]] int32_t GetAttributeFieldVariants(const aflKeyObj &attribute, int16_t scope, ZTObjArr &keys);
    [[nodiscard]] int32_t GetArticleFieldDocuments(const artKeyObj &article, int16_t scope, ZTObjArr &keys);
    [[nodiscard]] int32_t GetPriceFieldDocuments(const prsKeyObj &price, int16_t scope, ZTObjArr &keys);

private:
    // What the field definition says: shared (tested in the other variants too), privileged
    // (handed to their predicates) and its scope.
    struct FieldSharing {
        bool shared = false;
        int32_t privileged = 0;
        int16_t scope = 0;
    };
    // 1 with the sharing of the field (not shared when the article type, the definition or the
    // sub-definition is not there), 0 when the article row or its catalogue type cannot be loaded.
    [[nodiscard]] int32_t ArticleFieldSharing(const artKeyObj &article, int32_t index, FieldSharing &sharing);
    [[nodiscard]] int32_t PriceFieldSharing(const prsKeyObj &price, int32_t index, FieldSharing &sharing);
    [[nodiscard]] int32_t AttributeFieldSharing(const aflKeyObj &attribute, int32_t selector, FieldSharing &sharing);
    // The article type of the article, its catalogue type loaded first; 1 with the type (null when
    // the catalogue type has none), 0 when a load fails.
    [[nodiscard]] int32_t FieldArticleType(const artKeyObj &article, const ArticleType *&type);
    // The field right: the variant right of the object's own variant, then, when the field is
    // shared, others with the data for the other variants (the caller's, else the privileged bit).
    [[nodiscard]] int32_t
    FieldRight(const kavKeyObj &own, int32_t flag, RightsPredicate pred, const int32_t *data,
               const std::function<int32_t(FieldSharing &)> &share,
               const std::function<int32_t(const FieldSharing &, const int32_t *, int32_t)> &others);
    // The variant right (flag 0) in each variant in turn while the result holds.
    [[nodiscard]] int32_t CheckVariantsInTurn(const std::vector<int32_t> &variants, RightsPredicate pred,
                                              const int32_t *data, int32_t result);
    // The document right (flag 0) on each document whose catalogue is in work, in turn while the
    // result holds; a document whose catalogue cannot be read denies.
    [[nodiscard]] int32_t CheckDocumentsInTurn(const ZTObjArr &documents, RightsPredicate pred, const int32_t *data,
                                               int32_t result);

    // ---- Offered lists: catalogue types, catalogues and clusters; restriction flags of types and nodes.
public:
    [[nodiscard]] int32_t GetUserCatalogTypes(const lanKeyObj &language, LBObjArr &names) override;
    [[nodiscard]] int32_t GetUserCatalogs(const ktyKeyObj &catalogType, LBObjArr &names) override;
    [[nodiscard]] int32_t GetUserCatalogInfos(const ktyKeyObj &catalogType, ZTObjArr &infos) override;
    [[nodiscard]] int32_t GetUserClusters(const ktyKeyObj &catalogType, ZTObjArr &clusters) override;
    [[nodiscard]] int32_t GetCatalogTypeClusters(const ktyKeyObj &catalogType, int32_t &hasClusters,
                                                 LBObjArr &names) override;
    [[nodiscard]] int32_t GetAllUserClusters(LBObjArr &names) override;
    [[nodiscard]] int32_t MaySeeHierarchy(const hirKeyObj &node) override;
    [[nodiscard]] int32_t MaySeeFieldType(const ftyKeyObj &fieldType) override;
    [[nodiscard]] int32_t MaySeeAssetType(const btyKeyObj &assetType) override;
    [[nodiscard]] int32_t MaySeeElementType(const etyKeyObj &elementType) override;
    [[nodiscard]] int32_t MaySeeArticleType(const atyKeyObj &articleType) override;
    [[nodiscard]] int32_t MayEditHierarchy(const hirKeyObj &node) override;
    [[nodiscard]] int32_t MayEditFieldType(const ftyKeyObj &fieldType) override;
    [[nodiscard]] int32_t MayEditAssetType(const btyKeyObj &assetType) override;
    [[nodiscard]] int32_t MayEditElementType(const etyKeyObj &elementType) override;
    [[nodiscard]] int32_t MayEditArticleType(const atyKeyObj &articleType) override;

    // 1 when the catalogue has no cluster or one of the user's.
    [[nodiscard]] int32_t HoldsCatalogCluster(const katKeyObj &catalog);

private:
    // The catalogue rows of the type offered to the user, in the order read; 0 or a code.
    [[nodiscard]] int32_t LoadOfferedCatalogs(const ktyKeyObj &catalogType, ZTObjArr &rows);
    // The own restriction flags filed under the key; 0 without an entry.
    [[nodiscard]] int32_t OwnFlags(int32_t store, const ZTObject &key);
    // The effective flags kept under the key, or what walk gives, which is then kept. 1 with the
    // flags, 0 when the entry cannot be made.
    [[nodiscard]] int32_t EffectiveFlags(int32_t store, const ZTDataSet2 &key, const std::function<int32_t()> &walk,
                                         int32_t &flags);
    // The OR of the own flags from the node up its cached parents, each node once.
    [[nodiscard]] int32_t HierarchyFlagsUpwards(const hirKeyObj &start);
    [[nodiscard]] int32_t ArticleTypeFlags(const atyKeyObj &articleType, int32_t &flags);
    [[nodiscard]] int32_t HierarchyFlags(const hirKeyObj &node, int32_t &flags);
    [[nodiscard]] int32_t FieldTypeFlags(const ftyKeyObj &fieldType, int32_t &flags);
};
