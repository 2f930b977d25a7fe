// The debug palette's tables: the geometry of the table the text selection lies in, and the
// selected table written as interchange XML and read back into the text or onto the page.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugSelection.h"
#include "modules/debug/PalDebugSequence.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "host/values/records/TableMark.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxStoryUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/TabObjDocData.h"
#include "tables/document/_DTabLineArr.h"

namespace pal_debug_tables {

// The one selected text frame under the text tool: its story and selected range.
bool OneTextFrame(IxUIDRef &story, int32_t &start, int32_t &end) {
    if (!(IxLayoutUtils::GetActiveToolKinds() & pal_debug::kTextToolKind))
        return false;
    IxUIDRefList items;
    ZTDiscard(IxLayoutUtils::GetSelection(&items, 0), "an unread selection is empty");
    int32_t length = 0;
    return items.GetCount() == 1 && items.GetAt(0) &&
           IxTextUtils::GetStoryOfFrame(*items.GetAt(0), story, start, end, length) == 0 && !story.IsNull();
}

// The first selected table, null when there is none.
bool FirstSelectedTable(IxUIDRef &table) {
    IxUIDRefList tables;
    if (!IxTableUtils::GetSelectedTables(tables) || tables.GetCount() == 0 || !tables.GetAt(0))
        return false;
    table = *tables.GetAt(0);
    return true;
}

} // namespace pal_debug_tables

int32_t PalDebug::DumpTableGeometry() {
    using namespace pal_debug_tables;
    ZTWString text;
    int32_t rc = 0;
    IxUIDRefList items;
    ZTDiscard(IxLayoutUtils::GetSelection(&items, 0), "an unread selection is empty");
    IxUIDRef story;
    int32_t start = 0, end = 0;
    // A chosen table's cells stand for its one item; a text selection names its frame.
    if (items.GetCount() == 1 && (IxLayoutUtils::GetActiveToolKinds() & pal_debug::kTextToolKind)) {
        int32_t length = 0;
        if (!items.GetAt(0) || IxTextUtils::GetStoryOfFrame(*items.GetAt(0), story, start, end, length) != 0)
            story = IxUIDRef();
        // A table mark under the selection that reaches past it: its lines and tab fields.
        TableMark mark;
        int32_t markStart = 0, markEnd = 0;
        const bool inMark =
            !story.IsNull() && IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, mark) == 1 &&
            markStart < end && markEnd > start && markEnd >= end && !(markStart == start && markEnd == end);
        IxUIDRefList tables;
        if (inMark) {
            _DTabLineArr lines;
            if ((rc = TabTxt::SplitTabLines(story, markStart, markEnd, lines)) == 0)
                text = lines.Dump();
        } else if (IxTableUtils::GetSelectedTables(tables) && tables.GetCount() == 1 && tables.GetAt(0)) {
            TabObjDocData table;
            if ((rc = TabTxt::ReadTextTable(*tables.GetAt(0), table, nullptr)) == 0)
                text = table.Dump();
        }
    }
    text.ReplaceLineBreaks(u"\r\n");
    SetOutput(text);
    return rc;
}

int32_t PalDebug::ExportTableXml() {
    using namespace pal_debug_tables;
    IxUIDRef table;
    if (!FirstSelectedTable(table))
        return 0;
    IxTabObj value;
    auto *impl = dynamic_cast<IxTabObjInImpl *>(value.GetImpl());
    if (!impl)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxTableUtils::ReadTable(table, *impl, ReadMode(m_item)))
        return rc;
    return WriteInterchangeFile([&value](const ZTWPath &path, int32_t attributes) {
        return TableToXMLFile(value, path, attributes, attributes);
    });
}

int32_t PalDebug::ImportTable() {
    using namespace pal_debug_tables;
    IxUIDRef front;
    int32_t confirmed = 0;
    if (const int32_t rc = AskFileForFrontDocument(front, confirmed); rc != 0 || !confirmed)
        return rc;
    IxTabObj value;
    if (!value.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = TableFromXMLFile(ZTWPath(m_fileName, ZTWPath::PLATFORM_PATH_TYPE), value, 1, 1))
        return rc;
    IxUIDRef story;
    int32_t start = 0, end = 0;
    if (OneTextFrame(story, start, end))
        return pal_debug::InSequence(u"PalDebug::ImportTable()", [&] {
            IxStory holder;
            if (const int32_t rc = holder.AppendTable(value))
                return rc;
            return IxStoryUtils::PutStoryRange(holder, story, start);
        });
    // Without a text frame to take it the table comes as a new frame of its own.
    IxLayObj layObj;
    if (!layObj.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = layObj.AddTableFrame(value))
        return rc;
    IxUIDRefList created;
    if (const int32_t rc = IxLayObjUtils::PutLayObj(front, layObj, 0, 0, ZTRealPoint(), nullptr, created))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(created);
}

int32_t PalDebug::DeleteSelectedTable() {
    using namespace pal_debug_tables;
    IxUIDRef table;
    return FirstSelectedTable(table) ? IxTableUtils::ProcessTable(table) : 0;
}
