// The module's edit launchers: a row read again from the database, edited in its editor and
// stored through the module's store steps after OK.
#include "modules/elementdata/ModEleArtData.h"

#include "app/contracts/LanguageContext.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/value/ZTStruct.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/ftyData.h"
#include "datamodel/lanData.h"
#include "managers/objects/Article.h"
#include "managers/objects/Attribute.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "datamodel/proData.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/elementdata/DlgEditArtAttr.h"
#include "modules/elementdata/DlgEditElement.h"
#include "modules/elementdata/ElementEdit.h"
#include "modules/elementdata/DlgEditArticle.h"
#include "modules/elementdata/DlgEditPrice.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bloData.h"
#include "datamodel/komData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "managers/objects/LBlob.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "modules/compcmds/CmdUnplaceElem.h"

#include <new>

namespace mod_ele_art_data_editors {

constexpr int32_t kEditArticleTitle = (6 << 16) | 1393;
constexpr int32_t kEditPriceTitle = (6 << 16) | 1394;
constexpr int32_t kEditAttributeTitle = (6 << 16) | 1395;
constexpr int32_t kNewLayoutUnplaces = (6 << 16) | 1998;
// The component kinds whose stored layout is the text itself, and that layout's blob type.
constexpr int16_t kCopyText = 1, kCopyTextBox = 4, kLayoutBlobType = 2;
constexpr int32_t kDeletedState = 4;

void ContentLanguage(lanKeyObj &out) {
    ModContextPtr context;
    if (context) {
        LanguageContext language;
        context->GetLanguage(language);
        out.lankeyi = language.m_contentLanguage.lankeyi;
    }
}

// The editor shown over a copy of the row read; ok tells whether it was closed with OK, the
// edited row then being the dialog's.
template <class Dialog, class Row>
int32_t RunRowEditor(Dialog &dialog, int32_t titleTextId, const lanKeyObj &language, const Row &before, bool &ok) {
    ok = false;
    dialog.titleTextId = titleTextId;
    dialog.language.lankeyi = language.lankeyi;
    if (const int32_t rc = (dialog.row = before))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    ok = dialog.GetResult() == dialog.GetOkButtonId();
    return 0;
}

// Runs the element dialog in the content language under its title; after OK the edit holds the
// row, the sub-elements and the properties the dialog ends with.
int32_t RunElementEditor(DlgEditElement &dialog, int32_t titleTextId, const ZTKeyArr &dialogKeys, ElementEdit &edit,
                         bool &ok) {
    ok = false;
    ContentLanguage(dialog.language);
    dialog.titleTextId = titleTextId;
    if (const int32_t rc = dialog.callerKeys.AssignKeys(dialogKeys))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    if (const int32_t rc = (edit.row = dialog.row))
        return rc;
    edit.description = dialog.description;
    if (const int32_t rc = edit.subElements.CopyFrom(dialog.subElements))
        return rc;
    if (const int32_t rc = edit.components.CopyFrom(dialog.components))
        return rc;
    if (const int32_t rc = edit.properties.CopyFrom(dialog.properties))
        return rc;
    ok = true;
    return 0;
}

} // namespace mod_ele_art_data_editors

int32_t ModEleArtData::EditArticle(const IxUIDRef &document, const lanKeyObj &language, const artKeyObj &article) {
    DataModelFactory *factory = Factory();
    Article *loaded = factory ? ClientArticleMgr(factory).FindArticle(article, 0) : nullptr;
    if (!loaded)
        return VESKNGERR_ART_NOTFOUND;
    artData before;
    if (const int32_t rc = loaded->GetData(before, 1))
        return rc;
    DlgEditArticle dialog(factory);
    bool ok = false;
    if (const int32_t rc = mod_ele_art_data_editors::RunRowEditor(dialog, mod_ele_art_data_editors::kEditArticleTitle,
                                                                  language, before, ok))
        return rc;
    return ok ? StoreArticleEdit(document, before, dialog.row) : 0;
}

int32_t ModEleArtData::EditPrice(const IxUIDRef &document, const prsKeyObj &price) {
    DataModelFactory *factory = Factory();
    Price *loaded = factory ? ClientArticleMgr(factory).FindPrice(price) : nullptr;
    if (!loaded)
        return VESKNGERR_PRS_NOTFOUND;
    DlgEditPrice dialog(factory);
    if (const int32_t rc = loaded->GetData(dialog.row, 1))
        return rc;
    dialog.titleTextId = mod_ele_art_data_editors::kEditPriceTitle;
    mod_ele_art_data_editors::ContentLanguage(dialog.language);
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // A price closed with OK is stored again even unchanged.
    return StorePriceEdit(document, dialog.row, dialog.values);
}

int32_t ModEleArtData::EditAttribute(const IxUIDRef &document, const lanKeyObj &language, const artKeyObj &article,
                                     const ftyKeyObj &fieldType) {
    DataModelFactory *factory = Factory();
    Article *loaded = factory ? ClientArticleMgr(factory).FindArticle(article, 0) : nullptr;
    Attribute *attribute = loaded ? loaded->GetAttribute(fieldType.ftykeyi) : nullptr;
    if (!attribute)
        return 0;
    aflData before;
    if (const int32_t rc = attribute->GetData(before, 1))
        return rc;
    DlgEditArtAttr dialog(factory);
    bool ok = false;
    if (const int32_t rc = mod_ele_art_data_editors::RunRowEditor(dialog, mod_ele_art_data_editors::kEditAttributeTitle,
                                                                  language, before, ok))
        return rc;
    return ok ? StoreAttributeEdit(document, before, dialog.row) : 0;
}

int32_t ModEleArtData::NewElement(const IxUIDRef &document, const dvfKeyObj &, int32_t, const ZTKeyArr &dialogKeys,
                                  ZTObjArr *newKeys) {
    DataModelFactory *factory = Factory();
    DlgEditElement dialog(factory);
    dialog.app = GetApp();
    if (const int32_t rc = PrepareNewElement(document, dialog.row))
        return rc;
    ElementEdit edit;
    bool ok = false;
    if (const int32_t rc =
            mod_ele_art_data_editors::RunElementEditor(dialog, DlgEditElement::kNewTitle, dialogKeys, edit, ok))
        return rc;
    if (!ok)
        return 0;
    if (const int32_t rc = edit.variantTypes.AssignKeys(dialog.GetChosenVariantKeys()))
        return rc;
    return CreateEditedElement(document, edit, newKeys);
}

int32_t ModEleArtData::EditElement(const IxUIDRef &document, const dvfKeyObj &, const proKeyObj &element,
                                   const ZTKeyArr &dialogKeys) {
    DataModelFactory *factory = Factory();
    const Element *loaded = factory ? ClientElementMgr(factory).FindElement(element, 0) : nullptr;
    if (!loaded)
        return 0; // a deleted element counts as absent
    DlgEditElement dialog(factory);
    dialog.app = GetApp();
    if (const int32_t rc = (dialog.row = loaded->GetData()))
        return rc;
    if (const int32_t rc = loaded->LoadSubElementKeys(dialog.subElements, 0))
        return rc;
    if (const int32_t rc = ClientComponentMgr(factory).SelectElementComponents(element, dialog.components))
        return rc;
    dialog.description = loaded->GetDescription();
    const int32_t layoutBefore = dialog.row.prorafkeyi;
    ElementEdit edit;
    bool ok = false;
    if (const int32_t rc =
            mod_ele_art_data_editors::RunElementEditor(dialog, DlgEditElement::kEditTitle, dialogKeys, edit, ok))
        return rc;
    if (!ok)
        return 0;
    // A new element layout places the components anew: the placed ones go first, after asking.
    if (edit.row.prorafkeyi != layoutBefore) {
        if (IxModalAlert(GetTextById(mod_ele_art_data_editors::kNewLayoutUnplaces), IxAlertYes | IxAlertNo, 1,
                         IxAlertNo) != IxAlertYes)
            edit.row.prorafkeyi = layoutBefore;
        else if (const int32_t rc = UnplaceForNewLayout(document, element))
            return rc;
    }
    return StoreEditedElement(document, edit);
}

int32_t ModEleArtData::UnplaceForNewLayout(const IxUIDRef &document, const proKeyObj &element) {
    DataModelFactory *factory = Factory();
    Document *dbDocument = DbDocument(document);
    if (!factory || !dbDocument)
        return VESKNGERR_DOK_NOTFOUND;
    auto *command = new (std::nothrow) CmdUnplaceElem(GetApp());
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetDocument(dbDocument);
    command->SetElement(element);
    // The command path owns the command from here on.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, command, 1))
        return rc;
    ClientComponentMgr components(factory);
    ZTObjArr own;
    if (const int32_t rc = components.SelectElementComponents(element, own))
        return rc;
    for (int32_t i = 0; i < own.GetCount(); ++i) {
        ZTObjArr copies;
        if (const int32_t rc =
                components.GetComponentVariants(static_cast<const komKeyObj &>(*own.GetAt(i)).komkeyi, copies))
            return rc;
        for (int32_t c = 0; c < copies.GetCount(); ++c) {
            const auto &key = static_cast<const komKeyObj &>(*copies.GetAt(c));
            if (key.komkavkeyi == 0 || key.komkavkeyi == element.prokavkeyi)
                continue;
            LComponent *copy = components.FindComponent(key, 0);
            if (!copy)
                continue;
            // No document any more; a placed copy counts as taken out.
            if (const int32_t rc = copy->SetDocument(0, -1))
                return rc;
            const int16_t kind = copy->GetData().komtyps;
            if (kind != mod_ele_art_data_editors::kCopyText && kind != mod_ele_art_data_editors::kCopyTextBox)
                continue;
            LBlob *layout = nullptr;
            const int32_t rc = ClientBlobMgr(factory).GetBlob(
                bloKeyObj(key.komkeyi, mod_ele_art_data_editors::kLayoutBlobType, key.komkavkeyi), 1, &layout);
            if (rc == VESKNGERR_BLO_NOTFOUND)
                continue;
            if (rc)
                return rc;
            if (layout && layout->GetState() != mod_ele_art_data_editors::kDeletedState)
                layout->SetDeleted(1);
        }
    }
    return 0;
}
