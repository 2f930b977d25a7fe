/*
 * Keeps the application's current selection (document, elements, articles, prices, layouts and
 * more) and announces changes to it by module messages. Most setters work alike: they compare the
 * new value with the stored one, return when the two match, and otherwise store it and post it.
 * Some changes pull others along: SetDocument leads to SetProducts, that to SetArticles, and that
 * to the price and the attribute. Each of these levels stores its own value before it posts and
 * before it moves on, so the order of the calls inside them decides which value stands at the end.
 */
#include "modules/context/ModContext.h"

#include "app/contracts/IModVeskLayoutAppUI.h"
#include "app/core/DataSetArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModVeskLayoutAppUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lvaData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "ix/core/IxMsgEventManager.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxPaletteSetConfig.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxPalleteUtils.h"
#include "managers/objects/Article.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/context/ModContextMsgEventReceiver.h"

#include <new>

namespace mod_context {

// The one key of a list of exactly one key of the class; null otherwise.
template <class Key> const Key *Single(const ZTObjArr &keys) {
    // An empty list, a list of several keys and a key of another class all give null. The pointer
    // refers into the list, so it must not be used once the list has changed.
    return keys.GetCount() == 1 ? dynamic_cast<const Key *>(keys.GetAt(0)) : nullptr;
}

// Clearing first keeps a leftover from passing as a result: with two articles current,
// GetSingleArticle hands back a cleared key, not the one the caller brought along.
template <class Key> void CopySingle(const ZTObjArr &keys, Key &out) {
    out.Clear();
    if (const Key *key = Single<Key>(keys))
        out = *key;
}

// A list of the one key, or an empty list when the key is left out.
template <class Key> void OneKey(const Key &key, bool leaveOut, ZTObjArr &out) {
    // An empty key that is not left out still counts: the result is then a list of one empty key,
    // not an empty list.
    out.Reset(0);
    if (!leaveOut)
        ZTDiscard(out.Add(key), "a list short of memory stays empty, as for no key");
}

} // namespace mod_context

using namespace mod_context;

// The target is emptied before the copy, so a list copied onto itself would lose its keys; the
// address check prevents that.
void ModContext::Copy(const ZTObjArr &from, ZTObjArr &to) {
    if (&from == &to)
        return;
    to.Reset(0);
    ZTDiscard(to.CopyFrom(from), "a copy short of memory holds the keys it could clone");
}

// Tells the setters whether anything changed, and their messages depend on it. A receiver that
// sets the same keys again in answer to a message therefore starts no further round, unless it
// forces one.
bool ModContext::Replace(ZTObjArr &stored, const ZTObjArr &keys) {
    if (SameContextKeys(stored, keys))
        return false;
    Copy(keys, stored);
    return true;
}

void ModContext::Post(int32_t id, IxStorageData &payload) {
    ZTDiscard(IxMsgUtils::PostDataMessage(id, payload, ZTWString()), "a context change stands without its message");
}

void ModContext::PostKeys(int32_t id, const ZTObjArr &keys) {
    DataSetArrMessage message(id, keys);
    Post(id, message);
}

// Null while there is no application.
DataModelFactory *ModContext::Factory() const {
    return GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
}

// Takes the language from the configuration. Without one it still returns 0, and the language
// stays as it was.
int32_t ModContext::InitLanguage() {
    ModConfigPtr config;
    const ConfigData *settings = config ? config->GetConfigData() : nullptr;
    if (!settings)
        return 0;
    // Starting from a copy of the current record lets the fields not set here keep their values.
    LanguageContext language(m_language);
    language.m_contentLanguage.lankeyi = settings->FieldLanguage;
    language.m_languageCode = settings->LanguageCode;
    SetLanguage(language);
    return 0;
}

// --- getters -----------------------------------------------------------------------------------

void ModContext::GetDocumentFile(dvfKeyObj &key) const {
    key = m_documentFile;
}

void ModContext::GetCatalogVariant(kavKeyObj &key) const {
    key = m_catalogVariant;
}

void ModContext::GetCluster(cltKeyObj &key) const {
    key = m_cluster;
}

void ModContext::GetCatalogType(ktyKeyObj &key) const {
    key = m_catalogType;
}

void ModContext::GetCatalogVariantType(kvtKeyObj &key) const {
    key = m_catalogVariantType;
}

void ModContext::GetDocumentPage(dpgKeyObj &key) const {
    key = m_documentPage;
}

void ModContext::GetSingleProduct(proKeyObj &key) const {
    CopySingle(m_products, key);
}

void ModContext::GetSingleArticle(artKeyObj &key) const {
    CopySingle(m_articles, key);
}

void ModContext::GetSingleSelectedArticle(artKeyObj &key) const {
    CopySingle(m_selectedArticles, key);
}

void ModContext::GetSinglePrice(prsKeyObj &key) const {
    CopySingle(m_prices, key);
}

void ModContext::GetSinglePickedArticle(artKeyObj &key) const {
    CopySingle(m_pickedArticles, key);
}

void ModContext::GetSinglePickedPrice(prsKeyObj &key) const {
    CopySingle(m_pickedPrices, key);
}

void ModContext::GetSingleLogoVariant(lvaKeyObj &key) const {
    CopySingle(m_logoContext.m_variantKeys, key);
}

void ModContext::GetLogoKey(lgoKeyObj &key) const {
    key = m_logoContext.GetLogoKey();
}

// --- keys and lists ------------------------------------------------------------------------------

void ModContext::SetTemplateDocument(const vgbKeyObj &key) {
    if (m_templateDocument.IsEqual(key))
        return;
    m_templateDocument = key;
    KeyMessage message(MessageIds::kCurrentTemplateDocument, key.vgbkeyi, 0);
    Post(MessageIds::kCurrentTemplateDocument, message);
}

// One differing key is enough to go on. The document's element is made current after the message,
// and also when that message is withheld or only the variant changed.
void ModContext::SetDocument(const dvfKeyObj &documentFile, const kavKeyObj &variant) {
    if (m_documentFile.IsEqual(documentFile) && m_catalogVariant.IsEqual(variant))
        return;
    // Has to be worked out before the stored file is overwritten below; afterwards the two would
    // compare equal and a new file would be announced as a new variant.
    const bool fileChanged = !m_documentFile.IsEqual(documentFile);
    m_documentFile = documentFile;
    m_catalogVariant = variant;
    DataModelFactory *factory = Factory();
    KeyMessage message(fileChanged ? MessageIds::kCurrentDocumentFile : MessageIds::kCurrentCatalogVariant,
                       documentFile.dvfkeyi, variant.kavkeyi);
    if (!fileChanged) {
        Post(MessageIds::kCurrentCatalogVariant, message);
    } else {
        // No file while documents are still loaded, or a database document on its way: the
        // change is announced once the document is there.
        const bool closingLast = documentFile.dvfkeyi == 0 && DocumentMgr(factory).GetLoadedDocumentCount() > 0;
        const bool opening = GetApp() && GetApp()->IsOpeningDocument();
        // With file key 0 and one document still loaded nothing is posted; with key 0 and none
        // loaded the message goes out, provided no document is being opened.
        if (!closingLast && !opening)
            Post(MessageIds::kCurrentDocumentFile, message);
    }
    // Stays an empty key when the file is not among the loaded documents; SetProducts then
    // receives one empty key, not an empty list.
    proKeyObj element;
    if (Document *document = DocumentMgr(factory).GetLoadedDocument(documentFile))
        element = document->GetElementKey();
    ZTObjArr products;
    OneKey(element, false, products);
    SetProducts(products);
}

// Makes everything that hangs on the element follow it: components, article, price, picked lists,
// attribute and element layouts. With an unchanged list none of these is touched.
void ModContext::SetProducts(const ZTObjArr &keys) {
    if (!Replace(m_products, keys))
        return;
    // Emptied directly and not through SetComponents, so no component message is posted; the
    // element message is the only sign of it.
    m_components.Reset(0);
    PostKeys(MessageIds::kCurrentElements, m_products);
    DataModelFactory *factory = Factory();
    artKeyObj article;
    int16_t priceNumber = 0;
    if (const proKeyObj *product = Single<proKeyObj>(m_products))
        if (const Element *element = ClientElementMgr(factory).FindElement(*product, 0))
            ZTDiscard(element->GetMainArticle(article, priceNumber, 1), "an element without article leaves it 0");
    // Key 0 means that no main article was found, because there is no single element, the lookup
    // failed or the element has none.
    if (article.artkeyi != 0) {
        SetSingleArticle(article, 0);
        // Must follow the article: SetArticles picks a price of its own when the article changes,
        // and this call replaces it with the main article's price number. If SetArticles chose
        // number 1 and the main article has number 3, the price ends at 3.
        SetSinglePrice(prsKeyObj(article.artkeyi, article.artkavkeyi, priceNumber), 0);
    } else {
        SetArticles(ZTObjArr(), 0);
    }
    // Neither call above forces, so the picked lists still belong to the previous element until
    // they are emptied here.
    SetPickedArticles(ZTObjArr());
    SetPickedPrices(ZTObjArr());
    // Replaces the attribute that SetArticles may just have chosen with a single empty key.
    SetSingleAttribute(aflKeyObj());
    SetElementLayouts(ZTObjArr());
}

// The flag only selects the message id; an unchanged list posts nothing, whatever the flag says.
void ModContext::SetComponents(const ZTObjArr &keys, int32_t fromSelection) {
    if (Replace(m_components, keys))
        PostKeys(fromSelection ? MessageIds::kCurrentComponentsFromSelection : MessageIds::kCurrentComponents,
                 m_components);
}

// With force the message goes out even for an unchanged list, price and attribute are chosen anew,
// and the keys also become the picked articles.
void ModContext::SetArticles(const ZTObjArr &keys, int32_t force) {
    const bool changed = Replace(m_articles, keys);
    if (changed || force) {
        PostKeys(MessageIds::kCurrentArticles, m_articles);
        DataModelFactory *factory = Factory();
        // Both stay empty unless exactly one article is current and can be found, so a selection
        // of several articles clears the price and the attribute.
        prsKeyObj price;
        aflKeyObj attribute;
        const artKeyObj *key = Single<artKeyObj>(m_articles);
        if (const Article *found = key ? ClientArticleMgr(factory).FindArticle(*key, 0) : nullptr) {
            const artData &row = found->GetData();
            ZTKeyArr numbers;
            // The price numbers the current element uses for this article come first; the
            // article's own price list serves only when there are none.
            if (const proKeyObj *product = Single<proKeyObj>(m_products))
                if (const Element *element = ClientElementMgr(factory).FindElement(*product, 0))
                    ZTDiscard(element->CollectPriceNumbers(row.artkeyi, numbers), "no numbers: the article's own");
            if (numbers.GetCount() == 0) {
                ZTObjArr prices;
                ZTDiscard(found->GetPriceKeys(prices), "an article without prices leaves the price empty");
                if (const auto *first =
                        prices.GetCount() > 0 ? dynamic_cast<const prsKeyObj *>(prices.GetAt(0)) : nullptr)
                    price = *first;
            } else {
                // The first number wins: with 4 and 2 collected, the price is the article's number
                // 4 in the article's variant.
                price = prsKeyObj(row.artkeyi, row.artkavkeyi, static_cast<int16_t>(numbers.GetAt(0)));
            }
            ZTKeyArr types;
            ZTDiscard(found->GetAttributeOrder(types), "an article without field types leaves the attribute empty");
            // The attribute is the article's first field type in its attribute order, joined with
            // the article and variant keys.
            if (types.GetCount() > 0) {
                attribute.aflartkeyi = row.artkeyi;
                attribute.aflkavkeyi = row.artkavkeyi;
                attribute.aflftykeyi = types.GetAt(0);
            }
        }
        // The force flag reaches the picked prices this way. SetPrices does not use it to repeat
        // its message, so an unchanged price stays silent even here.
        SetSinglePrice(price, force);
        SetSingleAttribute(attribute);
    }
    if (force)
        SetPickedArticles(keys);
}

// Article key 0 stands for no article and becomes an empty list, so the current articles are
// cleared.
void ModContext::SetSingleArticle(const artKeyObj &key, int32_t force) {
    ZTObjArr keys;
    OneKey(key, key.artkeyi == 0, keys);
    SetArticles(keys, force);
}

// A changed selection also becomes the current articles. Without force the picked articles stay as
// they are.
void ModContext::SetSelectedArticles(const ZTObjArr &keys) {
    if (Replace(m_selectedArticles, keys))
        SetArticles(keys, 0);
}

// Unlike in SetArticles, force does not bring out a message for an unchanged list; it only copies
// the keys to the picked prices.
void ModContext::SetPrices(const ZTObjArr &keys, int32_t force) {
    if (Replace(m_prices, keys))
        PostKeys(MessageIds::kCurrentPrices, m_prices);
    if (force)
        SetPickedPrices(keys);
}

// Only the article part decides whether there is a price: number 0 with a valid article key is
// kept as a price.
void ModContext::SetSinglePrice(const prsKeyObj &key, int32_t force) {
    ZTObjArr keys;
    OneKey(key, key.prsartkeyi == 0, keys);
    SetPrices(keys, force);
}

void ModContext::SetAttributes(const ZTObjArr &keys) {
    if (Replace(m_attributes, keys))
        PostKeys(MessageIds::kCurrentAttributes, m_attributes);
}

// An empty key is not left out, so clearing the attribute stores a list of one empty key where
// articles and prices would store an empty list.
void ModContext::SetSingleAttribute(const aflKeyObj &key) {
    ZTObjArr keys;
    OneKey(key, false, keys);
    SetAttributes(keys);
}

void ModContext::SetElementLayouts(const ZTObjArr &keys) {
    if (Replace(m_elementLayouts, keys))
        PostKeys(MessageIds::kCurrentElementLayouts, m_elementLayouts);
}

void ModContext::SetPageLayouts(const ZTObjArr &keys) {
    if (Replace(m_pageLayouts, keys))
        PostKeys(MessageIds::kCurrentPageLayouts, m_pageLayouts);
}

void ModContext::SetImages(const ZTObjArr &keys) {
    if (Replace(m_images, keys))
        PostKeys(MessageIds::kCurrentImages, m_images);
}

// As with the components, the flag changes the message id and not the condition for posting.
void ModContext::SetCorrections(const ZTObjArr &keys, int32_t fromSelection) {
    if (Replace(m_corrections, keys))
        PostKeys(fromSelection ? MessageIds::kCurrentCorrectionsFromSelection : MessageIds::kCurrentCorrections,
                 m_corrections);
}

void ModContext::SetCompTemplates(const ZTObjArr &keys) {
    if (Replace(m_compTemplates, keys))
        PostKeys(MessageIds::kCurrentCompTemplates, m_compTemplates);
}

void ModContext::SetCatchwords(const ZTObjArr &keys) {
    if (Replace(m_catchwords, keys))
        PostKeys(MessageIds::kCurrentIndexEntries, m_catchwords);
}

void ModContext::SetOverlayLinks(const ZTObjArr &keys) {
    if (Replace(m_overlayLinks, keys))
        PostKeys(MessageIds::kCurrentOverlayLinks, m_overlayLinks);
}

// Readers get no notice of a change and have to ask for the value, for example through
// GetSinglePickedArticle.
void ModContext::SetPickedArticles(const ZTObjArr &keys) {
    ZTDiscard(Replace(m_pickedArticles, keys), "the picked articles change without a message");
}

void ModContext::SetPickedPrices(const ZTObjArr &keys) {
    ZTDiscard(Replace(m_pickedPrices, keys), "the picked prices change without a message");
}

void ModContext::SetDocumentPage(const dpgKeyObj &key) {
    if (m_documentPage.IsEqual(key))
        return;
    m_documentPage = key;
    ZTObjArr keys;
    // The page travels as a list of one key, even when that key is empty, so receivers read a
    // DataSetArrMessage and not a KeyMessage.
    OneKey(key, false, keys);
    PostKeys(MessageIds::kCurrentDocumentPage, keys);
}

void ModContext::SetCatalogVariantType(const kvtKeyObj &key) {
    if (m_catalogVariantType.IsEqual(key))
        return;
    m_catalogVariantType = key;
    KeyMessage message(MessageIds::kCurrentCatalogVariantType, key.kvtkeyi, 0);
    Post(MessageIds::kCurrentCatalogVariantType, message);
}

// Stored without a comparison or a message, like the catalog type below; a reader has to fetch the
// current value itself.
void ModContext::SetCluster(const cltKeyObj &key) {
    m_cluster = key;
}

void ModContext::SetCatalogType(const ktyKeyObj &key) {
    m_catalogType = key;
}

// --- records -------------------------------------------------------------------------------------

void ModContext::SetCompTemplateContext(const CompTemplateContext &context) {
    if (!m_compTemplateContext.IsDifferent(context))
        return;
    // The stored record itself is the payload, here and in the other record setters, so it must
    // take the new values before the message is posted.
    m_compTemplateContext.Assign(context);
    Post(MessageIds::kCurrentCompTemplateContext, m_compTemplateContext);
}

void ModContext::SetTableContext(const TableContext &context) {
    if (m_tableContext == context)
        return;
    m_tableContext.Assign(context);
    Post(MessageIds::kCurrentTableContext, m_tableContext);
}

void ModContext::SetElementLayoutContext(const ElementLayoutContext &context) {
    if (m_elementLayoutContext == context)
        return;
    m_elementLayoutContext.Assign(context);
    Post(MessageIds::kCurrentElementLayoutContext, m_elementLayoutContext);
}

void ModContext::SetInternetTextContext(const InternetTextContext &context) {
    if (m_internetTextContext == context)
        return;
    m_internetTextContext = context;
    Post(MessageIds::kCurrentInternetTextContext, m_internetTextContext);
}

// The flag chooses between sending and posting the message. In both cases the record has already
// changed when the message goes out, and the outcome does not alter it.
void ModContext::SetRasterPageContext(const RasterPageContext &context, int32_t sendNow) {
    if (!m_rasterPageContext.Differs(context))
        return;
    m_rasterPageContext.Assign(context);
    if (sendNow)
        ZTDiscard(IxMsgUtils::SendDataMessage(MessageIds::kCurrentRasterPageContext, m_rasterPageContext, nullptr,
                                              ZTWString()),
                  "a receiver's answer does not undo the context change");
    else
        Post(MessageIds::kCurrentRasterPageContext, m_rasterPageContext);
}

void ModContext::SetLogoContext(const LogoContext &context) {
    if (!m_logoContext.Differs(context))
        return;
    m_logoContext.Assign(context);
    Post(MessageIds::kCurrentLogoContext, m_logoContext);
}

void ModContext::SetLanguage(const LanguageContext &language) {
    if (!m_language.Differs(language))
        return;
    m_language.Assign(language);
    Post(MessageIds::kCurrentLanguage, m_language);
}

// Two references count as the same item when database and id agree. The message does not carry the
// item, so it must be stored first for receivers to find the new one.
void ModContext::SetSelectedPageItem(const IxUIDRef &item) {
    if (item.GetDatabase() == m_selectedPageItem.GetDatabase() && item.GetId() == m_selectedPageItem.GetId())
        return;
    m_selectedPageItem = item;
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kSelectedPageItem, 1, ZTWString()),
              "a context change stands without its message");
}

// Key 0 while 0 is already stored applies the plug-in's own configuration, on every such call and
// without a message. Any other change loads the set through the application UI module: going from
// set 5 to 0 takes that path, and only a second call with 0 reaches the default one.
int32_t ModContext::SetPaletteSet(const uicKeyObj &key, int32_t flag) {
    const bool sameKey = m_paletteSet.IsEqual(key);
    if (sameKey && m_paletteSet.uickeyi == 0) {
        // No set chosen: the plug-in's own configuration is applied again.
        m_paletteSetFlag = flag;
        if (IxPlugin *plugin = IxPlugin::Get()) {
            IxPaletteSetConfig config;
            // Only the features are copied, each name with its key, into a fresh configuration;
            // entries without a name are skipped.
            const LBArray2 &features = plugin->GetPaletteSetConfig().GetFeatures();
            for (int32_t i = 0; i < features.GetCount(); ++i)
                if (const ZTWString *name = features.GetTextAt(i))
                    ZTDiscard(config.GetFeatures().Add(*name, features.GetKeyAt(i)),
                              "a feature that does not fit is left out of the set");
            // The windows' entries follow the features just copied: a button whose feature the
            // login gives is available, one whose feature it lacks is not.
            ZTDiscard(IxPalleteUtils::FillPaletteSetConfig(config), "the windows entered before a failure are applied");
            ZTDiscard(plugin->SetPaletteSet(config), "the default set is applied as far as it goes");
        }
        return 0;
    }
    // The same set with another flag is not skipped: it is loaded and applied again.
    if (sameKey && flag == m_paletteSetFlag)
        return 0;
    ModVeskLayoutAppUIPtr ui;
    // Without the UI module the call reports 0 although nothing was applied, and the stored key
    // and flag stay as they were.
    if (!ui)
        return 0;
    // The key is stored only once the set is in force, so a failed load can be tried again.
    IxPaletteSetConfig config;
    int32_t rc = ui->LoadPaletteSet(key, config);
    // The set is applied only after it loaded without error. When there is no plug-in the code
    // stays 0, and the key is stored all the same.
    if (rc == 0)
        if (IxPlugin *plugin = IxPlugin::Get())
            rc = plugin->SetPaletteSet(config);
    if (rc != 0)
        return rc;
    m_paletteSet = key;
    m_paletteSetFlag = flag;
    ZTDiscard(IxMsgUtils::PostMessage(MessageIds::kCurrentPaletteSet, 1, ZTWString()),
              "the set is in force without its message");
    return 0;
}

// Gives null when memory runs out instead of throwing. Nothing here keeps the pointer, so the
// object is the caller's to release.
ModVeskLayoutBase *MakeModContext() {
    return new (std::nothrow) ModContext;
}
