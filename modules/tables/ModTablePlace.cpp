// The table module's placing: the build's table text turned into a story or a table object and
// put into the document by one undoable command.
#include "base/core/object/ZTErrors.h"
#include "app/core/UnattendedWork.h"
#include "host/values/records/TableMark.h"
#include "host/values/records/TableSlug.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxTabObj.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "modules/tables/CmdPutObjTableIntoDoc.h"
#include "modules/tables/CmdPutTxtTableIntoDoc.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableParams.h"
#include "tables/creator/TableObjCreator.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/matrix/TableMatrix3.h"

#include <new>

namespace {

// A placed table always keeps -1 as its value id, so that an update looks the value up again
// from the text.
template <typename Record> void FillRecord(Record &record, const TableParams &params) {
    record.selfld = params.selField;
    record.selkey = -1;
    record.tbmkeyi = params.matrixKey;
    record.tbfkeyi = params.matrixKey == -1 ? -1 : params.formatKey;
    record.wrapjoin = params.formatLayout;
    record.selext = params.formatVariant;
    record.seltext = params.selText;
}

int32_t RefreshItem(const IxUIDRef &pageItem) {
    if (pageItem.IsNull())
        return 0;
    IxUIDRefList items(pageItem);
    return IxDocUtils::RefreshDocumentOfItems(items);
}

} // namespace

int32_t ModTable::GetTextTableEnvelope(const IxUIDRef &document, const TableParams &params, ZTWString &begin,
                                       ZTWString &end, const TableMatrix3 *matrix) {
    (void)document;
    begin.Empty();
    end.Empty();
    TableMark mark(params.selField, params.matrixKey, params.formatKey, params.formatLayout, params.formatVariant,
                   &params.selText, params.matrixKey == -1 && matrix ? const_cast<TableMatrix3 *>(matrix) : nullptr);
    FillRecord(mark, params);
    if (params.matrixKey == -1 && !mark.matrix)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = mark.Write(); rc != 0)
        return rc;
    const ZTWString beginMark = AicBeginMarkText(mark);
    const ZTWString endMark = AicEndMarkText(mark);
    if (beginMark.GetLength() == 0 || endMark.GetLength() == 0)
        return ZTErr::ALLOCERR;
    begin = AicStoryBegin();
    begin.Append(beginMark);
    end = endMark;
    end.Append(AicStoryEnd());
    return 0;
}

int32_t ModTable::PutTextTable(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story, int32_t start,
                               int32_t end, const proKeyObj &element, const TableParams &params, int32_t update,
                               const TableMatrix3 *matrix, const ZTWString &tabStops) {
    if (!m_textCreator || !m_documentRows)
        return ZTErr::ALLOCERR;
    TableParams stored = params;
    GetSelectionText(stored.selText, document, element, params);
    stored.formatVariant = GetFormatVariant(document, params);
    ZTWString text;
    ZTWString endText;
    if (const int32_t rc = GetTextTableEnvelope(document, stored, text, endText, matrix); rc != 0)
        return rc;
    // The tab-stop paragraph text opens the table's first line; the creator ends it after the line.
    text.Append(tabStops);
    ZTWString body;
    if (const int32_t rc = update ? m_textCreator->WriteUpdate(body, *m_documentRows) : m_textCreator->WriteText(body);
        rc != 0)
        return rc;
    text.Append(body);
    text.Append(endText);
    IxStory content(1);
    if (const int32_t rc = StoryFromXMLText(text, content, 1, 1, 0); rc != 0)
        return rc;
    auto *command = new (std::nothrow) CmdPutTxtTableIntoDoc(GetApp(), this);
    if (!command)
        return ZTErr::ALLOCERR;
    const int32_t adjust = !update && params.matrixKey != -1 && params.formatKey > 0 ? 1 : 0;
    command->SetTarget(document, pageItem, story, start, end, content, adjust, params);
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, command, 1); rc != 0)
        return rc;
    return RefreshItem(pageItem);
}

int32_t ModTable::PutObjectTable(const IxUIDRef &document, const IxUIDRef &pageItem, const IxUIDRef &story,
                                 const IxUIDRef &tableItem, int32_t start, int32_t end, const proKeyObj &element,
                                 const TableParams &params, const TableMatrix3 *matrix) {
    if (!m_objectCreator)
        return ZTErr::ALLOCERR;
    // While unattended work runs nobody reads the layout warnings of the placement.
    const QuietWhileUnattended quiet(GetLayObjErrHandler(document));
    TableParams stored = params;
    GetSelectionText(stored.selText, document, element, params);
    stored.formatVariant = GetFormatVariant(document, params);
    TableSlug slug(stored.selField, -1, stored.matrixKey, stored.formatKey, stored.formatLayout, stored.formatVariant,
                   stored.selText, stored.matrixKey == -1 && matrix ? const_cast<TableMatrix3 *>(matrix) : nullptr);
    FillRecord(slug, stored);
    int32_t rc = stored.matrixKey == -1 && !slug.matrix ? ZTErr::ALLOCERR : slug.Write();
    ZTWString tableText;
    if (rc == 0)
        rc = m_objectCreator->GetTableText(tableText);
    IxTabObj table(1);
    if (rc == 0) {
        ZTWString text = AicTableDocBegin();
        text.Append(tableText);
        text.Append(AicTableDocEnd());
        rc = TableFromXMLText(text, table, 1, 1);
    }
    if (rc == 0)
        rc = table.SetSlug(slug);
    if (rc == 0) {
        auto *command = new (std::nothrow) CmdPutObjTableIntoDoc(GetApp());
        rc = command ? 0 : ZTErr::ALLOCERR;
        if (command) {
            command->SetTarget(pageItem, story, tableItem, start, end, table);
            rc = IxCmdUtils::ProcessCommand(document, command, 1);
        }
    }
    if (rc == 0 && !story.IsNull())
        rc = RefreshItem(pageItem);
    ResetWorkingState();
    return rc;
}
