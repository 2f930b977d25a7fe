// The tab-stop attribute: its stops under tag 101, read back equal, compared by id, kind and
// stops, and made by the factory once its maker is in place.
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/attributes/XpAttributeIds.h"
#include "interchange/xp/attributes/XpAttributeStorage.h"
#include "interchange/xp/attributes/XpAttributeTabSpec.h"
#include "interchange/xp/records/XpTabAttrib.h"
#include "ix/objects/IxAttributeMakers.h"
#include "tests/interchange/xp/XpStreamBytes.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace xp_attribute_tab_spec_test {

using testsupport::ScopedSlot;
using xp_stream_bytes::Hex;
using xp_stream_bytes::ReadHex;

TEST(XpAttributeTabSpecTest, StoresTheStopsAsOneNestedStructure) {
    // An attribute without stops still writes its structure: 30 01 00 00 00 36 is the id 54, 60 65
    // opens tag 101, the first 6F FF closes it and the second closes the attribute.
    XpAttributeTabSpec tabs(XpParaAttr::Ptabr);
    EXPECT_EQ("30 01 00 00 00 36 60 65 6F FF 6F FF", Hex(tabs));
    ASSERT_EQ(0, tabs.GetTabSpec().AddTab(XpTabAttrib(3, 44, 46, 0, 72.0)));
    ASSERT_EQ(0, tabs.GetTabSpec().AddTab(XpTabAttrib(0, 0, 0, 0, 144.0)));
    // Made without an id, so the id found after the read can only have come from the bytes.
    XpAttributeTabSpec back;
    xp_stream_bytes::ExpectRoundTrip(tabs, back);
    EXPECT_EQ(0, back.Compare(tabs));
    EXPECT_EQ(XpParaAttr::Ptabr, back.GetId());
    EXPECT_EQ(2, back.GetTabSpec().GetTabCount());
    // A damaged stop clears the attribute; its id stays.
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(back, "30 01 00 00 00 36 60 65 62 BD 52 59 00 01 41 6F FF 6F FF 6F FF"));
    EXPECT_TRUE(back.IsEmpty());
}

TEST(XpAttributeTabSpecTest, ComparesIdsThenStopsAndClonesThem) {
    XpAttributeTabSpec a(54);
    ASSERT_EQ(0, a.GetTabSpec().AddTab(XpTabAttrib(1, 0, 0, 0, 10.0)));
    std::unique_ptr<IxAttribute> clone(a.Clone());
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(0, clone->Compare(a));
    XpAttributeTabSpec more(54);
    ASSERT_EQ(0, more.GetTabSpec().AddTab(XpTabAttrib(1, 0, 0, 0, 10.0)));
    ASSERT_EQ(0, more.GetTabSpec().AddTab(XpTabAttrib(1, 0, 0, 0, 20.0)));
    // The first stops are equal (10.0), so the extra stop at 20.0 decides and the shorter list
    // sorts first.
    EXPECT_LT(a.Compare(more), 0);
    XpAttributeTabSpec other(55);
    // Here a has a stop and other has none, yet 54 sorts before 55: the id is compared before the
    // stops are looked at.
    EXPECT_LT(a.Compare(other), 0);
    a.Clear();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(XpAttributeTabSpecTest, AStorageReadsItThroughTheFactory) {
    ScopedSlot maker(XpAttributeTabSpecMakerSlot, MakeXpAttributeTabSpec);
    XpAttributeStorage storage;
    IxAttribute *made = storage.FindOrCreate(IxAttributeType::XpTabSpec, XpParaAttr::Ptabr);
    ASSERT_NE(nullptr, made);
    // The cast holds because the storage was asked for type XpTabSpec, and the maker in the slot
    // builds that class.
    ASSERT_EQ(0, static_cast<XpAttributeTabSpec *>(made)->GetTabSpec().AddTab(XpTabAttrib(2, 0, 0, 0, 36.0)));
    XpAttributeStorage back;
    xp_stream_bytes::ExpectRoundTrip(storage, back);
    EXPECT_TRUE(back.IsEqual(storage));
    // The same kind of bytes that were read a moment ago are now refused: a storage reports an
    // attribute it cannot make as a damaged structure, where a text run leaves it out.
    maker.Clear();
    EXPECT_EQ(ZTErr::SQL_BLSTRUCT, ReadHex(back, Hex(storage)));
}

} // namespace xp_attribute_tab_spec_test
