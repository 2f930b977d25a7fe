// What the text pre- and post-processing hand the layout receivers: the document, the story and
// its frames, and the states that hold the processing back.
#pragma once

#include "host/core/InLimitUtils.h"
#include "host/core/InTextUtils.h"
#include "host/core/InUIDRefConvert.h"
#include "host/document/common/InPendingBoxCopy.h"
#include "host/document/documents/common/InDocData.h"
#include "host/document/startup/InSessionUtils.h"
#include "ix/core/IxLayoutEventManager.h"
#include "ix/core/IxLayoutEventReceiver.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

class InTextProcessContext {
public:
    explicit InTextProcessContext(IStoryTextStore *model) {
        const UIDRef story = model ? ::GetUIDRef(model) : UIDRef();
        m_storyRef = story;
        if (!story.GetDataBase())
            return;
        m_document = UIDRefToIxUIDRef(UIDRef(story.GetDataBase(), story.GetDataBase()->GetRootUID()));
        m_story = UIDRefToIxUIDRef(story);
        InTextUtils::GetStoryFrames(m_story, m_frames);
    }

    bool HasStory() const { return m_storyRef.GetDataBase() != nullptr; }
    bool HasFrames() const { return HasStory() && m_frames.GetCount() > 0; }
    // The plug-in changes text itself: its edits are not vetted.
    static bool IsLimitIgnored() {
        InLimitUtils::IgnoreTextLimit scope(false);
        return InLimitUtils::IgnoreTextLimit::GetIgnore() != 0;
    }
    static bool IsBoxCopyPending() { return InPendingBoxCopy::Get() != 0; }
    // The document's flag (set while it is exported): its text edits are left alone.
    bool IsDocumentFlagSet() const {
        return HasStory() &&
               InDocData::IsFlagSet(UIDRef(m_storyRef.GetDataBase(), m_storyRef.GetDataBase()->GetRootUID()),
                                    hostid::kInterface_AD02A);
    }

    // The receivers in their manager's order; empty without the session's manager.
    static int32_t CountReceivers() {
        IxLayoutEventManager *manager = InSessionUtils::GetLayoutEventManager();
        return manager ? manager->GetCount() : 0;
    }
    static IxLayoutEventReceiver *ReceiverAt(int32_t index) {
        return InSessionUtils::GetLayoutEventManager()->GetAt(index);
    }

    const UIDRef &StoryRef() const { return m_storyRef; }
    const IxUIDRef &Document() const { return m_document; }
    const IxUIDRef &Story() const { return m_story; }
    const IxUIDRefList &Frames() const { return m_frames; }

private:
    UIDRef m_storyRef;
    IxUIDRef m_document;
    IxUIDRef m_story;
    IxUIDRefList m_frames;
};
