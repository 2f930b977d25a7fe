/*
 * Writes the stored mark over the stored range in one facade call, so SetRange and SetMark have to
 * come before Do.
 */
#include "modules/sections/strike/CmdPutStrikeIntoDoc.h"

#include "base/core/misc/ZTTextHandler.h"
#include "ix/utils/IxMarkTextUtils.h"

CmdPutStrikeIntoDoc::CmdPutStrikeIntoDoc() : IxCommand(GetTextById(kName), kKind) {}

void CmdPutStrikeIntoDoc::SetRange(const IxUIDRef &story, int32_t start, int32_t length) {
    m_story = story;
    m_start = start;
    m_length = length;
}

int32_t CmdPutStrikeIntoDoc::Do() {
    return IxMarkTextUtils::CreateMark(m_story, m_start, m_length, m_mark);
}
