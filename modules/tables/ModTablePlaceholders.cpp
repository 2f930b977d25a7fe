// The table module's tables that come without the palette: table placeholders replaced by their
// tables, the text tables of a placed component rebuilt for its element, whether a table may
// go at a text range, and the display text of a table placeholder.
#include "app/contracts/ConfigData.h"
#include "app/core/ModConfigPtr.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/atyData.h"
#include "datamodel/etyData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/tbfData.h"
#include "datamodel/tbmData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/PlhMark.h"
#include "host/values/records/TableMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/proxies/TableFormatMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/tables/ModTable.h"
#include "modules/tables/TableParams.h"
#include "tables/data/TableErrors.h"
#include "tables/matrix/TableMatrix3.h"

namespace {

// "A table may not contain a table placeholder."
constexpr int32_t kPlaceholderInCell = 0xD0004;
constexpr int32_t kPrefixText = 0x6016E;
constexpr int16_t kObjectFormatKind = 1;

bool IsTablePlaceholder(const PlhMark &mark) {
    return mark.plhtype == 'T' || mark.plhtype == 't';
}

// Only what stays wrong on every later try takes the placeholder out of the text.
bool RemovesPlaceholder(int32_t rc) {
    return rc == kPlaceholderInCell || rc == TableErr::VALUE_NOTFOUND;
}

int32_t StoryLength(const IxUIDRef &story) {
    return IxTextUtils::GetStoryLength(IxUIDRef(), story);
}

template <typename Handle> void ForEachStory(const IxUIDRefList &items, const Handle &handle) {
    IxUIDRefList stories;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        IxUIDRef story;
        int32_t start = 0, end = 0, length = 0;
        if (IxTextUtils::GetStoryOfFrame(item, story, start, end, length) != 0 || story.IsNull() ||
            stories.Find(story) >= 0)
            continue;
        if (stories.Add(story) != 0)
            return;
        if (const int32_t rc = handle(item, story); rc != 0)
            IxErrorAlert(rc);
    }
}

} // namespace

void ModTable::PutPlaceholderTablesInItems(const IxUIDRef &document, const IxUIDRefList &items) {
    if (!MayChangeDocument(document))
        return;
    ForEachStory(items, [&](const IxUIDRef &frame, const IxUIDRef &story) {
        return PutPlaceholderTables(document, frame, story);
    });
}

void ModTable::PutComponentTablesInItems(const IxUIDRef &document, const IxUIDRefList &items) {
    if (!MayChangeDocument(document))
        return;
    ForEachStory(items, [&](const IxUIDRef &frame, const IxUIDRef &story) {
        return PutComponentTables(document, frame, story, 0, -1);
    });
}

int32_t ModTable::PutPlaceholderTables(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story) {
    vgbKeyObj docTemplate;
    if (GetTemplateKey(document, docTemplate) != 0 || docTemplate.vgbkeyi == 0)
        return 0;
    DataModelFactory *factory = GetFactory();
    const bool database = factory && GetDocDbContext(factory, document) != nullptr;
    TableFormatMgr formats(factory);
    int32_t position = 0;
    PlhMark mark;
    int32_t start = 0, end = 0;
    while (IxMarkTextUtils::GetNextMark(story, position, start, end, mark) == 1) {
        if (!IsTablePlaceholder(mark)) {
            position = end > position ? end : position + 1;
            continue;
        }
        const int32_t lengthBefore = StoryLength(story);
        int32_t rc = 0;
        tbfKeyObj mapped;
        if (IxTableUtils::GetCellText(story, start, nullptr, nullptr, nullptr) == 1)
            rc = kPlaceholderInCell;
        else
            rc = MapFormatToTemplate(document, tbfKeyObj(mark.tbfkeyi, 0), mapped);
        if (rc == 0 && database) {
            TableParams params;
            params.formatKey = mapped.tbfkeyi;
            tbmKeyObj matrix;
            int16_t kind = 0;
            rc = formats.IsAttached() ? formats.GetFormatMatrix(docTemplate, mapped, matrix) : VESKNGERR_TBF_NOTFOUND;
            if (rc == 0)
                rc = formats.GetFormatType(docTemplate, mapped, kind);
            params.matrixKey = matrix.tbmkeyi;
            params.isObject = kind == kObjectFormatKind ? 1 : 0;
            proKeyObj element;
            komKeyObj component;
            if (rc == 0 && FindElementAt(document, frame, story, start, element, component) == 0)
                rc = TableErr::NODATA;
            if (rc == 0 && mark.plhtype == 't') {
                params.selField = mark.tblsel;
                params.selText = mark.tblpar;
                rc = ResolveSelectionValue(document, element, params.selField, params.selText, params.selValue);
            }
            TableMatrix3 built;
            if (rc == 0)
                rc = BuildTableForParams(document, frame, story, start, end, element, params, 0, 0, nullptr, nullptr,
                                         nullptr, IxUIDRef(), built);
            if (rc == 0)
                rc = params.isObject
                         ? PutObjectTable(document, frame, story, IxUIDRef(), start, end, element, params, nullptr)
                         : PutTextTable(document, frame, story, start, end, element, params, 0, nullptr);
        } else if (rc == 0 && mapped.tbfkeyi != mark.tbfkeyi) {
            // A template document keeps the placeholder; only its format follows the template.
            mark.tbfkeyi = mapped.tbfkeyi;
            rc = IxMarkTextUtils::CreateMark(story, start, end - start, mark);
        }
        end += StoryLength(story) - lengthBefore;
        if (rc != 0) {
            IxErrorAlert(rc);
            if (RemovesPlaceholder(rc)) {
                PlhMark empty;
                int32_t deleted = 0;
                if (IxMarkTextUtils::CreateMark(story, start, end - start, empty) == 0 &&
                    IxTextUtils::DeleteText(story, start, end - start, &deleted) == 0)
                    end = start;
            }
        }
        ResetWorkingState();
        position = end > start ? end : start + 1;
    }
    return 0;
}

int32_t ModTable::PutComponentTables(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story,
                                     int32_t start, int32_t end) {
    DataModelFactory *factory = GetFactory();
    if (!MayChangeDocument(document) || !factory || !GetDocDbContext(factory, document))
        return 0;
    int32_t position = start;
    TableMark mark;
    int32_t markStart = 0, markEnd = 0;
    while (IxMarkTextUtils::GetNextMark(story, position, markStart, markEnd, mark) == 1 &&
           (end < 0 || markStart < end)) {
        TableParams params;
        proKeyObj element;
        komKeyObj component;
        int32_t rc = 0;
        if (GetTableMarkAt(document, story, markStart, params) == 1 &&
            FindElementAt(document, frame, story, markStart, element, component) == 1 && params.matrixKey > 0 &&
            params.formatKey > 0) {
            TableMatrix3 built;
            rc = BuildTableForParams(document, frame, story, markStart, markEnd, element, params, 0, 1, nullptr,
                                     nullptr, nullptr, IxUIDRef(), built);
            if (rc == 0)
                rc = PutTextTable(document, frame, story, markStart, markEnd, element, params, 1, nullptr);
            ResetWorkingState();
            TableMark now;
            int32_t nowStart = 0, nowEnd = 0;
            if (rc == 0 && IxMarkTextUtils::GetMarkAt(story, markStart, nowStart, nowEnd, now) == 1)
                markEnd = nowEnd;
        }
        if (rc >= TableErr::NOPARAMS && rc <= TableErr::VALUE_NOTFOUND)
            rc = 0;
        if (rc != 0)
            return rc;
        position = markEnd > markStart ? markEnd : markStart + 1;
    }
    return 0;
}

int32_t ModTable::CanPlaceTableAt(const IxUIDRef &document, const IxUIDRef &frame, const IxUIDRef &story, int32_t start,
                                  int32_t end, proKeyObj *element) {
    proKeyObj found;
    komKeyObj component;
    DataModelFactory *factory = GetFactory();
    if (!factory || GetComponentOfSelection(factory, document, frame, found, component, story, start, end) == 0)
        return 0;
    if (IxTableUtils::GetCellText(story, start, nullptr, nullptr, nullptr) == 1 || !MayChangeDocument(document))
        return 0;
    TableMark mark;
    int32_t markStart = 0, markEnd = 0;
    if (IxMarkTextUtils::GetNextMark(story, start, markStart, markEnd, mark) == 1 && markStart < end &&
        markEnd != end) {
        TableMark atEnd;
        int32_t s = 0, e = 0;
        if (markEnd > end || IxMarkTextUtils::GetMarkAt(story, end, s, e, atEnd) == 1)
            return 0;
    }
    if (start == end && start >= StoryLength(story) - 1)
        return 0;
    // A table does not go inside a table that is already there.
    if (IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, mark) == 1 && markStart < start)
        return 0;
    // Nor into the text unit (the word) a table already stands in or touches.
    int32_t unitStart = 0, unitLength = 0;
    if (IxTextUtils::GetRangeAt(story, start, unitStart, unitLength) == 0 && unitLength > 0) {
        TableMark inUnit;
        int32_t s = 0, e = 0;
        if ((IxMarkTextUtils::GetMarkAt(story, unitStart, s, e, inUnit) == 1 && e > unitStart) ||
            (IxMarkTextUtils::GetNextMark(story, unitStart, s, e, inUnit) == 1 && s < unitStart + unitLength))
            return 0;
    }
    for (const int32_t edge : {start, end}) {
        PlhMark placeholder;
        int32_t s = 0, e = 0;
        if (IxMarkTextUtils::GetMarkAt(story, edge, s, e, placeholder) == 1 && s < edge && edge < e)
            return 0;
    }
    if (element)
        *element = found;
    return 1;
}

int32_t ModTable::GetPlaceholderText(const IxUIDRef &document, const PlhMark &mark, ZTWString &text, int32_t &flag) {
    text.Empty();
    if (m_placeholderPrefix.GetLength() == 0) {
        m_placeholderPrefix = GetTextById(kPrefixText);
        if (m_placeholderPrefix.GetLength() == 0)
            m_placeholderPrefix = ZTWString(u"Table: ");
    }
    tbfKeyObj mapped;
    const int32_t mappedRc = MapFormatToTemplate(document, tbfKeyObj(mark.tbfkeyi, 0), mapped);
    // A format the template or the database does not know has no name to show.
    if (mappedRc != 0 && mappedRc != VESKNGERR_TBF_NOTFOUND && mappedRc != VESKNGERR_TBF_NOT_IN_DB)
        return mappedRc;
    ZTWString name;
    if (mappedRc == 0)
        GetFormatName(name, document, mapped);
    if (name.GetLength() == 0)
        return VESKNGERR_PZH_EMPTY;
    text = m_placeholderPrefix;
    text.Append(name);
    if (mark.plhtype == 't') {
        LBArray2 fields;
        ListGroupFields(document, atyKeyObj(0), etyKeyObj(0), fields);
        ZTWString field(u"Sel.");
        const int32_t listed = fields.FindKey(mark.tblsel);
        if (listed >= 0 && fields.GetTextAt(listed))
            field = *fields.GetTextAt(listed);
        text.Append(u"(");
        text.Append(field);
        text.Append(u":");
        text.Append(mark.tblpar);
        text.Append(u")");
    }
    DataModelFactory *factory = GetFactory();
    if (factory && GetDocDbContext(factory, document)) {
        ModConfigPtr settings;
        const ConfigData *config = settings ? settings->GetConfigData() : nullptr;
        // Tables come from their placeholders unless the user switched that off.
        flag = config && !config->NoTablePlaceholderExpansion ? 1 : 0;
    } else {
        flag = mapped.tbfkeyi != mark.tbfkeyi ? 1 : 0;
    }
    return 0;
}
