#include "modules/tables/CmdPutObjTableIntoDoc.h"

#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxStory.h"
#include "ix/utils/IxTableUtils.h"
#include "modules/tables/CmdPutTxtTableIntoDoc.h"

CmdPutObjTableIntoDoc::CmdPutObjTableIntoDoc(VeskLayoutAppImpl *application)
    : IxCommand(GetTextById(kName), kKind), m_application(application), m_table(1) {}

void CmdPutObjTableIntoDoc::SetTarget(const IxUIDRef &pageItem, const IxUIDRef &story, const IxUIDRef &tableItem,
                                      int32_t start, int32_t end, const IxTabObj &table) {
    m_pageItem = pageItem;
    m_story = story;
    m_tableItem = tableItem;
    m_start = start;
    m_end = end;
    m_table = table;
}

int32_t CmdPutObjTableIntoDoc::Do() {
    (void)m_application;
    if (m_story.IsNull())
        return InErr::UNKNOWN_ERROR;
    if (m_start < 0)
        return ZTErr::ALLOCERR;
    int32_t end = m_end < m_start ? m_start : m_end;
    if (!m_tableItem.IsNull()) {
        // The old table leaves with its anchor, so the range loses that character.
        IxUIDRef anchorStory;
        int32_t anchor = -1;
        const int32_t anchorLength = IxTableUtils::GetTableAnchor(m_tableItem, anchorStory, anchor);
        if (const int32_t rc = IxTableUtils::ProcessTable(m_tableItem); rc != 0)
            return rc;
        if (anchorStory == m_story && anchor >= m_start && anchor < end)
            end -= anchorLength > 0 ? anchorLength : 1;
    }
    if (const int32_t rc = CmdPutTxtTableIntoDoc::ClearRangeMarks(m_story, m_start, end); rc != 0)
        return rc;
    IxStory content(1);
    if (const int32_t rc = content.AppendTable(m_table); rc != 0)
        return rc;
    return CmdPutTxtTableIntoDoc::PutStory(m_story, m_start, end, content);
}
