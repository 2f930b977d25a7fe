/*
 * Tests a registry that makes data-set objects from class names. Its list pairs each name with a
 * prototype object; a request takes the first record whose name matches exactly and returns a
 * separate object with the prototype's values, which the caller owns. Classes added later go to
 * the end of the same list. The tests also cover building while memory runs out, and the list's
 * ownership of its records and their prototypes.
 */
#include "datamodel/VeskNGDataSet2Factory.h"

#include "base/core/value/ZTDataSet2.h"
#include "datamodel/RegistryTable.h"
#include "datamodel/aatData.h"
#include "datamodel/rolData.h"
#include "platform/sys/Memory.h"
#include "tests/datamodel/RecordValues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vesk_ng_data_set2_factory_test {

using Record = std::unique_ptr<ZTDataSet2>;

// Takes ownership of the raw pointer at once, so a failing assertion cannot leak the object. An
// unknown name gives an empty Record, which tests as false.
Record Create(VeskNGDataSet2Factory &registry, const char *name) {
    return Record(registry.CreateByName(ZTString(name)));
}

std::vector<std::string> Names(const VeskNGDataSet2Factory &registry) {
    std::vector<std::string> names;
    const DBClassDataArr &list = registry.GetClasses();
    for (int32_t i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetRecord(i)->name.GetText());
    return names;
}

int32_t IndexOf(const std::vector<std::string> &names, const char *name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return static_cast<int32_t>(i);
    return -1;
}

TEST(VeskNGDataSet2Factory, NamesAreExactAndCaseSensitive) {
    VeskNGDataSet2Factory registry;
    const struct {
        const char *name;
        int32_t classId; // 0: the name yields nothing
    } cases[] = {
        {"AatData", 3001},
        {"aatData", 0},
        {"AATDATA", 0},
        {"AatData ", 0},
        {" AatData", 0},
        {"", 0},
        {"IcfData", 3143},
        {"IcfKeyObj", 0},
        {"icfKeyObj", 0},
        {"CnfData", 0},
        {"searchItem2Data", 4013},
        {"SearchItem2Data", 0},
        {"stringstringData", 4030},
        {"StringstringData", 0},
        {"KvtKeyObj", 0},
        {"MniData", 3214},
        {"MniKeyObj", 0},
        {"JobListRowData", 4021},
        {"JobListRowKeyObj", 0},
        {"KeyNameData", 4002},
        {"KeyNameKeyObj", 0},
        {"StringData", 0},
        {"SynchronizeData", 0},
        {"synchronizeData", 0},
        {"DepData", 0},
        {"PtyKeyObj", 0},
        {"GozData", 0},
        {"GozKeyObj", 0},
        {"PruData", 0},
        {"RozKeyObj", 0},
        {"RkrData", 0},
        {"VfsloginData", 0},
        {"ProSearchInfoData", 0},
        {"LlzData", 3198},
        {"LlzKeyObj", 0},
        {"GrdKeyObj", 3134},
        {"WjvKeyObj", 3678},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        Record made = Create(registry, c.name);
        if (c.classId == 0) {
            EXPECT_FALSE(made);
            // Rows with id 0 stop here, because there is no object to ask for its class or
            // columns.
            continue;
        }
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetClassId(), c.classId);
        // The expected text holds one c per column, for instance "ccc" for three columns, so a
        // single column that does not start out cleared breaks the match.
        EXPECT_EQ(dmtest::ClearedPattern(*made), std::string(size_t(made->ColumnCount()), 'c'));
    }
}

TEST(VeskNGDataSet2Factory, EveryRequestGivesANewIndependentObject) {
    VeskNGDataSet2Factory registry;
    Record first = Create(registry, "RolData");
    Record second = Create(registry, "RolData");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    auto &a = static_cast<rolData &>(*first);
    // Writes to the first object only. The second must not see the change, and neither must the
    // third, which is made afterwards and would show it if the first object were the prototype
    // itself.
    a.rolkeyi = 99;
    a.rolbezc = u"changed";
    EXPECT_EQ(static_cast<rolData &>(*second).rolkeyi, 0);
    Record third = Create(registry, "RolData");
    EXPECT_EQ(static_cast<rolData &>(*third).rolkeyi, 0);
    EXPECT_EQ(static_cast<rolData &>(*third).rolbezc.GetLength(), 0);
}

TEST(VeskNGDataSet2Factory, ObjectsOutliveTheRegistry) {
    Record made;
    {
        // The registry and its prototypes are gone when this block ends, so the reads, the write
        // and the Clone below work only if the object depends on neither.
        VeskNGDataSet2Factory registry;
        made = Create(registry, "AatData");
    }
    ASSERT_TRUE(made);
    auto &aat = static_cast<aatData &>(*made);
    aat.aataufkeyi = 5;
    std::unique_ptr<ZTDataSet2> copy(made->Clone());
    EXPECT_EQ(static_cast<aatData &>(*copy).aataufkeyi, 5);
}

TEST(VeskNGDataSet2Factory, RegistersTheListInItsOrderRowsFirst) {
    VeskNGDataSet2Factory registry;
    std::vector<std::string> names = Names(registry);
    // Has to be an ASSERT: the loop below indexes names up to the entry count and would read past
    // the end of a shorter list.
    ASSERT_EQ(static_cast<int32_t>(names.size()), ztdm::kRegistryEntryCount);
    for (int32_t i = 0; i < ztdm::kRegistryEntryCount; ++i)
        EXPECT_EQ(names[size_t(i)], ztdm::kRegistryEntries[i].name);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "AatData");
    // The list is not alphabetical: the file-server rows stand between LcaData and LlzData,
    // UicData before UcnData, and every row class before every key class.
    EXPECT_LT(IndexOf(names, "LcaData"), IndexOf(names, "VfiData"));
    EXPECT_LT(IndexOf(names, "VfvData"), IndexOf(names, "LlzData"));
    EXPECT_LT(IndexOf(names, "TvdData"), IndexOf(names, "UcnData"));
    EXPECT_LT(IndexOf(names, "searchItem2Data"), IndexOf(names, "SjzData"));
    EXPECT_LT(IndexOf(names, "ZplData"), IndexOf(names, "AdcKeyObj"));
    // The set drops repeated names, so equal sizes mean that no name is registered twice. A second
    // record of the same name would never be reached by a request.
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size());
    for (int32_t i = 0; i < registry.GetClasses().GetCount(); ++i)
        EXPECT_NE(registry.GetClasses().GetRecord(i)->prototype, nullptr);
}

TEST(VeskNGDataSet2Factory, AddClassAppendsWithoutLookingForTheName) {
    VeskNGDataSet2Factory registry;
    int32_t count = registry.GetClasses().GetCount();

    // An empty name or no prototype leaves the list alone (and the prototype is not leaked).
    registry.AddClass(ZTString(""), new rolData);
    registry.AddClass(ZTString("Extra"), nullptr);
    EXPECT_EQ(registry.GetClasses().GetCount(), count);

    // A name already present is appended again; requests still find the first record.
    auto *shadow = new rolData;
    // The 7 marks this prototype. The record registered first has 0 here, so the value of the
    // created object tells which of the two records answered.
    shadow->rolkeyi = 7;
    registry.AddClass(ZTString("RolData"), shadow);
    EXPECT_EQ(registry.GetClasses().GetCount(), count + 1);
    Record found = Create(registry, "RolData");
    EXPECT_EQ(static_cast<rolData &>(*found).rolkeyi, 0);

    // A new name gives copies of its prototype's values.
    auto *named = new rolData;
    // The registry takes the prototype over, but the plain pointer stays usable for the
    // comparisons below as long as the registry lives.
    named->rolkeyi = 8;
    named->rolbezc = u"template";
    registry.AddClass(ZTString("NamedRole"), named);
    Record copy = Create(registry, "NamedRole");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), named);
    EXPECT_EQ(static_cast<rolData &>(*copy).rolkeyi, 8);
    EXPECT_TRUE(copy->IsEqual(static_cast<const ZTObject &>(*named)));
}

TEST(VeskNGDataSet2Factory, ExhaustedMemoryLeavesClassesOutAndRequestsEmpty) {
    int32_t full = 0;
    {
        VeskNGDataSet2Factory registry;
        full = registry.GetClasses().GetCount();
        // Starts after the registry is complete, so it is the request that fails for lack of
        // memory, not the building.
        psys::ScopedAllocFailure fail;
        EXPECT_FALSE(Create(registry, "RolData"));
    }
    ASSERT_GT(full, 10);
    // Allocations run out part way through building: what was built stays usable.
    for (long okCount : {0L, 1L, 2L, 5L, 40L}) {
        SCOPED_TRACE(okCount);
        // Declared outside the inner block because the registry must outlive the failure scope:
        // the requests further down need memory again to make their objects.
        std::unique_ptr<VeskNGDataSet2Factory> registry;
        {
            // Lets okCount allocations succeed before they start to fail, so each round cuts the
            // building off at another point.
            psys::ScopedAllocFailure fail(okCount);
            registry = std::make_unique<VeskNGDataSet2Factory>();
        }
        int32_t count = registry->GetClasses().GetCount();
        // A class that could not be built is left out, not entered half done, which the checks on
        // each record's prototype and name confirm.
        EXPECT_LT(count, full);
        for (int32_t i = 0; i < count; ++i) {
            const DBClassData *record = registry->GetClasses().GetRecord(i);
            ASSERT_NE(record->prototype, nullptr);
            ASSERT_GT(record->name.GetLength(), 0);
            Record made(registry->CreateByName(record->name));
            ASSERT_TRUE(made);
            EXPECT_EQ(made->GetClassId(), record->prototype->GetClassId());
        }
    }
}

// A prototype that notes when it is destroyed.
class NotedRole : public rolData {
public:
    // Keeps a reference to the log, so the log has to outlive every object that writes to it.
    NotedRole(std::vector<int32_t> &log, int32_t id) : m_log(log), m_id(id) {}
    // Each destructor appends its id, which makes the log a record of the order of deletion.
    ~NotedRole() override { m_log.push_back(m_id); }

private:
    std::vector<int32_t> &m_log;
    int32_t m_id;
};

// The log is declared outside the block because the list's own destructor writes to it at the
// closing brace.
TEST(DBClassDataArr, OwnsItsRecordsAndDeletesThemInListOrder) {
    std::vector<int32_t> log;
    {
        DBClassDataArr list;
        for (int32_t id : {1, 2, 3})
            ASSERT_EQ(list.Add(new DBClassData(ZTString("Role"), new NotedRole(log, id))), 0);
        // Shrinking to 0 deletes 1, 2 and 3 at once, front to back, and the list can be filled
        // again afterwards.
        list.SetSize(0);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(log, (std::vector<int32_t>{1, 2, 3}));
        ASSERT_EQ(list.Add(new DBClassData(ZTString("Role"), new NotedRole(log, 4))), 0);
        ASSERT_EQ(list.Add(new DBClassData(ZTString("Role"), new NotedRole(log, 5))), 0);
        EXPECT_EQ(list.GetRecord(1)->name, ZTString("Role"));
    }
    // 4 and 5 come from the list's destructor. 1 to 3 appear once only, so nothing was deleted
    // twice.
    EXPECT_EQ(log, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

} // namespace vesk_ng_data_set2_factory_test
