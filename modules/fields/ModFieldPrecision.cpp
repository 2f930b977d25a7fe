// The column precision of numeric placeholders in generated tables: every cell of a field shows
// as many decimals as the most precise value of that field in the table needs. The decimal
// separator is the one of the request's own template, so documents of different templates keep
// their own counts.
#include "app/contracts/FieldContext.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/kvtData.h"
#include "host/values/records/PlhMark.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/config/FieldParam.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/plhData.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/FieldNumberFormats.h"
#include "modules/fields/ModField.h"
#include "modules/fields/FieldContextTemplate.h"
#include "modules/fields/TableDecimals.h"

namespace mod_field_precision {

constexpr int16_t kFieldTypeDecimal = 3;

// Marks that agree in type, field and field type key share one id and so one count of decimals, in
// whichever column they stand.
int64_t ColumnIdOf(const PlhMark &mark) {
    return static_cast<int64_t>(MakePlhFieldId(mark.plhtype, mark.plhfield, mark.GetFieldTypeKey()));
}

void WriteLog(const ZTWString &line) {
    if (SubErrHand *handler = SubErrHand::GetInstance())
        ZTDiscard(handler->WriteLog(line), "the precision's log lines are diagnostics");
}

} // namespace mod_field_precision

namespace mfp = mod_field_precision;

// Goes through the table once and hands the text of each field to the scan, which was given the
// component and the cache key. The caller reads the counts from the component afterwards with the
// same key. Only an unreadable table is an error; a cell or mark that cannot be resolved is passed
// over, and the others still count.
int32_t ModField::ScanTableDecimals(const IxUIDRef &table, LComponent &component, const FieldContext &context,
                                    int32_t cacheKey, char16_t separator) {
    IxTabObjInImpl grid;
    if (const int32_t rc = IxTableUtils::ReadTable(table, grid, 0))
        return rc;
    PlhContextResolver resolver(Factory(), this, SubErrHand::GetInstance(), IsPlaceholderTracing());
    TableDecimalScan scan(component, cacheKey, separator);
    for (int32_t row = 0; row < grid.GetRowCount(); ++row) {
        for (int32_t column = 0; column < grid.GetColumnCount(); ++column) {
            // GetCellType takes the column first, but GetCellInfo below takes the row first.
            if (grid.GetCellType(column, row) != 1)
                continue;
            IxUIDRef story;
            int32_t first = 0, last = 0, length = 0;
            if (IxTableUtils::GetCellInfo(table, row, column, story, first, last, length) != 0 || story.IsNull())
                continue;
            // The search runs over the whole story, so the cell's bounds are kept by hand: from
            // first up to, but not including, last.
            int32_t position = first;
            PlhMark mark;
            int32_t start = 0, end = 0;
            // With last at 20, a mark found at 24 belongs to later text and ends this cell.
            while (position < last && IxMarkTextUtils::GetNextMark(story, position, start, end, mark) == 1 &&
                   start < last) {
                // Moved on before the tests below, since each of their jumps goes back to the
                // search and would otherwise find the same mark again.
                position = end > start ? end : start + 1;
                FieldParam param;
                FieldContext cell;
                if (ResolveFieldParam(resolver, context.document, context.documentObject, context.docTemplate,
                                      context.pageItem, story, start, mark, param, cell) != 0)
                    continue;
                const int64_t id = mfp::ColumnIdOf(mark);
                // A field already decided needs no further value, which saves fetching its text in
                // the remaining rows.
                if (scan.IsDecided(id))
                    continue;
                // Without an element or article key there is no value to fetch. The mark is still
                // reported to the scan, with hasKeys false, so that the scan can weigh it.
                const bool hasKeys = param.elementKey != 0 || param.articleKey != 0;
                if (hasKeys && GetFTextNoPrep(mark, cell, param) != 0)
                    continue;
                scan.Observe(id, hasKeys, param.fieldType, param.text);
            }
        }
    }
    return 0;
}

// Two independent steps on param.text: inside a table the decimals are cut to the column's count,
// then a decimal field gets the template's number format. Text outside a table goes straight to
// the second step.
int32_t ModField::TrimColumnPrecision(FieldContext &context, const PlhMark &mark, FieldParam &param,
                                      const kvtKeyObj &variantType) {
    DocTemplate *docTemplate = FieldContextTemplate::Of(context);
    // Needs a real place in a document, because the table is found from the story and position.
    // Position 0 is valid.
    if (m_trimDecimals && context.textPosition >= 0 && !context.document.IsNull()) {
        const char16_t separator =
            FieldDecimalSeparatorOf(docTemplate ? docTemplate->GetDefinitionDpg(variantType) : ZTWString());
        IxUIDRef table;
        int64_t tableId = 0;
        DataModelFactory *factory = Factory();
        LComponent *component = nullptr;
        // The component is looked up only once the position proved to be in a table. It holds the
        // counts, so without it the text stays uncut.
        if (IxTableUtils::GetCellText(context.story, context.textPosition, &table, nullptr, nullptr) == 1 &&
            !table.IsNull() && factory)
            component = ClientComponentMgr(factory).FindComponent(context._aKomKeyObj, 0);
        if (component) {
            tableId = table.GetId();
            const int64_t id = mfp::ColumnIdOf(mark);
            // Kept per catalogue variant and field id. The table's id is not part of this lookup
            // and serves the log line only.
            int32_t places = component->GetTableDecimals(param.catalogVariantKey, id);
            const ColumnPrecisionStep step = DecideColumnPrecision(places, param.fieldType, param.text, separator);
            // The scan resolves each mark of the table, so it runs only when the step asks for it;
            // other cells use the count already stored.
            if (step == ColumnPrecisionStep::Calculate || step == ColumnPrecisionStep::Recalculate) {
                mfp::WriteLog(ColumnPrecisionLogLine(step, tableId));
                if (const int32_t rc =
                        ScanTableDecimals(table, *component, context, param.catalogVariantKey, separator))
                    return rc;
                mfp::WriteLog(ZTWString(u"End of precision calculation"));
                // Read again because the scan has just replaced the count the decision was made
                // on.
                places = component->GetTableDecimals(param.catalogVariantKey, id);
            }
            // A negative count means that none is known, and the text keeps its decimals. 0 is a
            // real count and is applied.
            if (places >= 0)
                TruncateDecimals(places, param.text, separator);
        }
    }
    // Comes after the cut, so the format is laid on the shortened value. Other field types, and
    // contexts without a template, keep the text as it is.
    if (param.fieldType == mfp::kFieldTypeDecimal && docTemplate)
        return FormatDecimalNumber(*docTemplate, variantType, param.text);
    return 0;
}
