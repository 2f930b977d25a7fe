// A headless host with the plug-in's classes and a story of its own in each document it opens:
// marks made over ranges of it through the mark command, read back from its owned-item strand,
// and text typed and deleted through the host's text commands.
#pragma once

#include <string>
#include <vector>

#include "host/core/IInSingleStorageData.h"
#include "platform/hostsim/model/common/HostText.h"
#include "platform/hostsim/sdk/CmdUtils.h"
#include "tests/host/document/storage/StorageHost.h"

namespace markhost {

using storagetest::StorageHost;

// One mark read back: its items, where they sit and what they hold.
struct MarkPair {
    UID start = kInvalidUID;
    UID end = kInvalidUID;
    int32_t startIndex = -1;
    int32_t endIndex = -1;
};

class MarkHost {
public:
    // A document with one text frame whose story holds the text.
    IDataBase *Document(const std::u16string &text, UID *story) {
        IDataBase *db = host.driver.NewDocument("marks-" + std::to_string(++m_documents));
        const UID layer = host.driver.LayerOf(db);
        const UID frame = host.driver.TextFrame(db, layer, PMRect(0, 0, 600, 600));
        *story = host.driver.StoryOf(db, frame);
        EXPECT_TRUE(host.driver.SetStoryText(db, *story, text));
        return db;
    }

    static ZTBuffer Record(std::initializer_list<uint8_t> bytes) {
        ZTBuffer buffer;
        const std::vector<uint8_t> v(bytes);
        EXPECT_EQ(buffer.SetData(v.empty() ? nullptr : v.data(), static_cast<uint32_t>(v.size())), 0);
        return buffer;
    }

    // Runs the create command over [start, start + length) with the mark data.
    static int32_t CreateMark(IDataBase *db, UID story, int32_t type, int32_t start, int32_t length,
                              const ZTBuffer &data) {
        ICommand *command = CmdUtils::CreateCommand(hostid::kClass_AD105);
        EXPECT_NE(command, nullptr);
        if (!command)
            return -1;
        InterfacePtr<IInt32Value>(command, IInt32Value::kDefaultIID)->Set(type);
        InterfacePtr<ITextSpanValue>(command, ITextSpanValue::kDefaultIID)->Set(start, start + length, 0);
        InterfacePtr<IInSingleStorageData>(command, IInSingleStorageData::kDefaultIID)->Set(data);
        command->SetItemList(UIDList(UIDRef(db, story)));
        return StorageHost::Run(command);
    }

    static InterfacePtr<IOwnedItemRuns> Strand(IDataBase *db, UID story) {
        InterfacePtr<IStoryTextStore> model(StorageHost::Query<IStoryTextStore>(db, story));
        return InterfacePtr<IOwnedItemRuns>(
            model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
                  : nullptr);
    }
    static OwnedItemList Owned(IDataBase *db, UID story) {
        OwnedItemList items;
        Strand(db, story)->GetOwnedItems(0, 1 << 20, items);
        return items;
    }
    // The marks of the type, each start item with the item its partner UID names.
    static std::vector<MarkPair> Marks(IDataBase *db, UID story, int32_t type) {
        std::vector<MarkPair> out;
        for (const OwnedItemInfo &o : Owned(db, story)) {
            if (o.cls != hostid::kClass_AD1A0 + static_cast<ClassID>(type))
                continue;
            MarkPair pair;
            pair.start = o.uid;
            pair.startIndex = o.position;
            pair.end = Partner(db, o.uid);
            InterfacePtr<IOwnedItem> end(pair.end != kInvalidUID ? StorageHost::Query<IOwnedItem>(db, pair.end)
                                                                 : InterfacePtr<IOwnedItem>());
            pair.endIndex = end ? end->GetTextIndex() : -1;
            out.push_back(pair);
        }
        return out;
    }
    static UID Partner(IDataBase *db, UID item) {
        InterfacePtr<IPartnerUIDData> partner(StorageHost::Query<IPartnerUIDData>(db, item));
        return partner ? partner->Get() : kInvalidUID;
    }
    static std::vector<uint8_t> Data(IDataBase *db, UID item) {
        InterfacePtr<IInSingleStorageData> data(StorageHost::Query<IInSingleStorageData>(db, item));
        ZTBuffer buffer;
        if (data)
            data->CopyTo(buffer);
        return storagetest::ToVector(buffer);
    }

    // The host's text commands: insert at a position, delete [start, end).
    static ErrorCode Insert(IDataBase *db, UID story, int32_t at, const char16_t *text) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_21A));
        cmd->SetItemList(UIDList(UIDRef(db, story)));
        InterfacePtr<ITextSpanValue>(cmd.get(), ITextSpanValue::kDefaultIID)->Set(at, at, 0);
        InterfacePtr<ITextInsertCmdData>(cmd.get(), ITextInsertCmdData::kDefaultIID)
            ->SetText(WideStringConstPtr(new WideString(text, -1)));
        return CmdUtils::ProcessCommand(cmd.get());
    }
    static ErrorCode Delete(IDataBase *db, UID story, int32_t start, int32_t end) {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(hostid::kClass_217));
        cmd->SetItemList(UIDList(UIDRef(db, story)));
        InterfacePtr<ITextSpanValue>(cmd.get(), ITextSpanValue::kDefaultIID)->Set(start, end, 0);
        return CmdUtils::ProcessCommand(cmd.get());
    }

    static std::u16string Text(IDataBase *db, UID story) { return hostsim::HostText::GetText(db, story); }

    StorageHost host;

private:
    int m_documents = 0;
};

} // namespace markhost
