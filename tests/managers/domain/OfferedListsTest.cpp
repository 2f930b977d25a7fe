// The rights core's offered lists and restriction flags on the demo database
// (data/demo/98_rights.sql, A8_field_rights.sql): catalogue types from document rights, type
// rights or all types, translated once and kept; catalogues of a type within the user's clusters
// and catalogue rights, the same whichever list is asked first; the user's clusters; hidden and
// protected types and hierarchy nodes along parent chains that may loop.
#include "base/core/value/LBObjArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/atyData.h"
#include "datamodel/btyData.h"
#include "datamodel/cltData.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/hirData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lanData.h"
#include "datamodel/ohzData.h"
#include "managers/impl/ILanguageMgr.h"
#include "managers/objects/ArticleType.h"
#include "managers/proxies/ClientAtyMgr.h"
#include "managers/objects/HierarchyTree.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/values/CatalogInfo.h"
#include "managers/values/HierarchyAssignment.h"
#include "managers/values/ValueObject.h"
#include "tests/managers/domain/RightsSupport.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace offered_lists_test {

using namespace rightstest;
using demosession::S;

constexpr int32_t kOpenCatalog = 10500160;
constexpr int32_t kChild = 14000002, kParent = 14000003, kLoopOne = 14000004, kLoopTwo = 14000005;
constexpr int32_t kLeaf = 14000700, kRoot = 14000701, kLoopNodeOne = 14000702, kLoopNodeTwo = 14000703;
constexpr int32_t kPlacedField = 14000060, kFreeField = 14000061;

// Record translations as "L<language>:<the column's text>".
class Translations : public domaindoubles::Double<ILanguageMgr> {
public:
    using Double::Double;
    using ILanguageMgr::GetRecordTranslation;
    ZTWString GetRecordTranslation(const ktyData &record, int32_t column, const ZTObject &language) override {
        ++calls;
        const auto &key = static_cast<const lanKeyObj &>(language);
        return demosession::W(("L" + std::to_string(key.lankeyi) + ":" + S(record.GetWText(column))).c_str());
    }
    int calls = 0;
};

using Entries = std::vector<std::pair<std::string, int32_t>>;

int32_t FirstKey(const ZTDataSet2 *key) {
    return key ? std::atoi(key->GetText(0).GetText()) : -1;
}

// (name, first key column) of each entry.
Entries Read(const LBObjArr &names) {
    Entries out;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        out.emplace_back(S(names.GetName(i)), FirstKey(names.GetDataSet(i)));
    return out;
}

std::vector<int32_t> Keys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(FirstKey(static_cast<const ZTDataSet2 *>(keys.GetAt(i))));
    return out;
}

class OfferedListsTest : public RightsSession {
protected:
    Entries Catalogs(int32_t type) {
        LBObjArr names;
        EXPECT_EQ(rights->GetUserCatalogs(ktyKeyObj(type), names), 0);
        return Read(names);
    }
    Entries CatalogInfos(int32_t type) {
        ZTObjArr infos;
        EXPECT_EQ(rights->GetUserCatalogInfos(ktyKeyObj(type), infos), 0);
        Entries out;
        for (int32_t i = 0; i < infos.GetCount(); ++i) {
            const auto *info = dynamic_cast<const CatalogInfo *>(infos.GetAt(i));
            EXPECT_NE(info, nullptr);
            if (info)
                out.emplace_back(S(info->GetName()), info->GetKey());
        }
        return out;
    }
    Entries Types(int32_t language) {
        LBObjArr names;
        EXPECT_EQ(rights->GetUserCatalogTypes(lanKeyObj(language), names), 0);
        return Read(names);
    }

    void CacheArticleType(int32_t key) {
        atyData row;
        ASSERT_EQ(ClientAtyMgr(model).LoadByKey(atyKeyObj(key), row), 0);
        ASSERT_EQ(ObjectMgr(model, ArticleType::kCacheId).Add(atyKeyObj(key), new ArticleType(model, row)), 0);
    }
    void CacheNode(int32_t key, int32_t parent) {
        hirData row;
        row.hirkeyi = key;
        row.hirhirkeyi = parent;
        ASSERT_EQ(ObjectMgr(model, HierarchyTree::kNodeStore).Add(hirKeyObj(key, 0), new HierarchyTree(model, row, 0)),
                  0);
    }
    void CacheFieldPlacement(int32_t node, int32_t fieldType) {
        ohzData row;
        row.ohzhirkeyi = node;
        row.ohzobjkeyi = fieldType;
        row.ohztyps = 7;
        ASSERT_EQ(ObjectMgr(model, HierarchyTree::kAssignmentStore)
                      .Add(ohzKeyObj(node, 0, fieldType, 7), new HierarchyAssignment(model, row, 0)),
                  0);
    }
};

TEST_F(OfferedListsTest, CatalogueTypesComeFromDocumentRightsThenTypeRightsThenAll) {
    // Document rights in catalogues of both types outweigh the type right on type one.
    ASSERT_EQ(Login("FIELD_ERIN"), 0);
    EXPECT_EQ(Types(0), (Entries{{"Rights type one", kTypeOne}, {"Rights type two", kTypeTwo}}));
    // Without document rights, the types the user holds.
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    EXPECT_EQ(Types(0), (Entries{{"Rights type one", kTypeOne}}));
    // Without type rights every type is the user's.
    ASSERT_EQ(Login("RIGHTS_CAROL"), 0);
    const Entries all = Types(0);
    EXPECT_EQ(std::to_string(all.size()), Text("SELECT COUNT(*) FROM kty"));
    EXPECT_NE(std::find(all.begin(), all.end(), std::make_pair(std::string("Rights type two"), kTypeTwo)), all.end());
}

TEST_F(OfferedListsTest, CatalogueTypeNamesAreTranslatedOnceAndKept) {
    auto *translations = Register(ILanguageMgr::kInterfaceId, new Translations(model));
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    EXPECT_EQ(Types(7), (Entries{{"L7:Rights type one", kTypeOne}}));
    // Kept: the names stay in the first call's language.
    EXPECT_EQ(Types(0), (Entries{{"L7:Rights type one", kTypeOne}}));
    EXPECT_EQ(translations->calls, 1);
    // A new login reads them again.
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    EXPECT_EQ(Types(0), (Entries{{"Rights type one", kTypeOne}}));
}

TEST_F(OfferedListsTest, CataloguesOfATypeRespectTheUsersClustersWhicheverListComesFirst) {
    const Entries north{{"Rights in work", kInWork}};
    // May access all documents, within the north cluster: both lists alike, in either order.
    ASSERT_EQ(Login("FIELD_FRANK"), 0);
    EXPECT_EQ(Catalogs(kTypeOne), north);
    EXPECT_EQ(CatalogInfos(kTypeOne), north);
    ASSERT_EQ(Login("FIELD_FRANK"), 0);
    EXPECT_EQ(CatalogInfos(kTypeOne), north);
    EXPECT_EQ(Catalogs(kTypeOne), north);
    // Document rights in the south catalogue, whose cluster the user lacks, and the open one.
    ASSERT_EQ(Login("FIELD_ERIN"), 0);
    EXPECT_EQ(Catalogs(kTypeOne), (Entries{{"Rights open", kOpenCatalog}}));
    EXPECT_EQ(Catalogs(kTypeTwo), (Entries{{"Rights export", kExportCatalog}}));
    // The catalogue rights restrict what all documents would give.
    ASSERT_EQ(Login("FIELD_GINA"), 0);
    EXPECT_EQ(CatalogInfos(kTypeOne), (Entries{{"Rights zero flagged", kZeroFlagged}}));
    // Without any of it nothing is offered.
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    EXPECT_EQ(Catalogs(kTypeOne), Entries{});
}

TEST_F(OfferedListsTest, AListThatCannotBeReadIsNotKept) {
    ASSERT_EQ(Login("FIELD_FRANK"), 0);
    Sql("ALTER TABLE kat RENAME TO kat_away");
    LBObjArr names;
    EXPECT_NE(rights->GetUserCatalogs(ktyKeyObj(kTypeOne), names), 0);
    EXPECT_EQ(names.GetCount(), 0);
    Sql("ALTER TABLE kat_away RENAME TO kat");
    EXPECT_EQ(Catalogs(kTypeOne), (Entries{{"Rights in work", kInWork}}));
}

TEST_F(OfferedListsTest, TheUsersClustersByCatalogueType) {
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    ZTObjArr clusters;
    EXPECT_EQ(rights->GetUserClusters(ktyKeyObj(kTypeOne), clusters), 0);
    EXPECT_EQ(Keys(clusters), std::vector<int32_t>{kNorth});
    // No cluster of his own in type two: all of its clusters are his.
    EXPECT_EQ(rights->GetUserClusters(ktyKeyObj(kTypeTwo), clusters), 0);
    EXPECT_EQ(Keys(clusters), std::vector<int32_t>{kExport});
    EXPECT_EQ(rights->GetUserClusters(ktyKeyObj(0), clusters), 0);
    const std::vector<int32_t> all = Keys(clusters);
    EXPECT_NE(std::find(all.begin(), all.end(), kNorth), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), kExport), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), kSouth), all.end());
    // A type without clusters gives none, though the user has clusters.
    EXPECT_EQ(rights->GetUserClusters(ktyKeyObj(14000999), clusters), 0);
    EXPECT_EQ(clusters.GetCount(), 0);

    int32_t has = -1;
    LBObjArr names;
    EXPECT_EQ(rights->GetCatalogTypeClusters(ktyKeyObj(kTypeOne), has, names), 0);
    EXPECT_EQ(has, 1);
    EXPECT_EQ(Read(names), (Entries{{"Rights north", kNorth}}));
    EXPECT_EQ(rights->GetCatalogTypeClusters(ktyKeyObj(14000999), has, names), 0);
    EXPECT_EQ(has, 0);
    EXPECT_EQ(names.GetCount(), 0);
    // His only type is type one.
    EXPECT_EQ(rights->GetAllUserClusters(names), 0);
    EXPECT_EQ(Read(names), (Entries{{"Rights north", kNorth}}));
}

TEST_F(OfferedListsTest, RestrictionFlagsHideOrProtectAlongParentChains) {
    ASSERT_EQ(Login("FIELD_ERIN"), 0);
    for (const int32_t key : {kChild, kParent, kLoopOne, kLoopTwo})
        CacheArticleType(key);
    CacheNode(kLeaf, kRoot);
    CacheNode(kRoot, 0);
    CacheNode(kLoopNodeOne, kLoopNodeTwo);
    CacheNode(kLoopNodeTwo, kLoopNodeOne);
    CacheFieldPlacement(kLeaf, kPlacedField);
    // The parent is protected: so is the child, which stays visible.
    EXPECT_EQ(rights->MaySeeArticleType(atyKeyObj(kChild)), 1);
    EXPECT_EQ(rights->MayEditArticleType(atyKeyObj(kChild)), 0);
    // A loop ends, with the hidden type's flag.
    EXPECT_EQ(rights->MaySeeArticleType(atyKeyObj(kLoopOne)), 0);
    EXPECT_EQ(rights->MayEditArticleType(atyKeyObj(kLoopOne)), 1);
    EXPECT_EQ(rights->MaySeeHierarchy(hirKeyObj(kLeaf, 0)), 0);
    EXPECT_EQ(rights->MayEditHierarchy(hirKeyObj(kLeaf, 0)), 1);
    EXPECT_EQ(rights->MaySeeHierarchy(hirKeyObj(kLoopNodeOne, 0)), 1);
    EXPECT_EQ(rights->MayEditHierarchy(hirKeyObj(kLoopNodeOne, 0)), 0);
    // An attribute type takes the flags of the nodes it is placed under.
    EXPECT_EQ(rights->MaySeeFieldType(ftyKeyObj(kPlacedField)), 0);
    EXPECT_EQ(rights->MayEditFieldType(ftyKeyObj(kPlacedField)), 1);
    EXPECT_EQ(rights->MaySeeFieldType(ftyKeyObj(kFreeField)), 1);
    // Effective flags are kept: a later placement changes nothing before the next login.
    CacheFieldPlacement(kLoopNodeOne, kFreeField);
    EXPECT_EQ(rights->MayEditFieldType(ftyKeyObj(kFreeField)), 1);
    EXPECT_TRUE(Holds(rights::kFty2Flag, ftyKeyObj(kFreeField)));
}

TEST_F(OfferedListsTest, ElementAndAssetTypesGoByTheirOwnRows) {
    // Two rows for the element type, 3 for the user and 1 for the group, leave 1: hidden only.
    ASSERT_EQ(Login("RIGHTS_BOB"), 0);
    EXPECT_EQ(rights->MaySeeElementType(etyKeyObj(kBox)), 0);
    EXPECT_EQ(rights->MayEditElementType(etyKeyObj(kBox)), 1);
    EXPECT_EQ(rights->MaySeeAssetType(btyKeyObj(1)), 1);
    EXPECT_EQ(rights->MayEditAssetType(btyKeyObj(1)), 1);
    ASSERT_EQ(Login("RIGHTS_ALICE"), 0);
    EXPECT_EQ(rights->MaySeeElementType(etyKeyObj(kBox)), 1);
}

} // namespace offered_lists_test
