#include "modules/documents/CmdAlignDoc.h"

#include "base/core/misc/ZTTextHandler.h"

CmdAlignDoc::CmdAlignDoc(VeskLayoutAppImpl *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application) {}

int32_t CmdAlignDoc::Do() {
    (void)m_application;
    (void)m_progress;
    return 0;
}
