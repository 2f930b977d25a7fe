/*
 * Checks how a host database hands out UIDs, shares one object per UID, reports deletion or
 * closing under a live reference, and nests transactions. Each test makes a HostDriver before its
 * database. The tests that provoke faults call ExpectFaults first and then collect with
 * TakeFaults, which also empties the record, so every check sees just the faults since the
 * previous one.
 */
#include <gtest/gtest.h>

#include "platform/hostsim/runtime/HostDataBase.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/UIDList.h"
#include "tests/support/HostDriver.h"

namespace HostDataBaseTest {

using testsupport::HostDriver;

TEST(HostDataBase, UidsCountUpOneClassEachAndAreNeverReused) {
    HostDriver host;
    hostsim::HostDataBase db("doc");
    const UID root = db.GetRootUID();
    EXPECT_EQ(root, 1u);
    EXPECT_EQ(db.GetClass(root), hostsim::kDataBaseRootClass);
    UID a = db.NewUID(hostsim::kSessionClass);
    UID b = db.NewUID(hostsim::kDataBaseRootClass);
    EXPECT_EQ(a, 2u);
    EXPECT_EQ(b, 3u);
    EXPECT_EQ(db.GetClass(a), hostsim::kSessionClass);
    EXPECT_EQ(db.CountUIDs(), 3);
    EXPECT_TRUE(db.DeleteUID(a));
    EXPECT_FALSE(db.IsValidUID(a));
    EXPECT_EQ(db.GetClass(a), kInvalidClass);
    EXPECT_FALSE(db.DeleteUID(a));
    EXPECT_FALSE(db.DeleteUID(root)) << "the root stays";
    // UID 2 is free again but is not handed out: the next number follows the highest one given so
    // far, 3, and so is 4.
    EXPECT_EQ(db.NewUID(hostsim::kSessionClass), 4u);
    // Walk in ascending order.
    std::vector<UID> seen;
    // kInvalidUID both starts the walk and ends it, and the gap left by UID 2 is skipped.
    for (UID u = db.NextUID(kInvalidUID); u != kInvalidUID; u = db.NextUID(u))
        seen.push_back(u);
    EXPECT_EQ(seen, (std::vector<UID>{1, 3, 4}));
    EXPECT_EQ(db.NewUID(0xABCDE), kInvalidUID);
    EXPECT_NE(db.GetLastError().find("unknown class 0xABCDE"), std::string::npos);
}

TEST(HostDataBase, InstantiateAnswersTheObjectOfTheUid) {
    HostDriver host;
    hostsim::HostDataBase db("doc");
    UID uid = db.NewUID(hostsim::kSessionClass);
    InterfacePtr<IPlugInDirectory> one(static_cast<IPlugInDirectory *>(db.Instantiate(uid, hostid::kInterface_10E)));
    InterfacePtr<IPlugInDirectory> two(static_cast<IPlugInDirectory *>(db.Instantiate(uid, hostid::kInterface_10E)));
    ASSERT_TRUE(one);
    EXPECT_EQ(one.get(), two.get());
    // Two pointers give a count of 2, so the database itself adds no reference of its own.
    EXPECT_EQ(db.GetObject(uid)->GetRefCount(), 2);
    EXPECT_EQ(db.Instantiate(uid, hostid::kInterface_AD008), nullptr);
    EXPECT_EQ(db.Instantiate(99, hostid::kInterface_10E), nullptr);
    UIDRef ref(&db, uid);
    EXPECT_TRUE(ref.ExistsInDB());
    UIDList list(ref);
    list.Append(db.GetRootUID());
    EXPECT_EQ(list.Length(), 2);
    EXPECT_EQ(list.GetRef(1), UIDRef(&db, db.GetRootUID()));
    EXPECT_TRUE(list.Contains(uid));
    // Released to 0, an object of a database stays until the database deletes it.
    one.reset();
    two.reset();
    EXPECT_TRUE(db.IsValidUID(uid));
}

TEST(HostDataBase, ClosingOrDeletingWhileReferencedIsAFault) {
    HostDriver host;
    host.ExpectFaults();
    // A raw pointer on purpose: nothing releases it, so its reference is still out when the block
    // closes the database.
    IPMUnknown *held = nullptr;
    {
        hostsim::HostDataBase db("doc");
        UID uid = db.NewUID(hostsim::kSessionClass);
        held = db.Instantiate(uid, hostid::kInterface_10E);
        UID other = db.NewUID(hostsim::kSessionClass);
        IPMUnknown *second = db.Instantiate(other, hostid::kInterface_10E);
        // The deletion still succeeds; the outstanding reference is reported as a fault, not as a
        // refusal.
        EXPECT_TRUE(db.DeleteUID(other));
        auto faults = host.TakeFaults();
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find("UID 3 of doc is deleted while referenced"), std::string::npos) << faults[0];
        (void)second;
    }
    // The database closed at the end of the block. UID 3 was deleted before, so only UID 2 is
    // reported now.
    auto faults = host.TakeFaults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("database doc closes while UID 2 holds 1 reference"), std::string::npos) << faults[0];
    (void)held;
}

TEST(HostDataBase, BracketsNestAndAnUnopenedEndIsAFault) {
    HostDriver host;
    host.ExpectFaults();
    hostsim::HostDataBase db("doc");
    db.BeginTransaction();
    db.BeginTransaction();
    db.EndTransaction();
    // The inner end lowers the depth from 2 to 1 and counts nothing; a transaction counts once its
    // outermost bracket closes.
    EXPECT_EQ(db.GetTransactionDepth(), 1);
    EXPECT_EQ(db.GetTransactionCount(), 0);
    db.EndTransaction();
    EXPECT_EQ(db.GetTransactionCount(), 1);
    EXPECT_TRUE(host.TakeFaults().empty());
    db.EndTransaction();
    EXPECT_EQ(host.TakeFaults().size(), 1u);
    // The surplus end leaves the depth at 0 and does not take it to -1.
    EXPECT_EQ(db.GetTransactionDepth(), 0);
}

} // namespace HostDataBaseTest
