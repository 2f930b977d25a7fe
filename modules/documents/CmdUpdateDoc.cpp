#include "modules/documents/CmdUpdateDoc.h"

#include "base/core/misc/ZTTextHandler.h"

CmdUpdateDoc::CmdUpdateDoc(VeskLayoutAppImpl *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application) {}

int32_t CmdUpdateDoc::Do() {
    (void)m_application;
    return 0;
}
