// The rights core: who the logged-in user is, and whether that user may do a thing on an object.
// Every answer comes from the rights model that the rights loader builds at login in the object
// stores of the context (RightsStores.h); a few relations are filled on first use. Checks never
// report an error: whatever cannot be found, loaded or made denies.
#pragma once

#include "datamodel/bnuData.h"
#include "managers/domain/lifecycle/ObjectLifecycleIds.h"
#include "managers/impl/IRightsMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class UserObject;
class kavData;
class katKeyObj;
class kavKeyObj;
class kvtKeyObj;

class RightsMgrImpl : public MgrImplBase<IRightsMgr> {
public:
    // The rights loader and the creator of the rights objects it hands its rows to.
    static constexpr int32_t kRightsLoader = objectlifecycle::kLoadRights;
    static constexpr int32_t kRightsCreator = objectlifecycle::kCreateRights;

    explicit RightsMgrImpl(ZTUnknown *context) : MgrImplBase(context) {}
    ~RightsMgrImpl() override = default;

    // A clone is not logged in: it denies everything until its own LoadUserRights.
    ZTObject *Clone() const override { return new RightsMgrImpl(Registry()); }

    int32_t Reserved() override { return 0; }
    UserPerm GetUserPerm() override;
    bnuKeyObj GetUserKey() override { return m_user; }
    int32_t CheckCatalogVariantRight(const kavKeyObj &variant, int32_t flag, RightsPredicate pred, int32_t *out,
                                     const int32_t *data) override;
    int32_t CheckVariantTypeRight(const kvtKeyObj &variantType, RightsPredicate pred, const int32_t *data) override;
    int32_t CheckCatalogTypeRight(const ktyKeyObj &catalogType, RightsPredicate pred, const int32_t *data) override;
    int32_t CheckGlobalRight(RightsPredicate pred, const int32_t *data) override;
    int32_t LoadUserRights(const bnuKeyObj &user) override;
    int32_t IsKavKatStatus2(const kavKeyObj &variant) override;
    int32_t IsKatInWork(const katKeyObj &catalog) override;
    int32_t IsKavInWork(const kavKeyObj &variant) override;
    int32_t IsKtyInWork(const ktyKeyObj &catalogType) override;
    int32_t MaySeeCatalogsInPlanning() override;
    int32_t MaySeeDoneCatalogs() override;
    int32_t MaySeeClosedCatalogs() override;
    int32_t MayUseRights1Bit7() override;
    int32_t MayUseRights1Bit7Too() override;
    int32_t MayUseKtyRights1Bit17(const ktyKeyObj &catalogType) override;
    int32_t MayUseKvtRights1Bit17(const kvtKeyObj &variantType) override;
    int32_t MayUseRights1Bit9() override;
    int32_t MayUseRights1Bit1Or2() override;
    int32_t MayConfigurePaletteSets() override;
    int32_t IsInAllClusters() override;
    int32_t MayUseRights4Bit6() override;
    int32_t IsKvtAssigned(const kvtKeyObj &variantType) override;

    // Shared with the document, field and list rights. Each answers 1 when it could give the
    // answer and 0 (out cleared) when not.
    // Empties every store of the rights model, the on-demand relations included.
    void ClearRightsCaches();
    int32_t GetKatOfKav(const kavKeyObj &variant, katKeyObj &catalog);
    int32_t GetKvtOfKav(const kavKeyObj &variant, kvtKeyObj &variantType);
    int32_t GetKatStatus(const katKeyObj &catalog, int32_t &status);
    // 1 when the catalogue's type and the variant types of all its variants are the user's.
    int32_t IsWholeCatalogAssigned(const katKeyObj &catalog);
    // The logged-in user's object, null before a login or after a failed one.
    UserObject *FindUser() const;

    // The predicate's answer on the user's record (for no status) and the given object record;
    // 0 without a logged-in user or a predicate.
    int32_t AskUser(RightsPredicate pred, const int32_t *object, const int32_t *data) const;

private:
    template <class Key> int32_t KeyOfKav(int32_t store, const kavKeyObj &variant, int32_t kavData::*column, Key &out);
    // Computes the whole-catalogue answer into the stored flag; nonzero code on a failure.
    int32_t FillWholeCatalogFlag(const katKeyObj &catalog, int32_t &flag);

    bnuKeyObj m_user; // empty until a login succeeds

    // ---- Further rights of the document, field and list checks: declarations below this line.
};
