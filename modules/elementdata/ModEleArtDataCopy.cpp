// An element from another project or variant copied into the open database document: the copy
// settings asked for, the unique key tested, the copy made by the element service and moved with
// its components to the point it was dropped at.
#include "app/core/MessageIds.h"
#include "modules/elementdata/ModEleArtData.h"

#include "app/contracts/ElementLayoutContext.h"
#include "app/core/CopyElementDialog.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/dvfData.h"
#include "datamodel/komData.h"
#include "datamodel/dokData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/objects/InErrors.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/window/IxPallete.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/documents/CmdUpdateDoc.h"

#include <array>
#include <new>

namespace mead_copy {

// "The current project already contains an element whose unique key ..." (block 278, text 50).
constexpr int32_t kDuplicateKeyText = (278 << 16) | 50;
constexpr int32_t kCompressionChange = 7;
constexpr int32_t kFieldCount = 10;

const ZTWString &UserField(const proData &row, int32_t number) {
    const std::array<const ZTWString *, kFieldCount> fields = {&row.provf1c, &row.provf2c, &row.provf3c, &row.provf4c,
                                                               &row.provf5c, &row.provf6c, &row.provf7c, &row.provf8c,
                                                               &row.provf9c, &row.provf10c};
    return *fields[static_cast<size_t>(number - 1)];
}

// The field number 1 to 10 of a user field's column name, else 0.
int32_t UserFieldNumber(const ZTWString &name) {
    for (int32_t n = 1; n <= kFieldCount; ++n) {
        ZTWString column;
        column.Format(u"provf%dc", n);
        if (name.Compare(column) == 0)
            return n;
    }
    return 0;
}

bool HasKey(const ZTKeyArr &keys, int32_t key) {
    return keys.Find(key) >= 0;
}

int32_t Fixed(double value) {
    return DoubleToFixed(value);
}

} // namespace mead_copy

namespace mcp = mead_copy;

int32_t ModEleArtData::HasDuplicateUniqueKey(int32_t catalogueKey, const proData &element) {
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    ZTWString configured;
    CentralConfig(factory).GetElementUniqueKey(configured);
    if (configured.IsEmpty())
        return 0;
    // Only the ten user fields count; any other name is dropped, so no configured text reaches SQL.
    LBArray2 names;
    ZTKeyArr numbers;
    const int32_t count = configured.GetFieldCount(u',');
    for (int32_t i = 0; i < count; ++i) {
        ZTWString name = configured.GetField(i, u',');
        name.TrimLeft();
        name.TrimRight();
        name.MakeLower();
        const int32_t number = mcp::UserFieldNumber(name);
        if (number == 0 || mcp::HasKey(numbers, number))
            continue;
        if (numbers.Add(number) != 0 || names.Add(name, number) != 0)
            return 0;
    }
    if (numbers.GetCount() == 0)
        return 0;
    ZTObjArr rows;
    if (ClientProMgr(factory).LoadByTestFields(catalogueKey, names, rows) != 0)
        return 0;
    for (int32_t f = 0; f < numbers.GetCount(); ++f) {
        const ZTWString &value = mcp::UserField(element, numbers.GetAt(f));
        if (value.IsEmpty())
            continue;
        for (int32_t r = 0; r < rows.GetCount(); ++r)
            if (const auto *row = dynamic_cast<const proData *>(rows.GetAt(r));
                row && value.Compare(mcp::UserField(*row, numbers.GetAt(f))) == 0)
                return 1;
    }
    return 0;
}

int32_t ModEleArtData::RemoveHeldVariants(const Document &document, ZTObjArr &variants) const {
    ZTObjArr files;
    if (const int32_t rc = ClientDvfMgr(Factory()).LoadByDocVariant(document.GetDvaKey(), 0, files))
        return rc;
    const int32_t own = document.GetDvfKey().dvfkeyi;
    for (int32_t i = 0; i < files.GetCount(); ++i) {
        const auto *file = dynamic_cast<const dvfData *>(files.GetAt(i));
        if (!file || file->dvfkeyi == own || file->dvfbenc.IsEmpty())
            continue;
        for (int32_t j = variants.GetCount() - 1; j >= 0; --j)
            if (const auto *key = dynamic_cast<const kavKeyObj *>(variants.GetAt(j));
                key && key->kavkeyi == file->dvfkavkeyi)
                variants.DeleteAt(j);
    }
    return 0;
}

int32_t ModEleArtData::MoveCopyToPoint(Document &dbDocument, const proKeyObj &copy,
                                       double x, double y, const IxLayObjInfo &page, const ZTRealPoint &origin) {
    DataModelFactory *factory = Factory();
    ZTDiscard(DocumentMgr(factory).LoadElementIntoDocument(copy, dbDocument.GetDvfKey()),
              "an element the document does not hold yet is found through its pages");
    int32_t first = 0, last = 0;
    dbDocument.GetPageRange(first, last);
    Element *element = ClientElementMgr(factory).FindElement(copy, 0);
    if (!element)
        return 0;
    // The page number in the document: the host counts the document's pages from 1.
    const int32_t pageInDocument = page.GetPageNum();
    element->SetPosition(x, y, static_cast<int16_t>(first + pageInDocument - 1));
    const int32_t elementFirst = element->GetData().prosnei;
    ZTObjArr components;
    int32_t rc = element->LoadComponents(components);
    double left = 0, top = 0, right = 0, bottom = 0;
    // The bounds call answers whether a placed component was found, not a failure.
    if (rc == 0)
        ZTDiscard(element->GetComponentBounds(left, top, right, bottom, 0), "no placed component leaves the bounds 0");
    ClientComponentMgr manager(factory);
    for (int32_t i = 0; rc == 0 && i < components.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(components.GetAt(i));
        LComponent *component = key ? manager.FindComponent(*key, 0) : nullptr;
        if (!component || component->GetData().komtyps == 0 || component->IsKindOneUnlinked())
            continue;
        komData row = component->GetData();
        row.kompoxi += mcp::Fixed(x - origin.x - left);
        row.kompoyi += mcp::Fixed(y - origin.y - top);
        row.komsnrs = static_cast<int16_t>(first + pageInDocument + row.komsnrs - elementFirst - 1);
        rc = component->SetData(row, 0);
    }
    return rc;
}

int32_t ModEleArtData::CopyElementIntoDocument(const IxUIDRef &document, const proKeyObj &element, double x,
                                               double y) {
    Document *dbDocument = DbDocument(document);
    DataModelFactory *factory = Factory();
    if (!dbDocument || !factory)
        return 0;
    CopyElementChoice choice;
    choice.catalogueKey = dbDocument->GetKatKeyValue();
    choice.documentKey = dbDocument->GetDokKeyValue();
    ClientProMgr rows(factory);
    ZTObjArr keys;
    int32_t rc = rows.LoadKeysByPro(element.prokeyi, keys);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i));
            key && !mcp::HasKey(choice.elementVariants, key->prokavkeyi))
            rc = choice.elementVariants.Add(key->prokavkeyi);
    ZTObjArr offered;
    if (rc == 0)
        rc = dbDocument->GetKavKeys(offered);
    if (rc == 0)
        rc = RemoveHeldVariants(*dbDocument, offered);
    for (int32_t i = 0; rc == 0 && i < offered.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kavKeyObj *>(offered.GetAt(i)))
            rc = choice.offeredVariants.Add(key->kavkeyi);
    if (rc != 0 || choice.offeredVariants.GetCount() == 0)
        return rc;
    proData row;
    row.Clear();
    if ((rc = rows.LoadByKey(element, row)) != 0)
        return rc;
    choice.sameCatalogue = row.prokatkeyi == choice.catalogueKey ? 1 : 0;
    const CopyElementDialog dialog = CopyElementDialogSlot.Get();
    if (!dialog)
        return 0;
    int32_t ok = 0;
    if ((rc = dialog(GetApp(), choice, ok)) != 0 || !ok || choice.targetVariants.GetCount() == 0)
        return rc;
    if (!choice.sameCatalogue && HasDuplicateUniqueKey(choice.catalogueKey, row)) {
        ZTDiscard(IxModalAlert(GetTextById(mcp::kDuplicateKeyText), IxAlertOk, 2, IxAlertOk), "OK alone");
        return 0;
    }
    rafKeyObj layout;
    if (PalElementLayoutsPtr palette; palette && palette->IsShown())
        if (ModContextPtr context; context) {
            ElementLayoutContext current;
            context->GetElementLayoutContext(current);
            layout = current.GetElementLayoutKey();
        }
    IxLayObjInfo page;
    if ((rc = IxLayObjUtils::GetPlacementTarget(document, ZTRealPoint(x, y), page)) != 0)
        return rc;
    if (page.GetPage().IsNull())
        return InErr::UNKNOWN_ERROR;
    ZTRealPoint origin;
    if ((rc = IxLayObjUtils::GetOrigin(page.GetPage(), origin)) != 0)
        return rc;
    const std::array<int32_t, 10> flags = {1, choice.copyComponents, choice.copyArticleAssignments,
                                           choice.createMissingArticleVariants, choice.copyPrices, 0, 0, 0, 0,
                                           choice.unplaceComponents};
    ZTObjArr made;
    if ((rc = ClientElementMgr(factory).CopyElementRemote(element.prokeyi, element.prokavkeyi, choice.targetVariants,
                                                          flags.data(), choice.copyMode, 0, choice.move,
                                                          choice.documentKey, made, choice.deleteFields)) != 0)
        return rc;
    proKeyObj copy;
    if (const auto *first = made.GetCount() > 0 ? dynamic_cast<const proData *>(made.GetAt(0)) : nullptr)
        copy = proKeyObj(first->prokeyi, first->prokavkeyi);
    else if (const auto *key = made.GetCount() > 0 ? dynamic_cast<const proKeyObj *>(made.GetAt(0)) : nullptr)
        copy = *key;
    if (copy.prokeyi != 0) {
        if ((rc = MoveCopyToPoint(*dbDocument, copy, x, y, page, origin)) != 0)
            return rc;
        if (layout.rafkeyi != 0) {
            ModCompPtr components;
            const ZTRealRect area(x, y, x, y);
            if (components && (rc = components->ApplyElementLayout(document, *dbDocument, copy, layout, &area)) != 0)
                return rc;
        }
    }
    auto *update = new (std::nothrow) CmdUpdateDoc(GetApp());
    if (!update)
        return ZTErr::ALLOCERR;
    update->SetDocument(dbDocument);
    if ((rc = IxCmdUtils::ProcessCommand(document, update, 1)) != 0)
        return rc;
    if (copy.prokeyi == 0)
        return 0;
    if (CentralConfig(factory).GetCompressionEnabled() &&
        DocumentRightsMgr(factory).StatusAllowsComponentEdit(dbDocument->GetDvfKey())) {
        dbDocument->SetMarked(mcp::kCompressionChange, 1);
        // A moved element leaves the documents that show it changed too.
        if (choice.move) {
            ZTObjArr documents;
            if ((rc = ClientDokMgr(factory).KeysByElement(copy, documents)) != 0)
                return rc;
            for (int32_t i = 0; i < documents.GetCount(); ++i)
                if (const auto *key = dynamic_cast<const dokKeyObj *>(documents.GetAt(i)))
                    if ((rc = dbDocument->AddCompressionKey(key->dokkeyi)) != 0)
                        return rc;
        }
    }
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString()),
              "the palettes refresh on the next message");
    return 0;
}
