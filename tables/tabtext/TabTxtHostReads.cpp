/*
 * Connects table reading and range normalising to the document's host. Each function builds the
 * host-backed source, value or editor for the length of the call and passes it to the overload
 * that does the work. Normalising is the one that edits the story, so it also makes sure that a
 * command sequence is open around its edits.
 */
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "ix/core/IxCmdSeqUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxTableUtils.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/TabObjDocData.h"
#include "tables/tabtext/TabTableHostEditor.h"
#include "tables/tabtext/TabTxtHostSource.h"

int32_t TabTxt::ReadTabTextTable(const IxUIDRef &document, const IxUIDRef &story, int32_t start, int32_t end,
                                 int32_t textOnly, _TDTxtRowArr3 &rows, IVeskIxTabTxtLEndDetect *endDetect,
                                 int32_t crlfEnds, IVeskIxTabPlhHandler *plhHandler) {
    TabTxtHostSource source;
    return ReadTabTextTable(source, document, story, start, end, textOnly, rows, endDetect, crlfEnds, plhHandler);
}

int32_t TabTxt::ReadTextTable(const IxUIDRef &table, TabObjDocData &templ, IVeskIxTabPlhHandler *plhHandler) {
    IxTabObjInImpl value;
    if (int32_t rc = IxTableUtils::ReadTable(table, value, 0)) {
        // Clearing on failure keeps a template filled by an earlier read from passing for this
        // table.
        templ.Clear();
        return rc;
    }
    return ReadTextTable(value, templ, plhHandler);
}

int32_t TabTxt::NormalizeTableRange(const IxUIDRef &story, int32_t &start, int32_t &end) {
    TabTableHostEditor editor;
    // A sequence that is already open belongs to the caller: the edits join it, and it is not
    // finished here, even on failure.
    if (IxCmdSeqUtils::IsSequenceOpen())
        return NormalizeTableRange(editor, story, start, end);
    if (int32_t rc = IxCmdSeqUtils::BeginSequence(ZTWString(u"Table range")))
        return rc;
    const int32_t rc = NormalizeTableRange(editor, story, start, end);
    ZTDiscard(IxCmdSeqUtils::FinishSequence(rc == 0 ? 1 : 0),
              "the sequence ends either way; the range's own result is what the caller gets");
    return rc;
}
