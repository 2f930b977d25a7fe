// An editor's session on a copy of the demo database with the host layer's routines in place
// that the fields module reaches its stories through: the headless host's marks, the session's
// slots, the recorded alerts, and the story, text, utility, walk and document routines.
#pragma once

#include "host/core/InBoxScanerRoutines.h"
#include "host/core/InUtilsRoutines.h"
#include "host/document/documents/story/InStoryReaderRoutines.h"
#include "host/document/startup/InDocumentsFacadeRoutines.h"
#include "host/document/startup/InStoriesFacadeRoutines.h"
#include "host/document/startup/InTextFacadeRoutines.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTextFacadeSlot.h"
#include "ix/utils/IxDocumentsFacadeSlot.h"
#include "ix/utils/IxStoriesFacadeSlot.h"
#include "tests/host/HostTestPlugin.h"
#include "tests/host/document/marks/MarkHost.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"

namespace hosttest {

class FieldHostSession : public demosession::EditorSession {
protected:
    markhost::MarkHost marks;
    SessionSlots session;
    AlertHookRecorder alerts;
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> storyValues{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<InStoryReader> reader{InStoryReaderSlot, InStoryReaderRoutines};
    testsupport::ScopedSlot<IxTextFacadeHost> text{IxTextFacadeSlot, InTextFacadeRoutines};
    testsupport::ScopedSlot<IxStoriesFacadeHost> stories{IxStoriesFacadeSlot, InStoriesFacadeRoutines};
    testsupport::ScopedSlot<IxUtilsHost> utils{IxUtilsHostSlot, InUtilsRoutines};
    testsupport::ScopedSlot<IxBoxScanerHost> walk{IxBoxScanerHostSlot, InBoxScanerRoutines};
    testsupport::ScopedSlot<IxDocumentsFacadeHost> documents{IxDocumentsFacadeSlot, InDocumentsFacadeRoutines};
};

} // namespace hosttest
