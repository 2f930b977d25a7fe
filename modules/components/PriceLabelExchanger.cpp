/*
 * Keeps components of configured categories on the right one of two templates, chosen by whether
 * the savings of their prices differ. ReadConfiguration must succeed first: it fills the
 * categories, saving columns and suffix that the rest relies on. UpdateElement and
 * UpdatePlacedComponent then build the template map for a document template and variant, and hand
 * each component to CheckComponent. That reads the savings, picks the target by its name with or
 * without the suffix, and leaves the rewriting of the component to AssignTemplate. Methods return
 * 0 both for success and for nothing to do, so an exchange is reported separately through
 * switched.
 */
#include "modules/components/PriceLabelExchanger.h"
#include "modules/components/TemplateExchange.h"

#include "app/contracts/IModuleApp.h"
// Whole: the layout's data is read as a blob.
#include "base/core/value/ZTStruct.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/ktyData.h"
#include "datamodel/rakData.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/DocComponent.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModField.h"
#include "app/core/CompCommandSeam.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModCompPtr.h"
#include "app/core/ModFieldPtr.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxCommand.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/ZTBinary.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "datamodel/kypData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/PlhMark.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxStory.h"
#include "ix/objects/IxUIDRef.h"
#include "managers/objects/Article.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/CompTemplateSelector.h"
#include "managers/objects/ComponentSelector.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/Price.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/CompErrors.h"

namespace price_label_exchanger {

constexpr int16_t kBrastowEdition = 5;

// An end longer than the text makes the start negative and gives false; an empty end matches any
// text.
bool EndsWith(const ZTWString &text, const ZTWString &end) {
    const int32_t at = text.GetLength() - end.GetLength();
    return at >= 0 && text.Mid(at).Compare(end) == 0;
}

// Skips leading spaces, takes one optional sign and stops at the first character that is no digit,
// so "25%" gives 25 and a text without digits gives 0.
int64_t LeadingInteger(const ZTWString &text) {
    int32_t at = 0;
    while (at < text.GetLength() && text.GetAt(at) == u' ')
        ++at;
    bool negative = false;
    if (text.GetAt(at) == u'-' || text.GetAt(at) == u'+')
        negative = text.GetAt(at++) == u'-';
    int64_t value = 0;
    // Digits are still consumed but no longer added once the value reaches 2^40, which keeps the
    // multiplication by 10 far from overflowing 64 bits.
    for (; at < text.GetLength() && text.GetAt(at) >= u'0' && text.GetAt(at) <= u'9'; ++at)
        if (value < (int64_t{1} << 40))
            value = value * 10 + (text.GetAt(at) - u'0');
    return negative ? -value : value;
}

constexpr int32_t kSwitchedText = 0x606C6;
// Subtracted from a column index to get the zero-based field index for Price::GetFieldText: column
// 7 is field 2.
constexpr int32_t kFirstValueColumn = 5; // prsvf1c

} // namespace price_label_exchanger

// Reads nothing yet: the object stays inactive, and both update methods return 0 at once, until
// ReadConfiguration has succeeded.
PriceLabelExchanger::PriceLabelExchanger(IModuleApp *app, DataModelFactory *factory) : m_app(app), m_factory(factory) {}

// The application is asked on each call, so a factory it gets later takes over from the one given
// at construction. The result is null when neither has one.
DataModelFactory *PriceLabelExchanger::Factory() const {
    if (m_app)
        if (DataModelFactory *factory = m_app->GetDataModelFactory())
            return factory;
    return m_factory;
}

// The two column ranges map to separate character ranges: column 5 gives 75 ('K') and column 15
// gives 48 ('0'). The results are compared with the field byte of a placeholder, so they must stay
// within one byte.
int32_t PriceLabelExchanger::FieldCodeOfColumn(int32_t column) {
    if (column >= 5 && column <= 14)
        return column + 70;
    if (column >= 15 && column <= 24)
        return column + 33;
    return kNoCode;
}

// The default row serves only to list the column names. An empty name is answered before the
// search, which ReadSection relies on when just one of its two saving fields is configured.
int32_t PriceLabelExchanger::ColumnOfName(const ZTString &name) {
    if (name.GetLength() == 0)
        return kNoColumn;
    const prsData row;
    for (int32_t i = 0; i < row.ColumnCount(); ++i)
        if (row.ColumnName(i).Compare(name) == 0)
            return i;
    return kNoColumn;
}

// Adds to keys without clearing it, so ReadSection can call it once for each type and gather the
// matches of all of them. Rows of another class are skipped; a nonzero result is the error of the
// key array.
int32_t PriceLabelExchanger::TakeCategories(const ZTObjArr &categories, const ZTWString &name, ZTKeyArr &keys) {
    for (int32_t i = 0; i < categories.GetCount(); ++i) {
        const auto *row = dynamic_cast<const rakData *>(categories.GetAt(i));
        if (row && row->rakbezc.Compare(name) == 0)
            if (const int32_t rc = keys.AddUnique(row->rakkeyi); rc != 0)
                return rc;
    }
    return 0;
}

// With the suffix "_L", "Tag" is role 0 with partner "Tag_L", and "Tag_L" is role 1 with partner
// "Tag". "Tag_L_old" is -1 with an empty partner, because the suffix is found at 3 and not at the
// tail position 7. An empty suffix gives role 0 with the name as its own partner.
int32_t PriceLabelExchanger::TemplateRole(const ZTWString &name, const ZTWString &suffix, ZTWString &partner) {
    partner.Empty();
    const int32_t at = suffix.IsEmpty() ? -1 : name.Find(suffix);
    if (at < 0) {
        partner = name;
        partner += suffix;
        return 0;
    }
    if (at == name.GetLength() - suffix.GetLength() && price_label_exchanger::EndsWith(name, suffix)) {
        partner = name.Mid(0, at);
        return 1;
    }
    return -1;
}

// Turns a price text into an integer so that savings compare exactly, without floating point
// rounding.
bool PriceLabelExchanger::SavingOfText(const ZTWString &text, const ZTWString &separator, int32_t hundredths,
                                       int64_t &value) {
    value = 0;
    if (text.IsEmpty())
        return false;
    // A percentage keeps only its leading whole number, so "12,5" counts as 12.
    if (!hundredths) {
        value = price_label_exchanger::LeadingInteger(text);
        return true;
    }
    // Without a separator the whole text is the integer part and the cents are filled up with
    // zeros: "12" becomes "1200". More than two decimals are cut and not rounded: "3,999" becomes
    // "399".
    const int32_t at = separator.IsEmpty() ? -1 : text.Find(separator);
    ZTWString digits = at < 0 ? text : text.Mid(0, at);
    ZTWString cents = at < 0 ? ZTWString() : text.Mid(at + separator.GetLength(), 2);
    while (cents.GetLength() < 2)
        cents.AppendChar(u'0');
    // Joining the digits before parsing lets the sign cover the cents too: "-0,50" becomes "-050"
    // and gives -50, where a separately parsed "-0" would have lost it.
    digits += cents;
    value = price_label_exchanger::LeadingInteger(digits);
    return true;
}

// Comparing with the largest value alone is enough, since all values taken so far equal it as long
// as differs is 0. For 500, 500, 700 the third call sets differs and makes 700 the largest, with
// its price. Equal values keep the price that came first.
void PriceLabelExchanger::SavingComparison::Take(int64_t value, const prsKeyObj &price) {
    if (!taken) {
        taken = 1;
        largest = value;
        ZTDiscard(largestPrice = price, "a key copy cannot fail");
        return;
    }
    if (value != largest)
        differs = 1;
    if (value > largest) {
        largest = value;
        ZTDiscard(largestPrice = price, "a key copy cannot fail");
    }
}

// Becomes active only with at least one category and a suffix; the saving columns do not decide
// it. A missing category name or suffix returns 0 with m_active still 0, which ReadConfiguration
// turns into its own error.
int32_t PriceLabelExchanger::ReadSection(ZTWConfig &section) {
    ZTWString categoryName;
    ZTDiscard(section.GetString("CategoryName", categoryName, u""), "a missing key reads as empty");
    if (!categoryName.IsEmpty()) {
        DataModelFactory *factory = Factory();
        ZTObjArr types;
        if (const int32_t rc = ClientKtyMgr(factory).LoadAllKeys(types); rc != 0)
            return rc;
        // The category name is looked up under each type, so equally named categories of several
        // types all count as price-label categories.
        for (int32_t i = 0; i < types.GetCount(); ++i) {
            const auto *type = dynamic_cast<const ktyKeyObj *>(types.GetAt(i));
            if (!type)
                continue;
            ZTObjArr categories;
            if (const int32_t rc = ClientRakMgr(factory).LoadByKty(*type, categories); rc != 0)
                return rc;
            if (const int32_t rc = TakeCategories(categories, categoryName, m_categories); rc != 0)
                return rc;
        }
        if (m_categories.GetCount() == 0)
            return CompErr::PRICE_LABEL_CATEGORY_NOT_FOUND;
    }
    if (m_categories.GetCount() == 0)
        return 0;
    ZTString absolute;
    ZTString percentage;
    ZTDiscard(section.GetStringA("AbsoluteSavingField", absolute, 0, ""), "a missing key reads as empty");
    ZTDiscard(section.GetStringA("PercentualSavingField", percentage, 0, ""), "a missing key reads as empty");
    // One name is enough. The other column then becomes kNoColumn with kNoCode, and CheckComponent
    // skips its savings by the column test.
    if (absolute.GetLength() != 0 || percentage.GetLength() != 0) {
        m_absoluteColumn = ColumnOfName(absolute);
        m_percentageColumn = ColumnOfName(percentage);
        m_absoluteCode = FieldCodeOfColumn(m_absoluteColumn);
        m_percentageCode = FieldCodeOfColumn(m_percentageColumn);
    }
    ZTDiscard(section.GetString("TemplateNameSuffix", m_suffix, u""), "a missing key reads as empty");
    if (!m_suffix.IsEmpty()) {
        ZTDiscard(section.GetBool("ShowMessage", m_showMessage, 0), "a missing key keeps the default");
        // Unattended work asks no one.
        if (m_app && m_app->GetAutomationMode())
            m_showMessage = 0;
        m_active = 1;
    }
    return 0;
}

// Once active, later calls return at once and changed settings are not read again. While inactive,
// each call tries anew.
int32_t PriceLabelExchanger::ReadConfiguration() {
    if (m_active)
        return 0;
    DataModelFactory *factory = Factory();
    if (!factory)
        return CompErr::PRICE_LABEL_CONFIG_INCOMPLETE;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0); rc != 0)
        return rc;
    int32_t rc = 0;
    // GetSection can succeed and still leave no section; that case falls through to the incomplete
    // error below.
    if (central) {
        CentralConfig customer(factory);
        // The customer edition decides which section holds the settings; the keys read from it are
        // the same for both.
        central->SetSectionA(customer.IsCustomer(price_label_exchanger::kBrastowEdition) ? "BrastowPriceLabel"
                                                                                         : "PriceLabelExchange",
                             0);
        rc = ReadSection(*central);
    }
    if (rc == 0 && !m_active)
        rc = CompErr::PRICE_LABEL_CONFIG_INCOMPLETE;
    return rc;
}

// The backward search lets the entry added last win when templates share a name, so a later
// category goes before an earlier one. The pointer leads into m_templates and is valid only until
// BuildTemplateMap fills it again.
const PriceLabelExchanger::MapEntry *PriceLabelExchanger::FindByName(const ZTWString &name) const {
    for (size_t i = m_templates.size(); i-- > 0;)
        if (m_templates[i].name.Compare(name) == 0)
            return &m_templates[i];
    return nullptr;
}

// Both parts must match, because the map holds the template key together with the variant type it
// was selected with. The pointer has the same short life as that of FindByName.
const PriceLabelExchanger::MapEntry *PriceLabelExchanger::FindByKey(int32_t key, int32_t variantType) const {
    for (const MapEntry &entry : m_templates)
        if (entry.key == key && entry.variantType == variantType)
            return &entry;
    return nullptr;
}

// Fills m_templates with the names and keys of the templates in the price-label categories that
// fit the document template and the variant. The map holds one such pair at a time; a call for the
// pair already held does no work, which spares the queries when many components of one element are
// checked.
int32_t PriceLabelExchanger::BuildTemplateMap(const vgbKeyObj &docTemplate, int32_t variant) {
    if (docTemplate.vgbkeyi == m_cachedTemplate && variant == m_cachedVariant)
        return 0;
    m_templates.clear();
    DataModelFactory *factory = Factory();
    kavData variantRow;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(variant), variantRow); rc != 0)
        return rc;
    ClientCompTemplateMgr templates(factory);
    for (int32_t c = 0; c < m_categories.GetCount(); ++c) {
        // Selection goes by the variant's type, not by the variant itself, so its row had to be
        // loaded first.
        CompTemplateSelector selector(docTemplate.vgbkeyi, 0, 0, variantRow.kavkvtkeyi);
        selector.SetRasterCategory(m_categories.GetAt(c));
        ZTObjArr keys;
        if (const int32_t rc = templates.SelectCompTemplates(selector, keys, 0, 0); rc != 0)
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i) {
            const auto *key = dynamic_cast<const kypKeyObj *>(keys.GetAt(i));
            // The name is stored by value, so the map does not depend on the template object after
            // this. Keys without a template are left out.
            if (const CompTemplate *found = key ? templates.GetCompTemplate(*key, 0, 0) : nullptr)
                m_templates.push_back({found->GetData().kypbezc, key->kypkeyi, key->kypkvtkeyi});
        }
    }
    m_cachedTemplate = docTemplate.vgbkeyi;
    m_cachedVariant = variant;
    return 0;
}

// Gathers the element's components from all price-label categories first and checks them
// afterwards. Only component data is changed here: unlike UpdatePlacedComponent, it runs no
// command to bring an exchange into the document.
int32_t PriceLabelExchanger::UpdateElement(const IxUIDRef &document, const proKeyObj &element,
                                           const vgbKeyObj &docTemplate) {
    if (!m_active || element.prokeyi == 0 || element.prokavkeyi == 0 || docTemplate.vgbkeyi == 0)
        return 0;
    if (const int32_t rc = BuildTemplateMap(docTemplate, element.prokavkeyi); rc != 0)
        return rc;
    DataModelFactory *factory = Factory();
    ClientComponentMgr components(factory);
    ZTObjArr collected;
    for (int32_t c = 0; c < m_categories.GetCount(); ++c) {
        ZTKeyArr variants;
        if (const int32_t rc = variants.Add(element.prokavkeyi); rc != 0)
            return rc;
        ComponentSelector selector(factory, element.prokeyi, variants);
        selector.SetRasterCategory(m_categories.GetAt(c));
        ZTObjArr keys;
        if (const int32_t rc = components.SelectComponents(selector, keys, 1, 0); rc != 0)
            return rc;
        // Copies are collected because the keys array ends with each pass of the loop.
        if (const int32_t rc = collected.AddCopies(keys); rc != 0)
            return rc;
    }
    for (int32_t i = 0; i < collected.GetCount(); ++i) {
        const auto *key = dynamic_cast<const komKeyObj *>(collected.GetAt(i));
        LComponent *component = key ? components.FindComponent(*key, 0) : nullptr;
        if (!component || component->GetData().komtyps == 0)
            continue;
        int32_t switched = 0;
        // The empty price leaves it to CheckComponent to choose one, which it does for a component
        // with exactly one article. The first error ends the run, and components handled before it
        // keep their new template.
        if (const int32_t rc = CheckComponent(document, *component, element, prsKeyObj(), switched); rc != 0)
            return rc;
    }
    return 0;
}

// Returns 0 without touching anything when the component is not found, lies outside the
// price-label categories or belongs to another element. The document is updated only after a real
// exchange.
int32_t PriceLabelExchanger::UpdatePlacedComponent(const IxUIDRef &document, const komKeyObj &componentKey,
                                                   const proKeyObj &element, const vgbKeyObj &docTemplate,
                                                   const prsKeyObj &price) {
    if (!m_active || componentKey.komkeyi == 0 || element.prokeyi == 0 || element.prokavkeyi == 0 ||
        docTemplate.vgbkeyi == 0)
        return 0;
    DataModelFactory *factory = Factory();
    LComponent *component = factory ? ClientComponentMgr(factory).FindComponent(componentKey, 0) : nullptr;
    if (!component || !IsPriceLabelCategory(component->GetData().komrakkeyi) ||
        component->GetData().komprokeyi != element.prokeyi)
        return 0;
    if (const int32_t rc = BuildTemplateMap(docTemplate, element.prokavkeyi); rc != 0)
        return rc;
    if (component->GetData().komtyps == 0)
        return 0;
    int32_t switched = 0;
    // Leaves with the error, or with 0 when the component already had the right template, so the
    // update command below runs only when there is something new to show.
    if (const int32_t rc = CheckComponent(document, *component, element, price, switched); rc != 0 || !switched)
        return rc;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *db = routines.getDocDbContext ? routines.getDocDbContext(factory, document) : nullptr;
    if (!db)
        return 0;
    ZTObjArr keys;
    if (const int32_t rc = keys.Add(componentKey); rc != 0)
        return rc;
    const CompCommandMakers &makers = CompCommandMakersSlot.Get();
    // A maker that is not installed and one that returns no command end in the same allocation
    // error.
    IxCommand *update = makers.updateComps ? makers.updateComps(m_app, *db, keys) : nullptr;
    if (!update)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, update, 1); rc != 0)
        return rc;
    // The new template's placeholders show the prices once its page items stand.
    ModCompPtr components;
    DocComponent placed;
    // A component that cannot be found in the document after the update is no error; there are
    // just no page items whose fields could be refreshed.
    if (!components || components->FindDocComponent(document, componentKey, placed, 0) != 1)
        return 0;
    ModFieldPtr fields;
    if (!fields)
        return 0;
    return fields->StartUpdateFields(document, db, db->GetTemplate(), placed.PageItems, 0, 0);
}

// Works in four steps: find the normal and label templates around the current one, see which
// savings the layout shows, compare these over the prices, then assign the template that fits. It
// reads the template map but does not build it, so BuildTemplateMap must have run for the same
// document template and variant, as both update methods ensure.
int32_t PriceLabelExchanger::CheckComponent(const IxUIDRef &document, LComponent &component, const proKeyObj &element,
                                            const prsKeyObj &givenPrice, int32_t &switched) {
    switched = 0;
    DataModelFactory *factory = Factory();
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    if (document.IsNull() || !factory || !routines.getDocDbContext)
        return 0;
    Document *db = routines.getDocDbContext(factory, document);
    DocTemplate *docTemplate = db ? db->GetTemplate() : nullptr;
    if (!docTemplate)
        return 0;
    // The separator comes from the document's template for its variant type and is needed to split
    // the saving texts; a comma stands in when none is defined.
    ZTWString separator = docTemplate->GetDefinitionDpg(db->GetKvtKey());
    if (separator.IsEmpty())
        separator = ZTWString(u",");
    const Element *found = ClientElementMgr(factory).FindElement(element, 0);
    if (!found)
        return VESKNGERR_PRO_NOTFOUND;
    const komData &row = component.GetData();
    if (row.komkypkeyi == 0 || !IsPriceLabelCategory(row.komrakkeyi))
        return 0;
    kavData variantRow;
    if (const int32_t rc = ClientKavMgr(factory).LoadByKey(kavKeyObj(element.prokavkeyi), variantRow); rc != 0)
        return rc;
    // An entry with variant type 0 is preferred; the entry of the element's own variant type is
    // the second choice.
    const MapEntry *current = FindByKey(row.komkypkeyi, 0);
    if (!current)
        current = FindByKey(row.komkypkeyi, variantRow.kavkvtkeyi);
    const MapEntry *normal = nullptr;
    const MapEntry *label = nullptr;
    // The partner may be missing from the map without harm as long as it is not needed. A current
    // template that is not in the map, or has the suffix inside its name, leaves both pointers
    // null, which ends in the not-found error if the component shows a saving.
    if (current) {
        ZTWString partner;
        const int32_t role = TemplateRole(current->name, m_suffix, partner);
        if (role == 0) {
            normal = current;
            label = FindByName(partner);
        } else if (role == 1) {
            label = current;
            normal = FindByName(partner);
        }
    }
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = component.LoadLayoutBlob(*layout.GetData()); rc != 0)
        return rc;
    bool absoluteShown = false, percentageShown = false;
    // Only looks: the callback returns false for each mark, whereas the one in AssignTemplate
    // returns true for marks it has changed. Type '4' counts like '2', because AssignTemplate
    // turns '2' into '4' when it binds a saving to a certain price.
    if (const int32_t rc = template_exchange::ForEachPlaceholder(layout, false,
                                                                     [&](PlhMark &mark) {
                                                                         if (mark.plhtype != '2' && mark.plhtype != '4')
                                                                             return false;
                                                                         const int32_t code =
                                                                             static_cast<uint8_t>(mark.plhfield);
                                                                         absoluteShown |= code == m_absoluteCode;
                                                                         percentageShown |= code == m_percentageCode;
                                                                         return false;
                                                                     });
        rc != 0)
        return rc;
    // A component that shows neither saving has nothing to compare and keeps its template, even
    // when the prices differ.
    if (!absoluteShown && !percentageShown)
        return 0;

    prsKeyObj price(givenPrice);
    bool took = false;
    ZTKeyArr assigned;
    if (const int32_t rc = component.GetArticleKeys(assigned); rc != 0)
        return rc;
    std::vector<artKeyObj> articles;
    // Articles assigned to the component limit the comparison to their prices; without any, all
    // articles of the element take part.
    if (assigned.GetCount() == 0) {
        ZTObjArr keys;
        if (const int32_t rc = ClientElementMgr(factory).GetElementArticleKeys(element, keys); rc != 0)
            return rc;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const artKeyObj *>(keys.GetAt(i)))
                articles.push_back(*key);
    } else {
        for (int32_t i = 0; i < assigned.GetCount(); ++i)
            articles.push_back(artKeyObj(assigned.GetAt(i), element.prokavkeyi));
        // With one assigned article and no given price, that article supplies the price to bind.
        // The number -1 means not found yet and is replaced in the price loop; a price passed in
        // by the caller is left as it is.
        if (assigned.GetCount() == 1 && price.prsartkeyi == 0) {
            price.prsartkeyi = assigned.GetAt(0);
            price.prskavkeyi = element.prokavkeyi;
            price.prsnums = -1;
            took = true;
        }
    }
    ClientArticleMgr articleMgr(factory);
    std::vector<prsKeyObj> prices;
    // Keys are collected for all articles before any price is read, so that one loop can feed both
    // comparisons. Articles that cannot be found are passed over.
    for (const artKeyObj &key : articles) {
        if (!articleMgr.FindArticle(key, 0))
            continue;
        ZTKeyArr numbers;
        if (const int32_t rc = found->CollectPriceNumbers(key.artkeyi, numbers); rc != 0)
            return rc;
        for (int32_t n = 0; n < numbers.GetCount(); ++n)
            prices.push_back(prsKeyObj(key.artkeyi, element.prokavkeyi, static_cast<int16_t>(numbers.GetAt(n))));
    }
    SavingComparison absolute, percentage;
    for (const prsKeyObj &key : prices) {
        const Price *read = articleMgr.FindPrice(key);
        if (!read)
            continue;
        // Settles on the lowest number among the article's readable prices: with 3, 1 and 2 it
        // goes from -1 to 3, then to 1.
        if (took && key.prsartkeyi == price.prsartkeyi && (price.prsnums == -1 || key.prsnums < price.prsnums))
            price.prsnums = key.prsnums;
        ZTWString text;
        int64_t value = 0;
        if (absoluteShown && m_absoluteColumn >= price_label_exchanger::kFirstValueColumn) {
            read->GetFieldText(m_absoluteColumn - price_label_exchanger::kFirstValueColumn, text, 0);
            // An empty text is not taken at all, so a price without a saving does not count as
            // differing from one that has it.
            if (SavingOfText(text, separator, 1, value))
                absolute.Take(value, key);
        }
        if (percentageShown && m_percentageColumn >= price_label_exchanger::kFirstValueColumn) {
            read->GetFieldText(m_percentageColumn - price_label_exchanger::kFirstValueColumn, text, 0);
            if (SavingOfText(text, separator, 0, value))
                percentage.Take(value, key);
        }
    }
    // No price of the article could be read, so the article key goes back to 0, which
    // AssignTemplate understands as no price to bind.
    if (took && price.prsnums == -1) {
        price.prsartkeyi = 0;
        price.prsnums = 0;
    }
    // One differing column is enough: 5,00 and 7,50 are taken as 500 and 750 and call for the
    // label template, even if the percentages agree. With no saving or a single one nothing
    // differs, and the normal template is the target.
    const bool differs = absolute.differs || percentage.differs;
    const MapEntry *target = differs ? label : normal;
    if (!target || target->key == 0)
        return CompErr::PRICE_LABEL_TEMPLATE_NOT_FOUND;
    // Already on the right template; leaving here keeps the component unwritten and switched at 0.
    if (target->key == row.komkypkeyi)
        return 0;
    // When nothing differs, both flags are 0 and the largest prices are ignored, so placeholders
    // of the normal template are bound only to the single price, if there is one.
    if (const int32_t rc = AssignTemplate(component, *target, differs ? absolute.differs : 0, absolute.largestPrice,
                                          differs ? percentage.differs : 0, percentage.largestPrice, price);
        rc != 0)
        return rc;
    switched = 1;
    if (m_showMessage) {
        ZTWString text = GetTextById(price_label_exchanger::kSwitchedText);
        text.Replace(u"<ELENAME>", found->GetData().probezc.GetText(), 1);
        text.Replace(u"<COMPNAME>", component.GetName().GetText(), 1);
        ZTDiscard(IxModalAlert(text, IxAlertOk, 3, 0), "the message has only OK");
    }
    return 0;
}

// Rebuilds the component from the target template: loads its layout and preview, binds
// placeholders in that layout, then writes the row and the content. The layout comes from the
// template and not from the component, so bindings made in the old content are not carried over.
int32_t PriceLabelExchanger::AssignTemplate(LComponent &component, const MapEntry &target, int32_t absoluteDiffers,
                                            const prsKeyObj &largestAbsolute, int32_t percentageDiffers,
                                            const prsKeyObj &largestPercentage, const prsKeyObj &price) const {
    // A column that is not configured has no code; the other one still binds.
    if (target.key == 0 || (m_absoluteCode == kNoCode && m_percentageCode == kNoCode))
        return 0;
    DataModelFactory *factory = Factory();
    CompTemplate *found =
        ClientCompTemplateMgr(factory).GetCompTemplate(kypKeyObj(target.key, target.variantType), 0, 0);
    if (!found)
        return VESKNGERR_KYP_NOTFOUND;
    IxLayObj layout;
    if (!layout.GetData())
        return ZTErr::ALLOCERR;
    if (const int32_t rc = found->ReadContent(*layout.GetData()); rc != 0)
        return rc;
    ZTBitMapRef preview;
    // A template without a thumbnail is accepted and leaves the preview as constructed; any other
    // read error stops before the component is changed.
    if (const int32_t rc = found->ReadThumbnail(preview); rc != 0 && rc != VESKNGERR_BLO_NOTFOUND)
        return rc;
    if (absoluteDiffers || percentageDiffers || price.prsartkeyi != 0) {
        const int32_t rc = template_exchange::ForEachPlaceholder(layout, true, [&](PlhMark &mark) {
            const int32_t code = static_cast<uint8_t>(mark.plhfield);
            // The saving branches must come before the general '2' branch, which would otherwise
            // bind the mark to the single price. With savings of 500 and 750, a '2' mark with the
            // absolute code becomes '4' and carries the article and number of the 750 price.
            if (mark.plhtype == '2' && absoluteDiffers && code == m_absoluteCode) {
                mark.plhtype = '4';
                mark.artkeyi = largestAbsolute.prsartkeyi;
                mark.prsnums = largestAbsolute.prsnums;
                return true;
            }
            // Bound separately, since the largest percentage may belong to another price than the
            // largest absolute saving.
            if (mark.plhtype == '2' && percentageDiffers && code == m_percentageCode) {
                mark.plhtype = '4';
                mark.artkeyi = largestPercentage.prsartkeyi;
                mark.prsnums = largestPercentage.prsnums;
                return true;
            }
            // From here on marks need the single price; without one they stay unbound, and only
            // the saving marks above have been changed.
            if (price.prsartkeyi == 0)
                return false;
            // These types receive the article alone, without a price number: '1' becomes '3' and
            // 'A' becomes 'B'.
            if (mark.plhtype == '1' || mark.plhtype == 'A') {
                mark.plhtype = mark.plhtype == '1' ? '3' : 'B';
                mark.artkeyi = price.prsartkeyi;
                return true;
            }
            if (mark.plhtype == '2') {
                mark.plhtype = '4';
                mark.artkeyi = price.prsartkeyi;
                mark.prsnums = price.prsnums;
                return true;
            }
            return false;
        });
        if (rc != 0)
            return rc;
    }
    // The frame size follows the new layout, as the component's old width and height belonged to
    // the former template.
    ZTRealRect bounds;
    layout.GetBounds(bounds);
    // Changes a copy of the row and hands it over through SetData, so key, size and the raised
    // komvnrs arrive together.
    komData row(component.GetData());
    row.komkypkeyi = target.key;
    row.komwidi = template_exchange::ToFixed(bounds.right - bounds.left);
    row.komheii = template_exchange::ToFixed(bounds.bottom - bounds.top);
    row.komvnrs = static_cast<int16_t>(row.komvnrs + 1);
    if (const int32_t rc = component.SetData(row, 0); rc != 0)
        return rc;
    ZTBinary bytes;
    // Must come after the placeholder pass: the bytes, like the checksum below, are taken from the
    // layout with its bound marks and have to describe the same content.
    if (const int32_t rc = ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes); rc != 0)
        return rc;
    return template_exchange::WriteFromTemplate(component, bytes,
                                                static_cast<int32_t>(layout.GetData()->GetChecksum()), preview, *found);
}
