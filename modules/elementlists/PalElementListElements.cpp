// The element buttons over the tree that open the element data module's editors: "New element"
// and "Edit", which edits the one selected element, else article, price or attribute; "Delete
// element" for elements or attributes.
#include "modules/elementlists/PalElementList.h"

#include "app/contracts/IModContext.h"
#include "app/contracts/IModEleArtData.h"
#include "app/core/ModContextPtr.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModEleArtDataPtr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxAlert.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/prsData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxControl.h"
#include "managers/objects/Article.h"
#include "managers/objects/ArticleType.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ArticleRightsMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/proxies/PriceRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementdata/DlgDeleteElements.h"
#include "modules/elementlists/ElementTreeCtrlData.h"

// Turns the tree's selection into calls on the element data module for the front document.
// EditSelected and DeleteSelected pick the target by node kind in a fixed order and leave the
// count and document checks to the method they call. A missing prerequisite, such as no tree data,
// front document or module, ends an edit with 0 before anything opens, while a nonzero result from
// a load or the module is passed up to the caller. DeleteElements and ActivateDeletedElements both
// finish in StoreTreeElements, which hands the tree's elements back to the module as rows, so the
// module's change has to come first.
ZTKeyArr PalElementList::ElementColumnPair() const {
    ZTKeyArr pair;
    if (m_treeData) {
        const ElementTreeCtrlLoader::LevelColumns &level =
            m_treeData->GetNodeColumns().levels[ElementTreeCtrlLoader::kElementLevel];
        // Without the pair the dialog shows its own columns.
        if (pair.Add(level.firstName) != 0 || pair.Add(level.secondName) != 0)
            return ZTKeyArr();
    }
    // The result holds both column names or none: a failed Add returns a fresh empty array instead
    // of half a pair, and without tree data the pair stays empty.
    return pair;
}

// The front document must resolve to a Document, because the variant file key handed to the module
// is taken from it. If the factory, the document or the module is missing, the result is 0 and no
// dialog opens.
int32_t PalElementList::NewElement() {
    IxUIDRef front;
    DataModelFactory *factory = App().GetDataModelFactory();
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetDocDbContextByDokSlug(factory, front);
    ModEleArtDataPtr module;
    if (!document || !module)
        return 0;
    // The element to start from is not read by the dialog of a new element.
    return module->NewElement(front, document->GetDvfKey(), 0, ElementColumnPair(), nullptr);
}

// The first kind with a selection wins: element, article, price, attribute. With an element and a
// price both selected, the element is edited. Two selected elements also end in EditElement, which
// returns 0 for them; the later kinds are not tried.
int32_t PalElementList::EditSelected() {
    if (!m_treeData)
        return 0;
    ZTObjArr keys;
    if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kElementNode))
        return EditElement(keys);
    if (m_treeData->GetSelectedArticles(keys))
        return EditArticle(keys);
    if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kPriceNode))
        return EditPrice(keys);
    if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kAttributeNode))
        return EditAttribute(keys);
    return 0;
}

// The order of the && matters: front is filled by the first call and read by the second. Results
// of the slug reader other than 1 count as no file, so callers may use the file key only after
// true.
bool PalElementList::FrontVariantFile(IxUIDRef &front, dvfKeyObj &file) const {
    // The slug reader answers 1 when the slug was there.
    return IxDocUtils::GetFrontDocument(front) && ReadDvfKeyFromDokSlug(front, file) == 1;
}

int32_t PalElementList::EditElement(const ZTObjArr &elements) {
    IxUIDRef front;
    dvfKeyObj file;
    DataModelFactory *factory = App().GetDataModelFactory();
    ModEleArtDataPtr module;
    // The rights question stands last because it needs the factory checked and the file key filled
    // by FrontVariantFile. The count check protects GetAt(0) below.
    if (elements.GetCount() != 1 || !factory || !module || !FrontVariantFile(front, file) ||
        ElementRightsMgr(factory).MayEditElement(file, 0, nullptr) != 1)
        return 0;
    // The cast is unchecked, so the list must hold element keys; EditSelected fills it from
    // element nodes.
    return module->EditElement(front, file, static_cast<const proKeyObj &>(*elements.GetAt(0)), ElementColumnPair());
}

// EditSelected has tested m_treeData before it calls this, and the language key below relies on
// that. The file key is read as a condition for editing but is not passed on.
int32_t PalElementList::EditArticle(const ZTObjArr &articles) {
    IxUIDRef front;
    dvfKeyObj file;
    ModEleArtDataPtr module;
    if (articles.GetCount() != 1 || !module || !FrontVariantFile(front, file))
        return 0;
    return module->EditArticle(front, m_treeData->GetLanguageKey(), static_cast<const artKeyObj &>(*articles.GetAt(0)));
}

// As for an article, one price and a readable variant file are required, but the module gets the
// document and the price key without a language.
int32_t PalElementList::EditPrice(const ZTObjArr &prices) {
    IxUIDRef front;
    dvfKeyObj file;
    ModEleArtDataPtr module;
    if (prices.GetCount() != 1 || !module || !FrontVariantFile(front, file))
        return 0;
    return module->EditPrice(front, static_cast<const prsKeyObj &>(*prices.GetAt(0)));
}

int32_t PalElementList::EditAttribute(const ZTObjArr &attributes) {
    IxUIDRef front;
    dvfKeyObj file;
    ModEleArtDataPtr module;
    if (attributes.GetCount() != 1 || !module || !FrontVariantFile(front, file))
        return 0;
    // One attribute key carries two others: its article and variant parts name the article, and
    // its type part names the attribute type. The module takes them as separate keys.
    const auto &attribute = static_cast<const aflKeyObj &>(*attributes.GetAt(0));
    return module->EditAttribute(front, m_treeData->GetLanguageKey(),
                                 artKeyObj(attribute.aflartkeyi, attribute.aflkavkeyi), ftyKeyObj(attribute.aflftykeyi));
}

// Elements come before attributes, so a selection holding both deletes the elements. Selected
// articles or prices alone lead to 0, as no branch handles them.
int32_t PalElementList::DeleteSelected() {
    ZTObjArr keys;
    if (!m_treeData)
        return 0;
    if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kElementNode))
        return DeleteElements(keys);
    if (m_treeData->GetSelectedNodeKeys(keys, ElementTreeCtrlData::kAttributeNode))
        return DeleteAttributes(keys);
    return 0;
}

int32_t PalElementList::DeleteAttributes(const ZTObjArr &attributes) {
    IxUIDRef front;
    dvfKeyObj file;
    ModEleArtDataPtr module;
    if (attributes.GetCount() == 0 || !FrontVariantFile(front, file))
        return 0;
    // An answer other than Yes ends here with 0, so closing the question leaves the attributes
    // untouched.
    if (IxModalAlert(GetTextById(kDeleteAttributeQuestion), IxAlertYes | IxAlertNo, 1, IxAlertNo) != IxAlertYes ||
        !module)
        return 0;
    // The article key is built from the first attribute, while the module receives the whole list.
    // The count check above makes GetAt(0) valid.
    const auto &first = static_cast<const aflKeyObj &>(*attributes.GetAt(0));
    return module->DeleteAttributes(front, artKeyObj(first.aflartkeyi, first.aflkavkeyi), attributes);
}

namespace pal_element_list_elements {

// The document's state flag that has it compressed on its next save.
constexpr int32_t kCompressOnSave = 7;

// Gives the position of the first entry that matches in both element and variant number, or -1. An
// entry of element 5 in variant 2 does not match a key of element 5 in variant 3. Entries that are
// no element keys are skipped by the dynamic_cast.
int32_t IndexOfElement(const ZTObjArr &elements, const proKeyObj &key) {
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(i));
        if (element && element->prokeyi == key.prokeyi && element->prokavkeyi == key.prokavkeyi)
            return i;
    }
    return -1;
}

} // namespace pal_element_list_elements

// Runs in a fixed order: find what the dialog may offer, ask, note the tree's elements, delete,
// move the current element, then store what is left. Nothing is changed before the dialog is
// confirmed.
int32_t PalElementList::DeleteElements(const ZTObjArr &elements) {
    namespace local = pal_element_list_elements;
    IxUIDRef front;
    DataModelFactory *factory = App().GetDataModelFactory();
    if (!factory || elements.GetCount() == 0 || !m_treeData || !IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetFrontDocDbContext(factory);
    if (!document)
        return 0;
    // Whether some element lives in more than one project variant: only then can all variants go.
    int32_t inSeveralVariants = 0;
    // The search stops at the first element found in more than one variant, since one is enough to
    // raise the question. A failed load ends the method before the dialog appears.
    for (int32_t i = 0; i < elements.GetCount() && !inSeveralVariants; ++i) {
        ZTObjArr variants;
        const auto &key = static_cast<const proKeyObj &>(*elements.GetAt(i));
        if (const int32_t rc = ClientProMgr(factory).LoadKeysByPro(key.prokeyi, variants))
            return rc;
        inSeveralVariants = variants.GetCount() > 1 ? 1 : 0;
    }
    const auto &first = static_cast<const proKeyObj &>(*elements.GetAt(0));
    // The right over all variants is the whole catalogue's answer, not the own variant's.
    int32_t allVariants = 0;
    if (inSeveralVariants) {
        ZTDiscard(ElementRightsMgr(factory).MayDeleteElementLogically(first, &allVariants),
                  "the whole catalogue's answer arrives through the out argument");
        allVariants = allVariants != 0 ? 1 : 0;
    }
    // The element right of the rights manager's fourth operation (U3.16) lets the user delete
    // the elements from the database.
    const int32_t permanently = ElementRightsMgr(factory).MayEditElementData(first, nullptr) != 0 ? 1 : 0;
    // Both arguments are reduced to 1 or 0 above; they tell the dialog which of its two options
    // the user may have.
    DlgDeleteElements dialog(allVariants, permanently);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Leaving the dialog by another button than OK is no error, so the result is 0 and nothing is
    // deleted.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;

    // The list is taken before the deletion because the positions of the deleted elements are
    // looked up in it afterwards.
    ZTObjArr remaining;
    ZTDiscard(m_treeData->GetAllElements(remaining), "an empty tree moves no current element");
    ClientElementMgr manager(factory);
    ModEleArtDataPtr module;
    if (module) {
        ZTObjArr rows;
        for (int32_t i = 0; i < elements.GetCount(); ++i) {
            const auto &key = static_cast<const proKeyObj &>(*elements.GetAt(i));
            proData row;
            // The module wants full rows, not keys. The element manager is asked first and the
            // database only when it has no such element; a failed load stops before the module
            // deletes anything.
            if (const Element *element = manager.FindElement(key, 0))
                row = element->GetData();
            else if (const int32_t rc = ClientProMgr(factory).LoadByKey(key, row))
                return rc;
            if (const int32_t rc = rows.Add(row))
                return rc;
        }
        if (const int32_t rc = module->DeleteElements(front, 0, rows, dialog.IsAllVariantsChecked(),
                                                      dialog.IsPermanentChecked()))
            return rc;
    }

    // The element above the first deleted one becomes current; deleting the first one keeps it.
    int32_t firstDeleted = -1;
    // Finds the smallest tree position among the deleted elements, as the selection need not be in
    // tree order. In a tree A, B, C, D with D and B deleted, the positions are 3 and 1, so
    // firstDeleted is 1 and A becomes current.
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const int32_t at = local::IndexOfElement(remaining, static_cast<const proKeyObj &>(*elements.GetAt(i)));
        if (at >= 0 && (firstDeleted < 0 || at < firstDeleted))
            firstDeleted = at;
    }
    if (firstDeleted > 0) {
        if (ModContextPtr context; context) {
            ZTObjArr current;
            if (const int32_t rc = current.Add(*remaining.GetAt(firstDeleted - 1)))
                return rc;
            context->SetProducts(current);
            // The article list is emptied along with the change, so the context does not pair the
            // new element with articles chosen earlier.
            context->SetArticles(ZTObjArr(), 0);
        }
        remaining.DeleteAt(firstDeleted);
    }
    // The document is marked only when compression is configured and its status allows component
    // edits.
    if (CentralConfig(factory).GetCompressionEnabled() &&
        DocumentRightsMgr(factory).StatusAllowsComponentEdit(document->GetDvfKey()))
        document->SetMarked(local::kCompressOnSave, 1);

    return StoreTreeElements(front, remaining);
}

// Builds rows in the order of the given keys, leaving out those the manager does not find, so
// there may be fewer rows than keys. An error while adding ends the method before anything is
// saved.
int32_t PalElementList::StoreTreeElements(const IxUIDRef &front, const ZTObjArr &elements) {
    DataModelFactory *factory = App().GetDataModelFactory();
    ModEleArtDataPtr module;
    if (!factory || !module)
        return 0;
    ClientElementMgr manager(factory);
    ZTObjArr rows;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        // Elements deleted meanwhile are no longer in the manager's cache.
        const Element *element = manager.FindElement(static_cast<const proKeyObj &>(*elements.GetAt(i)), 0);
        if (!element)
            continue;
        if (const int32_t rc = rows.Add(element->GetData()))
            return rc;
    }
    return module->SaveElementRows(front, rows);
}

// The tree is read after the module has reactivated the elements, and a failed activation returns
// its code without storing.
int32_t PalElementList::ActivateDeletedElements() {
    IxUIDRef front;
    ModEleArtDataPtr module;
    if (!module || !m_treeData || !IxDocUtils::GetFrontDocument(front))
        return 0;
    if (const int32_t rc = module->ActivateDeletedElements(front))
        return rc;
    ZTObjArr elements;
    ZTDiscard(m_treeData->GetAllElements(elements), "an empty tree has nothing to store");
    return StoreTreeElements(front, elements);
}

namespace pal_element_list_elements {

// The customer edition whose elements may be root elements.
constexpr int16_t kRootElementEdition = 5;

} // namespace pal_element_list_elements

int32_t PalElementList::SetRootElement() {
    IxUIDRef front;
    ZTObjArr elements;
    DataModelFactory *factory = App().GetDataModelFactory();
    ModEleArtDataPtr module;
    // The factory is tested first because CentralConfig is built on it at the end of the same
    // condition. Exactly one element must be selected, as the module takes a single key.
    if (!factory || !module || !IxDocUtils::GetFrontDocument(front) || !SelectedTreeElements(elements) ||
        elements.GetCount() != 1 || !CentralConfig(factory).IsCustomer(pal_element_list_elements::kRootElementEdition))
        return 0;
    return module->SetRootElementStatus(front, static_cast<const proKeyObj &>(*elements.GetAt(0)));
}

// Accepts any number of selected elements and passes the whole list, unlike the merge below.
int32_t PalElementList::SplitElementVariants() {
    IxUIDRef front;
    ZTObjArr elements;
    ModEleArtDataPtr module;
    if (!module || !IxDocUtils::GetFrontDocument(front) || !SelectedTreeElements(elements))
        return 0;
    return module->SplitElementVariants(front, elements);
}

// Merging starts from one element, so two or more selected elements give 0 without a call to the
// module.
int32_t PalElementList::MergeElementVariants() {
    IxUIDRef front;
    ZTObjArr elements;
    ModEleArtDataPtr module;
    if (!module || !IxDocUtils::GetFrontDocument(front) || !SelectedTreeElements(elements) ||
        elements.GetCount() != 1)
        return 0;
    return module->MergeElementVariants(front, static_cast<const proKeyObj &>(*elements.GetAt(0)));
}
