// Properties every generated row and key class must have, checked class by class over the
// whole generated catalogue.
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "datamodel/VeskNGDataSet2Factory.h"
#include "platform/sys/Memory.h"
#include "tests/datamodel/GeneratedCatalog.h"
#include "tests/datamodel/RecordValues.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>

namespace generated_classes_test {

using dmtest::ClearedPattern;
using dmtest::FillColumns;
using dmtest::GeneratedClass;

using Record = std::unique_ptr<ZTDataSet2>;

Record Make(const GeneratedClass &c) {
    return Record(c.make());
}

// Comparison results are reduced to -1, 0 or 1 because only their sign is tested, not their size.
int Sign(int32_t v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

std::string AllCleared(const ZTDataSet2 &r) {
    // One letter per column, in the form ClearedPattern gives: 'c' for a cleared column, 'v' for
    // one with a value. A cleared row of three columns reads "ccc".
    return std::string(size_t(r.ColumnCount()), 'c');
}

// Runs body once for every generated class, naming the class in any failure.
template <class Body> void ForEachClass(Body body) {
    // An empty catalogue would let every test pass without checking anything.
    ASSERT_GT(dmtest::kGeneratedClassCount, 0);
    for (int32_t n = 0; n < dmtest::kGeneratedClassCount; ++n) {
        const GeneratedClass &c = dmtest::kGeneratedClasses[n];
        SCOPED_TRACE(c.name);
        // A return or a failed ASSERT inside the body leaves the body for this class only, and the
        // loop goes on with the next one. ASSERT needs a function returning void, so bodies must
        // not return a value.
        body(c);
    }
}

TEST(GeneratedClasses, ConstructionGivesClearedObjectsWithAValidDescription) {
    ForEachClass([](const GeneratedClass &c) {
        Record r = Make(c);
        ASSERT_TRUE(r);
        EXPECT_GT(r->ColumnCount(), 0);
        EXPECT_EQ(ClearedPattern(*r), AllCleared(*r));
        ASSERT_NE(r->TableName(), nullptr);
        int32_t keyColumns = 0;
        const char *previous = nullptr;
        for (int32_t i = 0; i < r->ColumnCount(); ++i) {
            SCOPED_TRACE(i);
            // One member per column, declared in column order.
            auto *address = static_cast<const char *>(r->ColumnAddress(i));
            ASSERT_NE(address, nullptr);
            // Strictly rising addresses show in one check that no two columns share a member and
            // that the members follow column order.
            EXPECT_LT(previous, address);
            previous = address;
            EXPECT_GT(r->ColumnName(i).GetLength(), 0);
            int32_t type = r->ColumnType(i);
            EXPECT_TRUE(type == 1 || type == 2 || type == 4 || type == 8 || type == 9 || type == 14) << type;
            EXPECT_TRUE(type == 14 || r->ColumnLength(i) == 0);
            if (r->ColumnFlags(i) & ZTColumnFlags::Key) {
                // The count equals the index only while no other column has come before. With the
                // flags key, key, plain, key the check fails at index 3, where the count is still
                // 2.
                EXPECT_EQ(keyColumns, i) << "key columns come first";
                ++keyColumns;
            }
        }
        // Key classes hold nothing but key columns.
        if (c.isKey) {
            EXPECT_EQ(keyColumns, r->ColumnCount());
        }
        // Out of range: no member and an empty description, never a read past the table.
        for (int32_t i : {-1, r->ColumnCount()}) {
            EXPECT_EQ(r->ColumnAddress(i), nullptr);
            EXPECT_EQ(r->ColumnType(i), 0);
            EXPECT_EQ(r->ColumnFlags(i), 0);
            EXPECT_EQ(r->ColumnLength(i), 0);
            EXPECT_EQ(r->ColumnName(i).GetLength(), 0);
        }
        // The temporary Record owns the new instance and deletes it at the end of the statement.
        EXPECT_EQ(r->GetClassId(), Record(r->NewInstance())->GetClassId());
    });
}

TEST(GeneratedClasses, ColumnMembersAreDistinctAndOfTheirTypeWidth) {
    ForEachClass([](const GeneratedClass &c) {
        Record r = Make(c);
        // Writing one column through its address must leave every other column cleared.
        for (int32_t i = 0; i < r->ColumnCount(); ++i) {
            SCOPED_TRACE(i);
            // Clearing at the start of each round removes the value of the round before, so
            // exactly one 'v' is expected. For index 1 of three columns the pattern is "cvc"; a
            // write that ran into the next member could show there as a second 'v'.
            r->Clear();
            dmtest::FillColumn(*r, i, 3);
            std::string expected = AllCleared(*r);
            expected[size_t(i)] = 'v';
            EXPECT_EQ(ClearedPattern(*r), expected);
        }
    });
}

TEST(GeneratedClasses, ClearAndClearKey) {
    ForEachClass([](const GeneratedClass &c) {
        Record r = Make(c);
        FillColumns(*r, 5);
        std::string expected;
        // With two key columns and three others the pattern after ClearKey is "ccvvv".
        for (int32_t i = 0; i < r->ColumnCount(); ++i)
            expected += (r->ColumnFlags(i) & ZTColumnFlags::Key) ? 'c' : 'v';
        r->ClearKey();
        EXPECT_EQ(ClearedPattern(*r), expected);
        // The key columns are already cleared here. Filling them again makes sure that Clear has
        // to reset them as well.
        FillColumns(*r, 6);
        r->Clear();
        EXPECT_EQ(ClearedPattern(*r), AllCleared(*r));
    });
}

TEST(GeneratedClasses, CloneCopyAndAssignmentMakeIndependentEqualObjects) {
    ForEachClass([](const GeneratedClass &c) {
        Record source = Make(c);
        // The last argument is a seed: the same seed gives objects of one class equal values, and
        // the checks at the end of this test need different seeds to give different ones.
        FillColumns(*source, 7);
        Record clone(source->Clone());
        Record copy(c.copy(*source));
        Record assigned = Make(c);
        ASSERT_TRUE(clone && copy && assigned);
        EXPECT_EQ(c.assign(*assigned, *source), 0);
        for (const Record *other : {&clone, &copy, &assigned}) {
            EXPECT_EQ((*other)->GetClassId(), source->GetClassId());
            // The cast picks the equality that takes a ZTObject, which also looks at the class id.
            // The overload for ZTDataSet2 compares the columns alone.
            EXPECT_TRUE((*other)->IsEqual(static_cast<const ZTObject &>(*source)));
            EXPECT_EQ((*other)->Compare(*source), 0);
            EXPECT_EQ((*other)->Hash(), source->Hash());
        }
        // Self-assignment changes nothing.
        EXPECT_EQ(c.assign(*assigned, *assigned), 0);
        EXPECT_TRUE(assigned->IsEqual(static_cast<const ZTObject &>(*source)));
        // Changing the copies leaves the source alone (texts and blobs are copied on write).
        FillColumns(*clone, 8);
        FillColumns(*copy, 9);
        // The copies have changed and can no longer show what the source held, so a new object
        // filled with the source's own seed stands in for its earlier state.
        Record witness = Make(c);
        FillColumns(*witness, 7);
        EXPECT_TRUE(source->IsEqual(static_cast<const ZTObject &>(*witness)));
        EXPECT_NE(clone->Compare(*source), 0);
    });
}

TEST(GeneratedClasses, KeyObjectsOfRowsShareTheDescriptionAndHash) {
    int32_t rowsWithKey = 0;
    ForEachClass([&](const GeneratedClass &c) {
        Record row = Make(c);
        FillColumns(*row, 11);
        Record key(row->NewKeyObj());
        // The returns below end the work on this class only. Classes that take them are not
        // counted in rowsWithKey.
        if (c.isKey) {
            EXPECT_FALSE(key) << "a key class makes no key object";
            return;
        }
        // Looking at column 0 is enough, because key columns come before all others.
        bool hasKeyColumns = row->ColumnCount() > 0 && (row->ColumnFlags(0) & ZTColumnFlags::Key);
        if (!hasKeyColumns) {
            EXPECT_FALSE(key) << "a row without key columns makes no key object";
            return;
        }
        ASSERT_TRUE(key) << "a row with key columns makes its key object";
        ++rowsWithKey;
        // The key object's column count marks the border in the row. With k = 2 and five row
        // columns, 0 and 1 must carry the key flag and 2 to 4 must not.
        int32_t k = key->ColumnCount();
        ASSERT_LE(k, row->ColumnCount());
        // This compares the pointers, not the characters, so an equal name stored elsewhere would
        // fail.
        EXPECT_EQ(key->TableName(), row->TableName()) << "one shared description";
        for (int32_t i = 0; i < row->ColumnCount(); ++i) {
            SCOPED_TRACE(i);
            bool isKeyColumn = (row->ColumnFlags(i) & ZTColumnFlags::Key) != 0;
            EXPECT_EQ(isKeyColumn, i < k);
            if (i >= k)
                continue;
            EXPECT_EQ(key->ColumnType(i), row->ColumnType(i));
            EXPECT_TRUE(ZTStringEqual(key->ColumnName(i), row->ColumnName(i)));
            EXPECT_EQ(key->ColumnFlags(i), row->ColumnFlags(i));
            EXPECT_EQ(key->ColumnLength(i), row->ColumnLength(i));
            EXPECT_EQ(key->CompareColumn(i, *row, i), 0) << "the key object holds the row's key";
        }
        EXPECT_EQ(key->HashColumn(), row->HashColumn());
        EXPECT_EQ(key->HashValue(), row->HashValue());
        // The class ids of a row and its key class are neighbours, in either direction.
        EXPECT_EQ(std::abs(key->GetClassId() - row->GetClassId()), 1);
        // A row and its key object are never equal and order by class id.
        EXPECT_FALSE(row->IsEqual(static_cast<const ZTObject &>(*key)));
        // If the key class has the id one above the row's, both signs are -1.
        EXPECT_EQ(Sign(row->Compare(*key)), Sign(row->GetClassId() - key->GetClassId()));
        // CompareKeys looks past the class ids and finds the same key values, where Compare has
        // just told the two objects apart.
        EXPECT_EQ(row->CompareKeys(*key), 0);
        // The key object keeps its values when the row changes afterwards.
        Record before(key->Clone());
        FillColumns(*row, 12);
        EXPECT_TRUE(key->IsEqual(static_cast<const ZTObject &>(*before)));
    });
    EXPECT_GT(rowsWithKey, 0);
}

TEST(GeneratedClasses, KeyValueConstructorTakesTheKeyColumnsInOrder) {
    ForEachClass([](const GeneratedClass &c) {
        if (!c.isKey) {
            // Row classes have no such constructor, and their catalogue entry must say so with a
            // null pointer, which must not be called.
            EXPECT_EQ(c.fromValues, nullptr);
            return;
        }
        ASSERT_NE(c.fromValues, nullptr);
        Record key = Make(c);
        FillColumns(*key, 13);
        Record built(c.fromValues(*key));
        ASSERT_TRUE(built);
        // A constructor that stored two key members in the wrong places fails here whenever their
        // values differ.
        EXPECT_TRUE(built->IsEqual(static_cast<const ZTObject &>(*key)));
    });
}

TEST(GeneratedClasses, HashValueIsTheValueOfOneColumn) {
    ForEachClass([](const GeneratedClass &c) {
        Record r = Make(c);
        FillColumns(*r, 17);
        int32_t h = r->HashColumn();
        // -1 is allowed and means that no column is named for the hash.
        ASSERT_GE(h, -1);
        ASSERT_LT(h, r->ColumnCount());
        // The 64-bit hash is the 32-bit one widened with its sign, so -1 stays -1.
        EXPECT_EQ(r->Hash64(), int64_t(r->HashValue()));
        // The catalogue's column wins over HashColumn. With hashValueColumn 2 and HashColumn 0 the
        // hash must come from column 2; with -1 in the catalogue it must come from column 0.
        int32_t v = c.hashValueColumn >= 0 ? c.hashValueColumn : h;
        // Neither source names a column, so the hash is the constant -1 whatever the row holds.
        if (v < 0) {
            EXPECT_EQ(r->HashValue(), -1);
            return;
        }
        void *p = r->ColumnAddress(v);
        switch (r->ColumnType(v)) {
        case ZTColumnType::Int16:
            EXPECT_EQ(r->HashValue(), int32_t(*static_cast<int16_t *>(p))) << "widened with its sign";
            // The fill value has to be negative for the sign check to mean anything: -2 widened
            // without its sign would become 65534.
            EXPECT_LT(r->HashValue(), 0);
            break;
        case ZTColumnType::Int32:
            EXPECT_EQ(r->HashValue(), *static_cast<int32_t *>(p));
            break;
        case ZTColumnType::Text:
            EXPECT_EQ(c.hashValueColumn, -1) << "only the computed hash takes a text";
            EXPECT_EQ(r->HashValue(), ZTWStringHash(*static_cast<ZTWString *>(p)));
            break;
        default:
            ADD_FAILURE() << "hash over column type " << r->ColumnType(v);
        }
        // The other columns take no part in it.
        Record other = Make(c);
        // The second row is filled from another seed and then given only column v of the first, so
        // equal hashes can come from that column alone.
        FillColumns(*other, 18);
        ASSERT_EQ(other->SetValue(v, r->GetWText(v)), 0);
        EXPECT_EQ(other->HashValue(), r->HashValue());
    });
}

TEST(GeneratedClasses, ColumnsAreReachableByNameAndAsText) {
    ForEachClass([](const GeneratedClass &c) {
        Record r = Make(c);
        Record back = Make(c);
        FillColumns(*r, 19);
        for (int32_t i = 0; i < r->ColumnCount(); ++i) {
            SCOPED_TRACE(i);
            ZTString name = r->ColumnName(i);
            // Finding a column by name must undo ColumnName for each index, which also means that
            // no two columns of a class may share a name.
            EXPECT_EQ(r->FindColumn(name.GetText()), i);
            int32_t type = r->ColumnType(i);
            // Blob and date columns are checked by name only and skip the trip through text.
            if (type == ZTColumnType::Blob || type == ZTColumnType::Date)
                continue;
            // Numbers and texts survive the trip through their wide text.
            EXPECT_EQ(back->SetValue(i, r->GetWText(i)), 0);
            EXPECT_EQ(back->CompareColumn(i, *r, i), 0);
            if (type == ZTColumnType::Int16 || type == ZTColumnType::Int32) {
                // Text with trailing characters is refused as a whole. The column held a number
                // from the step above, and it must end up cleared, neither keeping that number nor
                // taking the leading 12.
                EXPECT_EQ(back->SetFromText(i, "12x"), ZTErr::NUM_CONVERR);
                EXPECT_TRUE(dmtest::ColumnIsCleared(*back, i));
            }
        }
    });
}

TEST(GeneratedClasses, TaggedStreamRoundTripByColumnIndex) {
    ForEachClass([](const GeneratedClass &c) {
        Record r = Make(c);
        FillColumns(*r, 23);
        ZTBuffer buffer;
        ASSERT_EQ(dmtest::WriteColumns(*r, buffer), 0);
        // The target starts cleared, so each value that compares equal below was read from the
        // buffer.
        Record back(r->NewInstance());
        ASSERT_EQ(dmtest::ReadColumns(*back, buffer), 0);
        EXPECT_TRUE(back->IsEqual(static_cast<const ZTObject &>(*r)));
        EXPECT_EQ(back->Compare(*r), 0);
    });
}

TEST(GeneratedClasses, ExhaustedMemoryGivesNoObject) {
    ForEachClass([](const GeneratedClass &c) {
        Record r = Make(c);
        FillColumns(*r, 29);
        // Everything the checks need is built before this line, since allocations fail from here
        // on. The guard is destroyed at the end of the body, before r, so the next class can
        // allocate again.
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(c.make(), nullptr);
        EXPECT_EQ(r->NewInstance(), nullptr);
        EXPECT_EQ(r->Clone(), nullptr);
        EXPECT_EQ(r->NewKeyObj(), nullptr);
        EXPECT_EQ(c.copy(*r), nullptr);
    });
}

TEST(GeneratedClasses, RegisteredClassesComeFromTheRegistryByTheirNameOnly) {
    VeskNGDataSet2Factory registry;
    int32_t registered = 0;
    ForEachClass([&](const GeneratedClass &c) {
        // A class outside the registry must be unknown under its own spelling and with a capital
        // first letter, since the registry may use that form: the class dokData is registered as
        // "DokData".
        std::string upper = c.name;
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        upper[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[0])));
        if (!c.registeredAs) {
            EXPECT_EQ(Record(registry.CreateByName(ZTString(c.name))), nullptr);
            EXPECT_EQ(Record(registry.CreateByName(ZTString(upper.c_str()))), nullptr);
            return;
        }
        ++registered;
        Record made(registry.CreateByName(ZTString(c.registeredAs)));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetClassId(), Make(c)->GetClassId());
        EXPECT_EQ(ClearedPattern(*made), AllCleared(*made));
    });
    // Equal counts show that the registry holds no class beyond those the catalogue marks as
    // registered.
    EXPECT_EQ(registry.GetClasses().GetCount(), registered);
}

} // namespace generated_classes_test
