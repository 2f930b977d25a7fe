// The base of an owned item: an object that rides in a story's owned-item strand. It keeps no
// position of its own; the strand of the story that holds it is asked. It is persistent: ReadWrite
// streams its disk page.
#pragma once

#include "platform/hostsim/sdk/CPMUnknown.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/IPMStream.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/UIDRef.h"

class COwnedItem : public CPMUnknown<IOwnedItem> {
public:
    explicit COwnedItem(IPMUnknown *boss) : CPMUnknown<IOwnedItem>(boss) {}

    void SetDiskPage(int32_t page) override {
        if (page == fDiskPage)
            return;
        PreDirty();
        fDiskPage = page;
    }
    int32_t GetDiskPage() const override { return fDiskPage; }
    int32_t GetTextIndex() const override {
        int32_t index = -1;
        FindStory(&index);
        return index;
    }
    UID GetTextModelUID() const override { return FindStory(nullptr); }
    IStoryTextStore *QueryTextModel() const override {
        const UID story = FindStory(nullptr);
        IDataBase *db = ::GetDataBase(GetBoss());
        return story != kInvalidUID
                   ? static_cast<IStoryTextStore *>(db->Instantiate(story, IStoryTextStore::kDefaultIID))
                   : nullptr;
    }
    UIDRef GetFrameRef() const override { return UIDRef(); }
    IPMUnknown *QueryFrame() const override { return nullptr; }
    PMRect GetInkBounds() const override { return PMRect(); }
    // Marks take no characters; items that stand in the text say how many they take.
    int32_t CountTextChars() const override { return 0; }

    // The same call reads or writes.
    void ReadWrite(IPMStream *s, ImplementationID) {
        if (s)
            s->XferInt32(fDiskPage);
    }

private:
    // The story whose strand holds this item, and the item's index in it.
    UID FindStory(int32_t *index) const {
        const UIDRef self = ::GetUIDRef(GetBoss());
        IDataBase *db = self.GetDataBase();
        if (!db || self.GetUID() == kInvalidUID)
            return kInvalidUID;
        InterfacePtr<IDocStoryRoster> stories(
            static_cast<IDocStoryRoster *>(db->Instantiate(db->GetRootUID(), IDocStoryRoster::kDefaultIID)));
        for (int32_t i = 0; stories && i < stories->GetStoryCount(); ++i) {
            const UIDRef story = stories->GetNthStory(i);
            InterfacePtr<IStoryTextStore> model(
                static_cast<IStoryTextStore *>(db->Instantiate(story.GetUID(), IStoryTextStore::kDefaultIID)));
            InterfacePtr<IOwnedItemRuns> strand(model ? static_cast<IOwnedItemRuns *>(model->QueryStrand(
                                                            hostid::kClass_208, IOwnedItemRuns::kDefaultIID))
                                                      : nullptr);
            const int32_t at = strand ? strand->GetIndexOf(self.GetUID()) : -1;
            if (at >= 0) {
                if (index)
                    *index = at;
                return story.GetUID();
            }
        }
        return kInvalidUID;
    }

    int32_t fDiskPage = 0;
};
