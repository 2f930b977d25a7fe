#include "modules/corrections/CorrectionCommands.h"

#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/dvaData.h"
#include "datamodel/korData.h"
#include "host/values/records/CorrectionMark.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "managers/objects/Correction.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/CorrectionMgr.h"
#include "modules/corrections/CorrectionScaner.h"
#include "modules/corrections/DocCorrection.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int16_t kDocumentVariantObject = 160;

int32_t DeleteItems(const IxUIDRefList &items) {
    int32_t rc = 0;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        rc = IxDocUtils::DeleteItem(*items.GetAt(i));
    return rc;
}

int32_t RemoveTextMark(const DocCorrection &found) {
    CorrectionMark empty;
    if (const int32_t rc = IxMarkTextUtils::CreateMark(found.story, found.textStart, found.textLength, empty))
        return rc;
    return IxDocUtils::RefreshDocumentOfItems(found.items);
}

} // namespace

int32_t RemoveFoundMarks(const DocCorrection &found) {
    return found.IsTextMark() ? RemoveTextMark(found) : DeleteItems(found.items);
}

CmdDeleteAllCorrFromDoc::CmdDeleteAllCorrFromDoc() : IxCommand(GetTextById(kTextId), kNumber) {}

int32_t CmdDeleteAllCorrFromDoc::Do() {
    dvaKeyObj variant;
    if (!ReadDvaKeyFromDokSlug(GetTarget(), variant) || variant.dvakeyi == 0)
        return 0;
    ZTObjHashTable boxes;
    CorrectionScaner boxScan(&boxes, 0, variant.dvakeyi, kDocumentVariantObject);
    if (const int32_t rc = boxScan.ScanDocument(GetTarget()))
        return rc;
    // Each deletion's result stands for all: only after a clean last one are the text marks taken.
    int32_t rc = 0;
    for (ZTObject *o = boxes.FirstEntry(); o; o = boxes.NextEntry())
        if (const auto *found = dynamic_cast<const DocCorrection *>(o))
            rc = DeleteItems(found->items);
    if (rc != 0)
        return rc;
    ZTObjHashTable texts;
    TextCorrectionScaner textScan(&texts, 0, variant.dvakeyi, kDocumentVariantObject);
    if (const int32_t scanned = textScan.ScanDocument(GetTarget()))
        return scanned;
    std::vector<const DocCorrection *> marks;
    for (ZTObject *o = texts.FirstEntry(); o; o = texts.NextEntry())
        if (const auto *found = dynamic_cast<const DocCorrection *>(o); found && found->IsTextMark())
            marks.push_back(found);
    const DocCorrectionComparator order;
    std::sort(marks.begin(), marks.end(),
              [&](const DocCorrection *a, const DocCorrection *b) { return order.Compare(a, b) < 0; });
    // From the end of each story backwards, so that no removal moves a range still to come.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it)
        if (const int32_t removed = RemoveTextMark(**it))
            return removed;
    return 0;
}

CmdDeleteCorrFromDoc::CmdDeleteCorrFromDoc(DataModelFactory *factory)
    : IxCommand(GetTextById(kTextId), kNumber), m_factory(factory) {}

int32_t CmdDeleteCorrFromDoc::SetKeys(const ZTObjArr &keys) {
    return m_keys.CopyFrom(keys);
}

int32_t CmdDeleteCorrFromDoc::DeleteMarks(int32_t korkey, bool textMark) {
    DocCorrection found{korKeyObj(korkey, 0)};
    if (!FindDocCorrection(GetTarget(), korkey, found, textMark))
        return 0;
    return RemoveFoundMarks(found);
}

int32_t CmdDeleteCorrFromDoc::Do() {
    CorrectionMgr corrections(m_factory);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const korKeyObj *>(m_keys.GetAt(i));
        if (!key)
            continue;
        if (const Correction *correction = corrections.GetCorrection(*key))
            rc = DeleteMarks(key->korkeyi, correction->IsTextMark());
        if (rc == 0)
            rc = DeleteMarks(key->korkeyi, false);
        if (rc == 0)
            rc = DeleteMarks(key->korkeyi, true);
    }
    return rc;
}
