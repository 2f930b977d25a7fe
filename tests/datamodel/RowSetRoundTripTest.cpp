// Every registered table class through the row-list structures: written rows name their class
// (first letter upper-cased), and the registry must make each of them again from that name.
#include "base/core/stream/ZTBuffer.h"
#include "base/core/stream/ZTBufferReader.h"
#include "base/core/stream/ZTBufferWriter.h"
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "db/ZTDataSet2ArrStruct.h"
#include "db/ZTDataSet2GenericArrStruct.h"
#include "tests/datamodel/GeneratedCatalog.h"
#include "tests/datamodel/RecordValues.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace rowset_roundtrip_test {

// A failed write is recorded without stopping, so the caller gets whatever bytes were produced.
ZTBuffer WriteOut(ZTStruct &s) {
    ZTBuffer bytes;
    ZTBufferWriter writer(bytes);
    writer.Open();
    EXPECT_EQ(s.Write(writer), 0);
    return bytes;
}

// Returns the read code unchecked so that the caller can stop its own test step on it.
int32_t ReadIn(ZTStruct &s, const ZTBuffer &bytes) {
    ZTBufferReader reader(bytes);
    reader.Open();
    return s.Read(reader);
}

// A null row here means that the list entry was missing or was not a data set. The fatal checks
// leave only this helper; the caller carries on.
void ExpectSameRow(const ZTDataSet2 *back, const ZTDataSet2 &sent) {
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetClassId(), sent.GetClassId());
    // Compares the dynamic C++ types, so a row of another class with the same id and columns would
    // still be noticed.
    EXPECT_EQ(std::string(typeid(*back).name()), std::string(typeid(sent).name()));
    ASSERT_EQ(back->ColumnCount(), sent.ColumnCount());
    for (int32_t i = 0; i < sent.ColumnCount(); ++i)
        EXPECT_EQ(back->CompareColumn(i, sent, i), 0) << sent.ColumnName(i).GetText();
}

// One row of the class in list 2 of the fixed structure and in list 17 of the generic one.
void RoundTrip(const dmtest::GeneratedClass &c, int32_t seed, VeskNGDataSet2Factory &registry) {
    std::unique_ptr<ZTDataSet2> row(c.make());
    dmtest::FillColumns(*row, seed);

    ZTDataSet2ArrStruct sent;
    // The list gets a clone to own, while the original stays with the unique_ptr as the reference
    // for the comparisons below.
    ASSERT_EQ(sent.list2.AddOwned(row->Clone()), 0);
    const ZTBuffer bytes = WriteOut(sent);
    // The reading side is given the registry, which it needs to turn the class name in the stream
    // back into an object.
    ZTDataSet2ArrStruct back(&registry);
    ASSERT_EQ(ReadIn(back, bytes), 0);
    ASSERT_EQ(back.list2.GetCount(), 1);
    // The row must not turn up in a neighbouring list.
    EXPECT_EQ(back.list1.GetCount() + back.list3.GetCount(), 0);
    ExpectSameRow(dynamic_cast<const ZTDataSet2 *>(back.list2.GetAt(0)), *row);

    ZTDataSet2GenericArrStruct generic;
    ZTObjArr rows;
    ASSERT_EQ(rows.AddOwned(row->Clone()), 0);
    ASSERT_EQ(generic.SetRows(17, rows), 0);
    ASSERT_EQ(generic.GetError(), 0);
    const ZTBuffer genericBytes = WriteOut(generic);
    ZTDataSet2GenericArrStruct genericBack(&registry);
    ASSERT_EQ(ReadIn(genericBack, genericBytes), 0);
    const ZTObjArr *list = genericBack.GetList(17);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    ExpectSameRow(dynamic_cast<const ZTDataSet2 *>(list->GetAt(0)), *row);
}

TEST(RowSetRoundTrip, EveryRegisteredClassIsReadBackByItsWrittenName) {
    VeskNGDataSet2Factory registry;
    int32_t checked = 0;
    for (int32_t n = 0; n < dmtest::kGeneratedClassCount; ++n) {
        const dmtest::GeneratedClass &c = dmtest::kGeneratedClasses[n];
        // Catalog entries without a registered name cannot be made from a stream and are left out
        // of the count.
        if (!c.registeredAs)
            continue;
        SCOPED_TRACE(c.name);
        ++checked;
        // The seed changes with the class, so neighbouring classes carry different values. A fatal
        // failure inside returns only from RoundTrip, so the remaining classes are still tested.
        RoundTrip(c, n + 3, registry);
    }
    // A class that is registered but absent from the catalog would make the two numbers differ.
    EXPECT_EQ(checked, registry.GetClasses().GetCount());
}

} // namespace rowset_roundtrip_test
