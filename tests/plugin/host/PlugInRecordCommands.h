// The plug-in's own record commands as the host tests run them: a record added to a document, and a
// mark of a kind laid over a range of a story. Each is one undo step of the host.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/IInMultyStorageData.h"
#include "host/core/IInMultyStorageItem.h"
#include "host/core/IInSingleStorageData.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "tests/plugin/host/StoryMarkReader.h"

namespace plugintest {

// Each page item of the document's spreads, nested ones too, in the document's order.
inline void ForEachPageItem(IDataBase *db, const std::function<void(UID)> &visit) {
    std::function<void(UID)> walk = [&](UID uid) {
        visit(uid);
        for (UID child : hostsim::HostLayout::GetChildren(db, uid))
            walk(child);
    };
    for (UID spread : hostsim::HostLayout::GetSpreads(db))
        walk(spread);
}

// Each record the item carries, as its bytes, until the visit answers false.
inline void ForEachItemRecord(IDataBase *db, UID item, const std::function<bool(const uint8_t *, int32_t)> &visit) {
    for (const std::vector<uint8_t> &record : ObjectRecords(db, item))
        if (!visit(record.data(), int32_t(record.size())))
            return;
}

// The plug-in's add-record command on an item, or on the document itself.
inline void AddRecord(IDataBase *db, UID item, const Record &record) {
    InterfacePtr<IInMultyStorageItem> records(
        static_cast<IInMultyStorageItem *>(db->Instantiate(item, IInMultyStorageItem::kDefaultIID)));
    ASSERT_TRUE(records);
    InterfacePtr<ICommand> add(records->CreateAddCmd(record.Buffer()));
    ASSERT_TRUE(add);
    ASSERT_EQ(CmdUtils::ProcessCommand(add.get()), kSuccess);
}
inline void AddDocumentRecord(IDataBase *db, const Record &record) {
    AddRecord(db, db->GetRootUID(), record);
}

// The plug-in's mark command over [start, start + length) of the story.
inline void MarkStory(IDataBase *db, UID story, const Record &record, int32_t kind, int32_t start, int32_t length) {
    InterfacePtr<ICommand> command(CmdUtils::CreateCommand(hostid::kClass_AD105));
    ASSERT_TRUE(command);
    InterfacePtr<IInt32Value>(command.get(), IInt32Value::kDefaultIID)->Set(kind);
    InterfacePtr<ITextSpanValue>(command.get(), ITextSpanValue::kDefaultIID)->Set(start, start + length, 0);
    InterfacePtr<IInSingleStorageData>(command.get(), IInSingleStorageData::kDefaultIID)->Set(record.Buffer());
    command->SetItemList(UIDList(UIDRef(db, story)));
    ASSERT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
}

} // namespace plugintest
