// The headless host's object model in the test's own process: page items and their kinds,
// pages, boxes, stories and their reader, as the host's start-up fills those slots.
#pragma once

#include "host/document/documents/layobj/InLayObjUtilsRoutines.h"
#include "host/core/InStoryReaderSlot.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InLayObjFacadeRoutines.h"
#include "host/document/startup/InPagesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjFacadeSlot.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxPagesFacadeSlot.h"
#include "tests/support/ScopedSlot.h"

namespace testsupport {

// Pairs each object model slot with the host's implementation for it, so a test needs only one
// default-constructed object to cover them all. The members are set up in the order they are
// declared and destroyed in reverse, so moving a line changes both orders. Keep the object alive
// for as long as the test uses the object model.
struct ObjectModelSlots {
    ScopedSlot<IxLayObjUtilsHost> kinds{IxLayObjUtilsHostSlot, InLayObjUtilsRoutines};
    ScopedSlot<IxLayObjFacadeHost> items{IxLayObjFacadeSlot, InLayObjFacadeRoutines};
    ScopedSlot<IxPagesFacadeHost> pages{IxPagesFacadeSlot, InPagesFacadeRoutines};
    ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    // These three take implementation families for the value interfaces, while the other members
    // take tables of routines.
    ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
    ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
};

} // namespace testsupport
