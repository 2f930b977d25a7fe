// A catalogue variant gives the key of its variant type.
#include "datamodel/kavData.h"
#include "datamodel/kvtData.h"
#include "managers/objects/CatalogVariant.h"

#include <gtest/gtest.h>

namespace catalog_variant_key_test {

TEST(CatalogVariantKeyTest, TheVariantTypeKeyComesFromTheRow) {
    kavData row;
    row.kavkeyi = 7500130;
    row.kavkatkeyi = 7500100;
    row.kavkvtkeyi = 7500110;
    // No context is given, so the key has to come from the row alone. The key object starts at
    // 7500999, which shows that GetVariantTypeKey overwrites the earlier value with 7500110.
    const CatalogVariant variant(nullptr, row);
    kvtKeyObj key(7500999);
    variant.GetVariantTypeKey(key);
    EXPECT_EQ(key.kvtkeyi, 7500110);
    EXPECT_EQ(key.GetClassId(), kvtKeyObj().GetClassId());
    EXPECT_EQ(key.HashValue(), kvtKeyObj(7500110).HashValue());
}

} // namespace catalog_variant_key_test
