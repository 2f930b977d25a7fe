/*
 * Checks a registry that maps class ids to prototype objects and creates new objects by cloning
 * them, together with the two small classes it is tested with. Prototypes are handed over on
 * registration, looked up by class id, and deleted by the factory when refused, unregistered,
 * cleared or left for its destructor. The tests for ClassKeyObj fix the ordering and hashing of
 * the id keys, and those for RootKeyObj fix a data set with a single integer column.
 */
#include "db/ZTObjectFactory.h"

#include "base/core/object/ZTErrors.h"
#include "db/ClassKeyObj.h"
#include "base/core/list/RootKeyObj.h"
#include "db/SQLAccess.h"
#include "tests/db/TestRow.h"
#include "platform/sys/Memory.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace zt_object_factory_test {

using dbtest::TestRow;

// The caller gets ownership and normally passes it straight to Register. The value in column 0
// tells objects of the same class id apart, such as a kept prototype and a refused one.
TestRow *Prototype(int32_t classId, int32_t value) {
    auto *row = new TestRow(classId, "abc", {{0, SQL_BIND_INT, "abcnumi"}});
    row->At(0).i = value;
    return row;
}

TEST(ClassKeyObj, KeysCompareByClassIdThenByHeldId) {
    struct Case {
        int32_t a;
        int32_t b;
        int32_t sign;
    } cases[] = {{7, 7, 0}, {3, 9, -1}, {9, 3, 1}, {INT_MIN, INT_MAX, -1}, {INT_MAX, INT_MIN, 1}, {-1, 0, -1}};
    for (const Case &c : cases) {
        const ClassKeyObj a(c.a), b(c.b);
        const int32_t result = a.Compare(b);
        // Reduces the result to -1, 0 or 1, since only the sign of Compare matters.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " " << c.b;
        EXPECT_EQ(a.IsEqual(b), c.sign == 0) << c.a << " " << c.b;
    }
    const ClassKeyObj key(-5);
    EXPECT_EQ(key.GetClassId(), 16);
    EXPECT_EQ(key.Hash(), -5);
    // The 64-bit hash must keep the sign: -5 stays -5 and does not become a large positive number.
    EXPECT_EQ(key.Hash64(), -5);
    // Objects of other classes order by class id first, whatever their own values.
    const RootKeyObj root(99);
    // The class ids are 16 and 2, so even the smallest held id sorts after a RootKeyObj with 99.
    EXPECT_GT(ClassKeyObj(INT_MIN).Compare(root), 0);
    EXPECT_LT(root.GetClassId(), key.GetClassId());
    std::unique_ptr<ClassKeyObj> copy(key.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(key));
    EXPECT_EQ(copy->GetId(), -5);
}

TEST(ZTObjectFactory, CreatesClonesOfTheRegisteredPrototypes) {
    ZTObjectFactory factory;
    ASSERT_EQ(factory.Register(Prototype(501, 11)), 0);
    ASSERT_EQ(factory.Register(new RootKeyObj(4)), 0);

    // Find lends the factory's own object, which must not be deleted here; Create gives a new one
    // that the caller owns.
    ZTObject *prototype = factory.Find(501);
    ASSERT_NE(prototype, nullptr);
    std::unique_ptr<ZTObject> made(factory.Create(501));
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made.get(), prototype);
    auto *row = dynamic_cast<TestRow *>(made.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->At(0).i, 11);
    row->At(0).i = 12; // the prototype stays as it was
    EXPECT_EQ(static_cast<TestRow *>(prototype)->At(0).i, 11);

    std::unique_ptr<ZTObject> root(factory.Create(RootKeyObj::kClassId));
    ASSERT_NE(dynamic_cast<RootKeyObj *>(root.get()), nullptr);
    EXPECT_EQ(static_cast<RootKeyObj *>(root.get())->rootkeyi, 4);

    EXPECT_EQ(factory.Find(777), nullptr);
    EXPECT_EQ(factory.Create(777), nullptr);
}

TEST(ZTObjectFactory, RegistrationFailuresDeleteTheOfferedPrototype) {
    ZTObjectFactory factory;
    ASSERT_EQ(factory.Register(Prototype(501, 1)), 0);
    // The factory owns what it is given: a refused prototype is deleted, not leaked.
    EXPECT_EQ(factory.Register(Prototype(501, 2)), ZTErr::HSH_DUPKEY);
    // The value 1 shows that the first prototype stayed registered; a replacement would show 2.
    EXPECT_EQ(static_cast<TestRow *>(factory.Find(501))->At(0).i, 1);
    {
        // The block limits the forced failure to this one registration, so the calls after it work
        // normally again.
        psys::ScopedAllocFailure fail;
        EXPECT_EQ(factory.Register(new TestRow(502, "x", {})), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(factory.Find(502), nullptr);
    EXPECT_EQ(factory.Register(nullptr), ZTErr::ERR_SUBSYS);
}

TEST(ZTObjectFactory, ACloneThatCannotBeMadeGivesNull) {
    ZTObjectFactory factory;
    // Registered before allocations start to fail, so that the null can only come from the clone
    // and not from an unknown class id.
    ASSERT_EQ(factory.Register(new RootKeyObj(1)), 0);
    psys::ScopedAllocFailure fail;
    EXPECT_EQ(factory.Create(RootKeyObj::kClassId), nullptr);
}

TEST(ZTObjectFactory, UnregisterAndClearDeleteThePrototypes) {
    ZTObjectFactory factory;
    for (int32_t id = 600; id < 610; ++id)
        ASSERT_EQ(factory.Register(Prototype(id, id)), 0);
    factory.Unregister(603);
    factory.Unregister(999); // unknown: nothing happens
    EXPECT_EQ(factory.Find(603), nullptr);
    EXPECT_NE(factory.Find(604), nullptr);
    ASSERT_EQ(factory.Register(Prototype(603, 1)), 0) << "the class id is free again";
    factory.Clear();
    // Covers 603 too, which was registered a second time before Clear.
    for (int32_t id = 600; id < 610; ++id)
        EXPECT_EQ(factory.Find(id), nullptr) << id;
    ASSERT_EQ(factory.Register(Prototype(600, 1)), 0); // left for the destructor
}

TEST(RootKeyObj, DescribesOneIntegerKeyColumn) {
    RootKeyObj key(42);
    EXPECT_EQ(key.GetClassId(), 2);
    EXPECT_STREQ(key.TableName(), "");
    ASSERT_EQ(key.ColumnCount(), 1);
    EXPECT_EQ(key.ColumnType(0), SQL_BIND_INT);
    EXPECT_EQ(std::string(key.ColumnName(0).GetText()), "rootkeyi");
    EXPECT_EQ(key.ColumnFlags(0), 1);
    EXPECT_EQ(key.ColumnLength(0), 0);
    EXPECT_EQ(key.ColumnAddress(0), &key.rootkeyi);
    // Column numbers start at 0, so 1 is already outside and gives null.
    EXPECT_EQ(key.ColumnAddress(1), nullptr);
    EXPECT_EQ(key.HashColumn(), 0);
    EXPECT_EQ(key.HashValue(), 42);
    EXPECT_EQ(key.NewKeyObj(), nullptr);
    EXPECT_EQ(key.FindColumn("rootkeyi"), 0);

    EXPECT_EQ(key.SetValue(0, ZTWString(u"-7")), 0);
    EXPECT_EQ(key.rootkeyi, -7);
    EXPECT_EQ(std::string(key.GetText(0).GetText()), "-7");

    std::unique_ptr<RootKeyObj> copy(key.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(key));
    // Unlike Clone, which carries over the -7, NewInstance starts with an empty key of 0. That is
    // why it equals the original only after Clear.
    std::unique_ptr<ZTDataSet2> fresh(key.NewInstance());
    ASSERT_NE(dynamic_cast<RootKeyObj *>(fresh.get()), nullptr);
    EXPECT_EQ(static_cast<RootKeyObj *>(fresh.get())->rootkeyi, 0);
    key.Clear();
    EXPECT_EQ(key.rootkeyi, 0);
    EXPECT_TRUE(fresh->IsEqual(key));
}

} // namespace zt_object_factory_test
