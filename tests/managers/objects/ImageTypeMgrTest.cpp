// The image type manager as the login registers it, loading the demo image types, column
// definitions, property types and their assignments through the real table managers: lookups,
// flags and lists before and after a load, a reload, and a load that fails half way.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "managers/objects/ImagePropertyType.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"
#include "tests/managers/objects/TranslationDouble.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace image_type_mgr_test {

using demosession::S;
using demosession::W;

// Keeps the exact comparisons to keys from 7800000 to 7899999, both ends included. Rows with other
// keys that the same load brings in then cannot upset them.
bool Own(int32_t key) {
    return key >= 7800000 && key <= 7899999;
}

// The entries of this file's keys, by key.
std::map<int32_t, std::string> OwnEntries(const LBArray2 &list) {
    std::map<int32_t, std::string> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (Own(list.GetKeyAt(i)))
            out[list.GetKeyAt(i)] = S(*list.GetTextAt(i));
    return out;
}

// With own set, keys outside Own's range are dropped. The order of the source list is kept, so a
// caller can compare positions as well as contents.
std::vector<int32_t> Keys(const ZTKeyArr &keys, bool own) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        if (!own || Own(keys.GetAt(i)))
            out.push_back(keys.GetAt(i));
    return out;
}

class ImageTypeMgrTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        // The translated names expected further down, such as "Photo (de)", rest on this
        // replacement. The base SetUp runs first because the factory used here belongs to the
        // session.
        ASSERT_EQ(domaindoubles::ReplaceManager(factory, ILanguageMgr::kInterfaceId,
                                                new translationdouble::GermanTranslations(factory)),
                  0);
    }
};

TEST_F(ImageTypeMgrTest, NothingBeforeTheLoad) {
    ImageTypeMgr types(factory);
    ASSERT_TRUE(types.IsAttached()) << "registered at login";
    // A pointer that is not null, so that the nullptr expected below proves the failed lookup
    // clears its out parameter. It is never dereferenced.
    ImageType *type = reinterpret_cast<ImageType *>(this);
    EXPECT_EQ(types.GetImageType(7800800, type), VESKNGERR_BTY_NOT_IN_DB);
    EXPECT_EQ(type, nullptr);
    ImagePropertyType *property = reinterpret_cast<ImagePropertyType *>(this);
    EXPECT_EQ(types.GetPropertyType(7800900, property), VESKNGERR_BFT_NOT_IN_DB);
    EXPECT_EQ(property, nullptr);
    EXPECT_EQ(types.GetArcsFlag(7800800), 0);
    LBArray2 names;
    // The stale entry shows that listing empties the caller's list even when there is nothing to
    // put in it and the result is 0.
    names.Add(W("stale"), 1);
    EXPECT_EQ(types.ListImageTypeNames(names), 0);
    EXPECT_EQ(names.GetCount(), 0);
    ZTKeyArr keys;
    keys.Add(5);
    EXPECT_EQ(types.ListPropertyTypeKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    ZTUnknown *impl = factory->GetManager(4804);
    ASSERT_NE(impl, nullptr);
    impl->Release(); // the registry keeps it
    EXPECT_EQ(impl->Clone(), nullptr) << "no clone";
}

TEST_F(ImageTypeMgrTest, LoadedTypesWithTheirColumnsAndPropertyTypes) {
    ImageTypeMgr types(factory);
    ASSERT_EQ(types.LoadImageTypes(), 0) << log.All();

    ImageType *photo = nullptr;
    ASSERT_EQ(types.GetImageType(7800800, photo), 0);
    ASSERT_NE(photo, nullptr);
    // The count reaches up to the last defined free field and includes gaps: entry 1 of this type
    // has no definition, entry 3 has one, so the count is 4.
    EXPECT_EQ(photo->GetUsedFreeFieldCount(), 4);
    EXPECT_EQ(photo->GetGeneralFields().GetCount(), 1);
    ZTKeyArr keys;
    ASSERT_EQ(photo->GetPropertyTypeKeys(keys), 0);
    // The keys come in the order of the assignments, not by value, so they are compared unsorted.
    EXPECT_EQ(Keys(keys, false), (std::vector<int32_t>{7800901, 7800900, 7800902}));
    // The type's property types come from the manager's table.
    ImagePropertyType *usage = photo->GetPropertyType(7800901);
    ASSERT_NE(usage, nullptr);
    EXPECT_EQ(S(usage->GetData().bftbezc), "Usage");
    EXPECT_EQ(usage->GivesPlaceholderText(), 0);

    // An assignment to a property type that is not loaded, and one of a type that is not,
    // are left out.
    ImageType *drawing = nullptr;
    ASSERT_EQ(types.GetImageType(7800801, drawing), 0);
    // keys still holds the three keys of the photo type. The count of 0 below therefore also shows
    // that the call replaces the list instead of appending to it.
    ASSERT_EQ(drawing->GetPropertyTypeKeys(keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    EXPECT_EQ(drawing->GetUsedFreeFieldCount(), 3);

    struct FlagCase {
        int32_t key, arcs, prts;
    };
    // 7800899 is not loaded. The flag getters answer 0 for it, the same as for a flag that is off,
    // so a caller who must tell the two apart has to use GetImageType and its error code.
    for (const FlagCase &c : {FlagCase{7800800, 1, 0}, FlagCase{7800801, 0, 1}, FlagCase{7800899, 0, 0}}) {
        EXPECT_EQ(types.GetArcsFlag(c.key), c.arcs) << c.key;
        EXPECT_EQ(types.GetPrtsFlag(c.key), c.prts) << c.key;
    }

    LBArray2 names;
    ASSERT_EQ(types.ListImageTypeNames(names), 0);
    EXPECT_EQ(OwnEntries(names), (std::map<int32_t, std::string>{{7800800, "Photo"}, {7800801, "Drawing"}}));
    ASSERT_EQ(types.ListImageTypeNamesIn(2, names), 0);
    EXPECT_EQ(OwnEntries(names), (std::map<int32_t, std::string>{{7800800, "Photo (de)"}, {7800801, "Drawing (de)"}}));
    ASSERT_EQ(types.ListPropertyTypeKeys(keys), 0);
    std::vector<int32_t> own = Keys(keys, true);
    // No order is expected of the manager's own key list, unlike the list an image type gives, so
    // it is sorted before the comparison.
    std::sort(own.begin(), own.end());
    EXPECT_EQ(own, (std::vector<int32_t>{7800900, 7800901, 7800902}));
    ImagePropertyType *credit = nullptr;
    EXPECT_EQ(types.GetPropertyType(7800900, credit), 0);
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->GetLength(), 2000);
    EXPECT_EQ(types.GetPropertyType(7800999, credit), VESKNGERR_BFT_NOT_IN_DB);
}

TEST_F(ImageTypeMgrTest, AReloadRebuildsBothTables) {
    ImageTypeMgr types(factory);
    ASSERT_EQ(types.LoadImageTypes(), 0) << log.All();
    // Both flags are set for the new type, so that the sum of 2 checked after the reload needs
    // each of them to have been read.
    Sql("INSERT INTO bty (btykeyi, btybtykeyi, btybezc, btyfprs, btyarcs, btyprts) VALUES (7800802, 0, 'Scan', 0, 1, "
        "1)");
    Sql("INSERT INTO bft (bftkeyi, bftbezc, bfttyps) VALUES (7800903, 'Scanner', 1)");
    Sql("INSERT INTO bfz (bfzbtykeyi, bfzbftkeyi, bfznums) VALUES (7800802, 7800903, 1)");
    // Takes away one of the photo type's three assignments. The second load has to forget it,
    // which a load that merely added to its tables would not do.
    Sql("DELETE FROM bfz WHERE bfzbtykeyi = 7800800 AND bfzbftkeyi = 7800902");
    ASSERT_EQ(types.LoadImageTypes(), 0) << log.All();
    ImageType *scan = nullptr;
    ASSERT_EQ(types.GetImageType(7800802, scan), 0);
    ZTKeyArr keys;
    ASSERT_EQ(scan->GetPropertyTypeKeys(keys), 0);
    EXPECT_EQ(Keys(keys, false), (std::vector<int32_t>{7800903}));
    EXPECT_EQ(types.GetArcsFlag(7800802) + types.GetPrtsFlag(7800802), 2);
    ImageType *photo = nullptr;
    ASSERT_EQ(types.GetImageType(7800800, photo), 0);
    ASSERT_EQ(photo->GetPropertyTypeKeys(keys), 0);
    // Three keys before, two now: the deleted assignment is gone and the two that were read a
    // second time appear once each.
    EXPECT_EQ(Keys(keys, false), (std::vector<int32_t>{7800901, 7800900})) << "no assignment is kept twice";
    EXPECT_EQ(photo->GetUsedFreeFieldCount(), 4);
}

// A result other than 0 does not mean that nothing was loaded. The reads run in the order types,
// property types, assignments, and what came before the failing one can still be looked up.
TEST_F(ImageTypeMgrTest, ALoadThatFailsKeepsWhatItLoaded) {
    Sql("DROP TABLE bfz");
    ImageTypeMgr types(factory);
    EXPECT_NE(types.LoadImageTypes(), 0);
    // Types and property types were read before the assignments failed.
    ImageType *photo = nullptr;
    ASSERT_EQ(types.GetImageType(7800800, photo), 0);
    EXPECT_EQ(photo->GetUsedFreeFieldCount(), 4);
    ZTKeyArr keys;
    ASSERT_EQ(photo->GetPropertyTypeKeys(keys), 0);
    // The type is there but has no property types, because these come from the assignment rows
    // that could not be read.
    EXPECT_EQ(keys.GetCount(), 0);
    ImagePropertyType *credit = nullptr;
    EXPECT_EQ(types.GetPropertyType(7800900, credit), 0);

    // A failure of the first read leaves both tables empty.
    Sql("DROP TABLE bty");
    EXPECT_NE(types.LoadImageTypes(), 0);
    // The previous load had found this key, so a failed load does not fall back on the earlier
    // contents either.
    EXPECT_EQ(types.GetImageType(7800800, photo), VESKNGERR_BTY_NOT_IN_DB);
    EXPECT_EQ(types.GetPropertyType(7800900, credit), VESKNGERR_BFT_NOT_IN_DB);
}

} // namespace image_type_mgr_test
