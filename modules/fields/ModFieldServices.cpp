// The field module's smaller services: number lists of group position numbers, users and roles
// of a Document, the export file name, the database time and the frames awaiting an update.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/kavData.h"
#include "managers/objects/CatalogDocument.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/kvtData.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DataBaseMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxMsgEventManager.h"
#include "modules/fields/ModField.h"
#include "modules/fields/ModFieldMsgEventReceiver.h"
#include "modules/fields/PlaceholderSubstitute.h"

#include <new>

ZTWString ModField::FormatNumberList(const DocTemplate *docTemplate,
                                     const std::vector<std::pair<ZTWString, int32_t>> &numbers) {
    // The separators are those of the template's own variant type; no document takes part here.
    const kvtKeyObj own = docTemplate ? docTemplate->GetKvtKey() : kvtKeyObj();
    if (!docTemplate)
        return JoinNumberList(ZTWString(u","), ZTWString(u"-"), ZTWString(u","), 0, numbers);
    return JoinNumberList(docTemplate->GetDefinitionGra(own), docTemplate->GetDefinitionGrr(own),
                          docTemplate->GetDefinitionGrz(own), docTemplate->GetDefinitionGrv(own), numbers);
}

// The first of each pair is printed, the second is only compared to find runs. With "," and "-"
// and joinAll 0, the numbers 1, 2, 3, 5, 6 become "1-3,5,6". The input is neither sorted nor freed
// of duplicates, so its order decides which runs are found. An empty list gives an empty text.
ZTWString ModField::JoinNumberList(const ZTWString &list, const ZTWString &range, const ZTWString &pair,
                                   int32_t joinAll, const std::vector<std::pair<ZTWString, int32_t>> &numbers) {
    ZTWString out;
    // Exactly two numbers use the pair separator whether or not they follow each other, and this
    // rule comes before joinAll.
    if (numbers.size() == 2) {
        out = numbers[0].first;
        out.Append(pair);
        out.Append(numbers[1].first);
        return out;
    }
    if (joinAll != 0) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0)
                out.Append(list);
            out.Append(numbers[i].first);
        }
        return out;
    }
    size_t start = 0;
    while (start < numbers.size()) {
        size_t end = start + 1;
        // end stops one past the run. A repeated number breaks it, since 3 after 3 is not 3 + 1.
        while (end < numbers.size() && numbers[end].second == numbers[end - 1].second + 1)
            ++end;
        if (start > 0)
            out.Append(list);
        // A range needs at least three numbers; a run of two is written out with the list
        // separator.
        if (end - start > 2) {
            out.Append(numbers[start].first);
            out.Append(range);
            out.Append(numbers[end - 1].first);
        } else {
            for (size_t i = start; i < end; ++i) {
                if (i > start)
                    out.Append(list);
                out.Append(numbers[i].first);
            }
        }
        // end is at least start + 1, so the outer loop moves on in every round.
        start = end;
    }
    return out;
}

// Writes a block of lines for each assignment: the first two parts share a line, further parts
// follow on lines of their own. With "," as separator the entry "A;B;C" becomes "A", tab, "B,",
// return, tab, "C", return. The text is cleared first, so it is empty without a document or after
// a failed read.
int32_t ModField::GetUsersAndRoles(Document *document, const DocTemplate *docTemplate, ZTWString &text) {
    text.Empty();
    if (!document)
        return 0;
    const ZTWString separator = docTemplate ? docTemplate->GetDefinitionGra(document->GetKvtKey()) : ZTWString(u",");
    ZTWStrArr entries;
    if (const int32_t rc = document->GetRoleAssignments(entries))
        return rc;
    for (int32_t i = 0; i < entries.GetCount(); ++i) {
        const ZTWString &entry = entries[i];
        int32_t part = 0;
        int32_t from = 0;
        for (;;) {
            const int32_t at = entry.Find(u";", from);
            const ZTWString piece = at < 0 ? entry.Mid(from) : entry.Mid(from, at - from);
            // From the third part on, the line before is closed with the separator and a return.
            // The tab below then indents the new line to the column of the second part.
            if (part >= 2) {
                text.Append(separator);
                text.AppendChar(u'\r');
            }
            if (part >= 1)
                text.AppendChar(u'\t');
            text.Append(piece);
            ++part;
            // The test stands after the append, so the part behind the last semicolon is written
            // too, and an entry without a semicolon yields one part.
            if (at < 0)
                break;
            from = at + 1;
        }
        text.AppendChar(u'\r');
    }
    return 0;
}

// Filters the given names by their keys and joins the hits with ", ". An empty text means that no
// catalogue document was there or a step failed, while "-" means that the search worked and found
// nothing.
ZTWString ModField::GetEquivalentVariants(Document *document, int32_t order, const LBArray2 &names) {
    const CatalogDocument *own = document ? document->GetCatalogDocument() : nullptr;
    if (!own)
        return ZTWString();
    ZTKeyArr firstOrder;
    // The keys are read for both orders, so a failure here also empties the result of the second
    // order, which does not use the list.
    if (own->GetEquivalentVariantKeys(firstOrder) != 0)
        return ZTWString();
    LBArray2 found;
    for (int32_t i = 0; i < names.GetCount(); ++i) {
        const int32_t key = names.GetKeyAt(i);
        // The second order takes the document through a variant of the first.
        const bool equivalent =
            order == 0 ? firstOrder.Find(key) >= 0 : own->GetParentVariant(kavKeyObj(key)).kavkeyi != 0;
        // The document's own variant is left out even if it appears among the equivalents.
        if (key == document->GetKavKeyValue() || !equivalent)
            continue;
        if (found.Add(*names.GetTextAt(i), key) != 0)
            return ZTWString();
    }
    if (found.GetCount() == 0)
        return ZTWString(u"-");
    ZTDiscard(found.SortByText(1), "unsorted names are still the names");
    ZTWString text;
    for (int32_t i = 0; i < found.GetCount(); ++i) {
        if (i > 0)
            text.Append(u", ");
        text.Append(*found.GetTextAt(i));
    }
    return text;
}

ZTWString ModField::ExpandExportFileName(const IxUIDRef &document, const IxUIDRef &pageItem, int32_t pageNumber) {
    PlaceholderSubstitute substitute(Factory());
    substitute.SetText(m_exportFileNamePattern);
    // The side of the item's page (left 1, right 2); without an item, the page number's parity.
    int32_t side = pageNumber > 0 ? (pageNumber % 2 == 1 ? 2 : 1) : -1;
    IxLayObjInfo info;
    // The item's real page overrules the parity, but only if the lookup succeeds and returns a
    // valid page. Otherwise the side worked out above stays.
    if (pageItem.IsValid() && IxLayObjUtils::GetItemLayObjInfo(pageItem, info) == 0 && info.GetPage().IsValid())
        side = info.IsPagePosZero() ? 1 : 2;
    ZTWString text;
    // A page number that is not positive is passed as null, so the substitution can tell a missing
    // number from a real one.
    const int32_t rc = substitute.Substitute(document, text, pageNumber > 0 ? &pageNumber : nullptr, side,
                                             PlaceholderSubstitute::kAsPathComponent);
    // A failed printing-plant lookup counts as no name.
    return rc == 0 ? text : ZTWString();
}

// The stored time changes only after a successful read. Without a factory the call returns 0 and
// the earlier time stays in place.
int32_t ModField::RefreshDbTime() {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTDatum when;
    if (const int32_t rc = DataBaseMgr(factory).GetServerDateTime(when))
        return rc;
    m_serverDateTime = when;
    return 0;
}

// Keeps the list free of duplicates and of items that are not text frames. Both cases return 0, so
// callers cannot tell from the result whether the frame was added.
int32_t ModField::AddTextFrame(const IxUIDRef &pageItem) {
    if (!IxLayObjUtils::IsTextFrame(pageItem) || m_framesAwaitingUpdate.Find(pageItem) >= 0)
        return 0;
    return m_framesAwaitingUpdate.Add(pageItem);
}
