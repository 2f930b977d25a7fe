/*
 * Maps a template row to its node kind and tests the row against a context; a row without a kind
 * is never shown.
 */
#include "modules/templates/CompTemplateKinds.h"

#include "app/contracts/CompTemplateContext.h"
#include "datamodel/kypData.h"

using namespace comptemplatekinds;

int32_t GetCompTemplateNodeKind(const kypData &row) {
    switch (row.kyptyps) {
    case 1:
        // Type 1 is the only type split in two, by whether kyplf1i is set.
        return row.kyplf1i != 0 ? kTextWithBox : kCopyText;
    case 2:
        return kLayoutObject;
    case 3:
        return kAsset;
    case 4:
        return kCopyTextBox;
    case 5:
        return kLogo;
    case 7:
        return kTable;
    default:
        return 0;
    }
}

bool IsCompTemplateShown(const kypData &row, const CompTemplateContext &context, bool withTypeFilter) {
    if (context.editMode == 0 && row.kypbfls != 0)
        return false;
    if (row.kypkvtkeyi != 0 && row.kypkvtkeyi != context.kvtKey.kvtkeyi)
        return false;
    const int32_t kind = GetCompTemplateNodeKind(row);
    if (kind == 0)
        return false;
    if (!withTypeFilter || context.typeFilter == 0)
        return true;
    // No row has kind 9003, so this filter needs its own test before the plain comparison.
    if (context.typeFilter == kAnyCopyText)
        return kind == kCopyText || kind == kTextWithBox;
    return kind == context.typeFilter;
}
