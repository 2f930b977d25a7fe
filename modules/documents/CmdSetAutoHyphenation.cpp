#include "modules/documents/CmdSetAutoHyphenation.h"

#include "base/core/misc/ZTTextHandler.h"

CmdSetAutoHyphenation::CmdSetAutoHyphenation(VeskLayoutAppImpl *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application) {}

int32_t CmdSetAutoHyphenation::Do() {
    (void)m_application;
    (void)m_hyphenation;
    (void)m_progress;
    return 0;
}
