// A headless host with one document whose text frame shows a story of twenty characters, and
// the story and layout-object models of the host kind with the host's placing behind the
// framework's.
#pragma once

#include <string>

#include "host/core/InUIDRefConvert.h"
#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "tests/support/HostDriver.h"
#include "tests/support/ScopedSlot.h"

namespace hosttest {

struct StoryRangeDoc {
    StoryRangeDoc() {
        doc = host.NewDocument("textrange");
        frame = host.TextFrame(doc, host.LayerOf(doc), PMRect(100, 100, 160, 220));
        story = host.StoryOf(doc, frame);
        EXPECT_TRUE(host.SetStoryText(doc, story, u"Hello snapshot world"));
    }
    IxUIDRef Ref(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // The spreads with their items, from the layout dump.
    std::string Spreads() {
        const std::string dump = host.Dump(doc);
        const size_t from = dump.find("  Spread");
        return dump.substr(from, dump.find("DocumentLayer") - from);
    }
    IxUIDRef Document() const { return Ref(doc->GetRootUID()); }
    std::u16string TextOf(const IxStory &value) const {
        const ZTWString text = value.GetText();
        return std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength()));
    }
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxLayObjUtilsHost> placing{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    UID frame = kInvalidUID, story = kInvalidUID;
};

} // namespace hosttest
