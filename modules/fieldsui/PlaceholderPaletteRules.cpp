#include "modules/fieldsui/PlaceholderPaletteRules.h"

#include "host/values/records/PlhMark.h"
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "managers/objects/plhData.h"

#include <cstring>

namespace placeholder_palette {

namespace {

bool OneOf(char c, const char *letters) {
    return c != 0 && std::strchr(letters, c) != nullptr;
}

char KindOf(uint64_t identity) {
    return static_cast<char>(SplitPlhFieldId(identity, nullptr) >> 8);
}

char FieldOf(uint64_t identity) {
    return static_cast<char>(SplitPlhFieldId(identity, nullptr) & 0xFF);
}

} // namespace

MarkContact ContactWithMark(int32_t start, int32_t end, int32_t markStart, int32_t markEnd) {
    MarkContact contact;
    const bool startInside = start > markStart && start < markEnd;
    const bool endInside = end > markStart && end < markEnd;
    contact.touch = (start >= markStart && start < markEnd) || endInside;
    contact.cut = startInside || endInside;
    return contact;
}

bool IsEnabled(int32_t widgetId, const EnablingInputs &in) {
    const bool D = in.database, T = in.templateDoc, R = in.mayModify, S = in.textSelection;
    switch (widgetId) {
    case kPutButton:
        return R && S && !in.contact.cut && in.insertable;
    case kShowButton:
        return S && in.contact.touch;
    case kPlainTextButton:
        return D && R && S;
    case kReadTablePartButton:
        return D && in.canReadTablePart;
    case kInsertTablePartButton:
        return D && R && in.canInsertTablePart;
    case kFeaturePointsButton:
        return D && R && in.featurePointFrame;
    case kUpdateButton:
        return D && S && in.contact.touch;
    case kInsertAllButton:
        return T && in.insertAllAllowed;
    case kReadPlaceholdersButton:
        return T;
    case kCoreTextButton:
        return T && in.coreTextState && !in.selectionCutsPlaceholder;
    case kTableWithSelectionButton:
        return T && S && in.selectedCount >= 1 && !in.contact.touch;
    case kVariantPopup:
        return in.variantList && !D;
    case kElementTypePopup:
        return in.elementTypeList;
    case kArticleTypePopup:
        return in.articleTypeList;
    case kAssetTypePopup:
        return in.assetTypeList;
    case kPriceAssignmentPopup:
        return in.priceAssignmentShown && S && in.dunka && D && in.priceAssignmentList;
    default:
        return true;
    }
}

bool IsInsertable(const uint64_t *identities, int32_t count, const InsertContext &context) {
    if (count <= 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        const char kind = KindOf(identities[i]);
        if (context.database) {
            if ((kind == '3' || kind == 'B') && !(context.selectionElementIsCurrent && context.oneCurrentArticle))
                return false;
            if (kind == '4' && !(context.selectionElementIsCurrent && context.oneCurrentPrice))
                return false;
        } else if (kind == '6' && FieldOf(identities[i]) == 'A') {
            return false;
        }
    }
    return true;
}

void LayoutPalette(int32_t width, int32_t height, int32_t barBottom, bool priceAssignmentShown, PaletteLayout &layout) {
    int32_t y = barBottom;
    // The pairs in the order variant, element type, article type, asset type, price assignment.
    const int32_t pairs = priceAssignmentShown ? 5 : 4;
    for (int32_t i = 0; i < pairs; ++i) {
        layout.labels[i].y = y;
        Frame &popup = layout.popups[i];
        popup.y = y;
        popup.width = width - popup.x - 5;
        y += popup.height + 5;
    }
    y += 5;
    layout.tree.y = y;
    layout.tree.width = width - layout.tree.x;
    layout.tree.height = height - y;
}

PutKeys KeysForEntry(char kind, char field, const PutContext &context) {
    PutKeys keys;
    if (OneOf(kind, "0:")) {
        keys.key = context.groupMemberIndex;
    } else if (OneOf(kind, "12;<Aag")) {
        if (context.database) {
            if (context.contextArticle == 0) {
                keys.skip = true;
                return keys;
            }
            keys.key = context.contextArticle;
            keys.secondValue = context.contextPriceNumber;
        }
    } else if (OneOf(kind, "34=>Bbh")) {
        keys.key = context.currentArticle;
        keys.secondValue = context.currentPriceNumber;
    } else if (kind == '6') {
        if (field != 'A' || !context.database)
            keys.skip = true;
        else
            keys.asksPage = true;
    } else if (kind == '8') {
        keys.secondValue = context.priceAssignment;
    }
    return keys;
}

bool ShowsSameValue(const PlhMark &selected, const PlhMark &candidate, bool sameElement, bool samePage) {
    if (selected.plhtype != candidate.plhtype || selected.plhfield != candidate.plhfield)
        return false;
    const char kind = selected.plhtype;
    if (OneOf(kind, "ABab") && selected.ftykeyi != candidate.ftykeyi)
        return false;
    if (OneOf(kind, "+,-"))
        return selected.progrp == candidate.progrp;
    // The element keys the marks were put for decide when both know theirs.
    if (OneOf(kind, "0:") && selected.prokeyi != 0 && candidate.prokeyi != 0)
        return selected.prokeyi == candidate.prokeyi;
    if (OneOf(kind, "0:128;<ALa"))
        return sameElement;
    if (OneOf(kind, "3=Bbl"))
        return selected.artkeyi == candidate.artkeyi;
    if (OneOf(kind, "4>"))
        return selected.artkeyi == candidate.artkeyi && selected.prsnums == candidate.prsnums;
    if (kind == '6')
        return selected.dokkeyi == candidate.dokkeyi && selected.pagsnrs == candidate.pagsnrs;
    if (OneOf(kind, "7@CDFcdef"))
        return true;
    if (kind == '9')
        return selected.artkeyi == candidate.artkeyi && selected.prsgrp == candidate.prsgrp;
    if (kind == 'E')
        return samePage;
    if (kind == 'T')
        return selected.tbfkeyi == candidate.tbfkeyi;
    if (kind == 't')
        return selected.tblsel == candidate.tblsel && selected.tblpar == candidate.tblpar;
    return false;
}

uint64_t IdentityOfMark(const PlhMark &mark) {
    if (mark.tbfkeyi != 0)
        return uint64_t(40000 + int64_t(mark.tbfkeyi));
    const int32_t extra = mark.plhtype == 'I' || mark.plhtype == 'i' ? mark.iextkey : mark.GetFieldTypeKey();
    return MakePlhFieldId(mark.plhtype, mark.plhfield, extra);
}

DragData DragDataForEntry(uint64_t treeIdentity, bool tableFormat, bool dunka, const PutContext &context) {
    DragData data;
    if (tableFormat) {
        data.identity = MakePlhFieldId('T', 'T', 0);
        data.key = static_cast<int32_t>(int64_t(treeIdentity) - 40000);
        return data;
    }
    data.identity = treeIdentity;
    const char kind = KindOf(treeIdentity);
    if (kind == '8' && dunka) {
        data.secondValue = context.priceAssignment;
    } else if (kind == '3' || kind == '4' || kind == 'B') {
        data.key = context.currentArticle;
        data.secondValue = context.currentPriceNumber;
    }
    return data;
}

bool MayStartDrag(int32_t selectedCount, bool putEnabled, uint64_t identity) {
    return selectedCount == 1 && putEnabled && identity != 0x42FF && identity != 0x41FF;
}

bool WantsNoneEntry(int32_t count, bool dunka) {
    return count == 0 || (!dunka && count > 1);
}

int32_t EntryToSelect(const LBArray2 &list, int32_t storedKey) {
    if (list.GetCount() == 0)
        return -1;
    const int32_t found = list.FindKey(storedKey);
    return found < 0 ? 0 : found;
}

int32_t AddArticleTypes(const ArticleTypeChildren &children, int32_t parent, int32_t level, LBArray2 &out) {
    // A type listed as its own descendant would recurse for ever.
    constexpr int32_t kMaxDepth = 32;
    if (level >= kMaxDepth)
        return 0;
    LBArray2 own;
    if (const int32_t rc = children(parent, own))
        return rc;
    for (int32_t i = 0; i < own.GetCount(); ++i) {
        const int32_t key = own.GetKeyAt(i);
        if (key == 0 || key == parent || out.FindKey(key) >= 0)
            continue;
        ZTWString name;
        for (int32_t j = 0; j < level; ++j)
            name += u"  ";
        if (const ZTWString *text = own.GetTextAt(i))
            name += *text;
        if (const int32_t rc = out.Add(name, key))
            return rc;
        if (const int32_t rc = AddArticleTypes(children, key, level + 1, out))
            return rc;
    }
    return 0;
}

DocumentChange NoteFrontDocument(PaletteDocument &stored, int32_t kind, int32_t key, int32_t catalogType,
                                 int32_t variantType) {
    DocumentChange change;
    if (kind == 0) {
        if (stored.file != 0 || stored.templ != 0) {
            stored = PaletteDocument();
            change.document = change.catalogType = true;
        }
        return change;
    }
    int32_t &own = kind == 1 ? stored.file : stored.templ;
    int32_t &other = kind == 1 ? stored.templ : stored.file;
    if (own == key && other == 0)
        return change;
    own = key;
    other = 0;
    stored.variantType = variantType;
    change.document = true;
    change.catalogType = stored.catalogType != catalogType;
    stored.catalogType = catalogType;
    return change;
}

} // namespace placeholder_palette
