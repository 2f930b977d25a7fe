#include "base/core/value/ZTValue.h"

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"

#include <gtest/gtest.h>

#include <new>

#include "platform/sys/Memory.h"

namespace zt_value_test {

// The bind-value subclass of the SQL layer sets owned data this way.
class BindValue : public ZTValue {
public:
    using ZTValue::SetData;
};

TEST(ZTValue, NewValueIsNullWithoutType) {
    ZTValue v;
    EXPECT_EQ(v.GetType(), 0);
    EXPECT_TRUE(v.IsNull());
    EXPECT_EQ(v.GetData(), nullptr);
}

TEST(ZTValue, SetLongRefPointsAtCallersInteger) {
    int32_t number = 42;
    ZTValue v;
    EXPECT_EQ(v.SetLongRef(&number), 0);
    EXPECT_EQ(v.GetType(), 2);
    EXPECT_FALSE(v.IsNull());
    number = 43;
    EXPECT_EQ(*static_cast<int32_t *>(v.GetData()), 43);
    v.Clear(); // not owned: the integer stays
    EXPECT_EQ(number, 43);
    EXPECT_EQ(v.GetType(), 0);
    EXPECT_TRUE(v.IsNull());
}

// Owned data is released by its type when the value is cleared, replaced or destroyed; the
// leak checker of the sanitizer build catches what is not.
TEST(ZTValue, OwnedDataIsReleasedByType) {
    struct Case {
        int32_t type;
        void *(*make)();
    } cases[] = {
        {5, [] { return static_cast<void *>(psys::New<ZTString>("some text that allocates")); }},
        {6, [] { return static_cast<void *>(psys::New<ZTDatum>()); }},
        {7, [] { return static_cast<void *>(psys::New<ZTDatum>()); }},
        {8, [] { return static_cast<void *>(psys::New<ZTDatum>()); }},
        {9,
         [] {
             ZTBinary *b = psys::New<ZTBinary>();
             b->SetData("bytes", 5);
             return static_cast<void *>(static_cast<ZTBlob *>(b));
         }},
        {10,
         [] {
             ZTMemo *m = psys::New<ZTMemo>();
             m->AppendText("memo text");
             return static_cast<void *>(m);
         }},
        {12,
         [] {
             ZTNumber *n = psys::New<ZTNumber>();
             n->SetTextA("12.5");
             return static_cast<void *>(n);
         }},
        {14, [] { return static_cast<void *>(psys::New<ZTWString>(u"wide text")); }},
    };
    for (const Case &c : cases) {
        EXPECT_TRUE(ZTValue::OwnsData(c.type));
        BindValue v;
        v.SetData(c.type, c.make());
        EXPECT_EQ(v.GetType(), c.type);
        EXPECT_FALSE(v.IsNull());
        v.SetData(c.type, c.make()); // replacing frees the first
        v.Clear();
        EXPECT_EQ(v.GetData(), nullptr);
        BindValue destroyed;
        destroyed.SetData(c.type, c.make());
    }
    for (int32_t type : {0, 1, 2, 3, 4, 11, 13})
        EXPECT_FALSE(ZTValue::OwnsData(type)) << type;
}

} // namespace zt_value_test
