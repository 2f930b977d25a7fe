// A document's dependence on the plug-in: dropped by the plug-in's command when nothing in the
// document is of a class of the plug-in, kept otherwise; a document without its plug-in list is
// refused.
#include "host/document/documents/common/InDocUtils.h"

#include <gtest/gtest.h>

#include "tests/host/document/storage/StorageHost.h"

namespace in_doc_utils_plugin_data_test {

using storagetest::StorageHost;

constexpr PluginID kPluginId = 0xAD200;

// Whether the document lists the plug-in, and then whether it depends on it.
std::pair<bool, int32_t> Entry(IDataBase *db) {
    InterfacePtr<IDocPlugInDependencies> plugins(StorageHost::Query<IDocPlugInDependencies>(db, db->GetRootUID()));
    PlugInEntryRecord record;
    const bool listed = plugins && plugins->GetPlugInEntry(kPluginId, record);
    return {listed, record.fourth};
}

TEST(InDocUtilsPluginDataTest, TheDependenceGoesOnlyWhenNoObjectOfThePlugInsClassesIsLeft) {
    enum class Listed { No, Depending, Ignored };
    const struct {
        Listed listed;
        bool ownObject;
        std::pair<bool, int32_t> after;
    } cases[] = {
        {Listed::No, false, {false, 0}},       // nothing to drop
        {Listed::Depending, true, {true, 1}},  // the document still needs the plug-in
        {Listed::Depending, false, {true, 0}}, // dropped
        {Listed::Ignored, false, {true, 0}},   // nothing to drop
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.listed) << " " << c.ownObject);
        StorageHost host;
        IDataBase *db = host.Document();
        ASSERT_NE(db, nullptr);
        InterfacePtr<IDocPlugInDependencies> plugins(StorageHost::Query<IDocPlugInDependencies>(db, db->GetRootUID()));
        ASSERT_TRUE(plugins);
        if (c.listed == Listed::Depending)
            plugins->AddPlugIn(kPluginId);
        if (c.listed == Listed::Ignored)
            plugins->SetIgnoredWhenMissing(kPluginId);
        // A frame is the host's; a storage object is the plug-in's.
        StorageHost::Item(db);
        if (c.ownObject)
            StorageHost::Item(db, hostid::kClass_AD02F);
        const int32_t others = plugins->CountPlugIns();
        EXPECT_EQ(InDocUtils::CheckPluginData(StorageHost::Handle(db, db->GetRootUID())), 0);
        EXPECT_EQ(Entry(db), c.after);
        EXPECT_EQ(plugins->CountPlugIns(), others);
    }
}

TEST(InDocUtilsPluginDataTest, ADocumentWithoutItsPlugInListIsRefused) {
    StorageHost host;
    IDataBase *db = host.Document();
    ASSERT_NE(db, nullptr);
    InterfacePtr<IDocPlugInDependencies> plugins(StorageHost::Query<IDocPlugInDependencies>(db, db->GetRootUID()));
    plugins->AddPlugIn(kPluginId);
    // A frame is no document, and a handle without a database none either.
    EXPECT_EQ(InDocUtils::CheckPluginData(StorageHost::Handle(db, StorageHost::Item(db))), 0xA000A);
    EXPECT_EQ(InDocUtils::CheckPluginData(IxUIDRef()), 0xA000A);
    EXPECT_EQ(Entry(db), std::make_pair(true, 1));
}

} // namespace in_doc_utils_plugin_data_test
