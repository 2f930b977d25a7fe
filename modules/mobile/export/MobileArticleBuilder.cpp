// The article nodes of an element node: the article's marked fields and attributes, and one node
// per price with the price's marked fields.
#include "modules/mobile/export/MobileExporter.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/fdfData.h"
#include "datamodel/ftyData.h"
#include "datamodel/lanData.h"
#include "datamodel/mobile/VeskMobileArticle.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileProperty.h"
#include "datamodel/prsData.h"
#include "managers/proxies/ClientAflMgr.h"
#include "managers/proxies/ClientArtMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/proxies/ClientPrsMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExportRules.h"

#include <string>

namespace mobile_article_builder {

// Meta type of the definitions of article and price fields; the mobile flag; amounts.
constexpr int16_t kArticleFields = 1;
constexpr int32_t kMobileFlag = 0x40;
constexpr int16_t kAmountType = 6;

// A column the row lacks reads as the empty text, not as an error, so its property is still added,
// with an empty value.
ZTWString ColumnText(const ZTDataSet2 &row, const std::string &column) {
    const int32_t index = row.FindColumn(column.c_str());
    return index >= 0 ? row.GetWText(index) : ZTWString();
}

[[nodiscard]] int32_t AddProperty(ZTObjArr &properties, const ZTWString &name, const ZTWString &value) {
    VeskMobileProperty property;
    property.name = name;
    property.value = value;
    return properties.Add(property);
}

using Translation = ZTWString (LanguageMgr::*)(const ZTObject &, int32_t, const ZTObject &);

// The free fields "<prefix>1c" to "<prefix><count>c" that are marked for the mobile export.
[[nodiscard]] int32_t AddFreeFields(ZTObjArr &properties, const ZTDataSet2 &row, const char *prefix, int count,
                                    const ZTObjArr &definitions, LanguageMgr &languages, Translation translate,
                                    const ZTObject &type, const lanKeyObj &language) {
    // Both ends are included: prefix "artvf" with count 10 tries "artvf1c" to "artvf10c". A column
    // without a marked definition is skipped, so gaps in the numbering do no harm.
    for (int n = 1; n <= count; ++n) {
        const std::string column = prefix + std::to_string(n) + "c";
        const fdfData *definition = MobileExportedField(definitions, column);
        if (!definition)
            continue;
        // The caller chooses the translation method, since article and price fields are translated
        // by different ones. Without a translation the label falls back to the name in the
        // definition.
        ZTWString label = (languages.*translate)(type, row.FindColumn(column.c_str()), language);
        if (label.GetLength() == 0)
            label = definition->fdfbezc;
        ZTWString value = ColumnText(row, column);
        if (definition->fdftyps == kAmountType)
            value = MobileAmountText(value);
        if (const int32_t rc = AddProperty(properties, label, value); rc != 0)
            return rc;
    }
    return 0;
}

} // namespace mobile_article_builder

using namespace mobile_article_builder;

// Adds one VeskMobileArticle to the node for each price of the article. The properties that do not
// depend on the price are gathered once and then copied into every entry, so an article without
// prices adds nothing at all. The first failing step ends the method with its code; entries added
// before it stay in the node.
int32_t MobileExporter::BuildArticles(const artKeyObj &article, int32_t variantType, const MobileExportContext &context,
                                      const lanKeyObj &language, VeskMobileElement &node) {
    // Key 0 stands for no article: the node stays untouched and the call succeeds.
    if (article.artkeyi == 0)
        return 0;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    artData row;
    if (const int32_t rc = ClientArtMgr(factory).LoadByKey(article, row); rc != 0)
        return rc;
    // This one list serves the fixed article columns, the free article fields and, further down,
    // the free price fields.
    ZTObjArr definitions;
    if (const int32_t rc = ClientFdfMgr(factory).LoadByObject(row.artatykeyi, kArticleFields, definitions); rc != 0)
        return rc;
    LanguageMgr languages(factory);
    const atyKeyObj articleType(row.artatykeyi);

    // The properties every article node of the article gets.
    ZTObjArr properties;
    // The numbers are text ids for the labels; the values come from the article's row.
    const struct {
        const char *column;
        int32_t name;
    } fixed[] = {{"artanrc", 0x40012}, {"artbezc", 0x60021}, {"artbnrc", 0x40013}, {"artinfc", 0x60024}};
    // The order of the table is the order of the properties; a column that is not marked for the
    // export is left out.
    for (const auto &f : fixed)
        if (MobileExportedField(definitions, f.column))
            if (const int32_t rc = AddProperty(properties, GetTextById(f.name), ColumnText(row, f.column)); rc != 0)
                return rc;
    if (const int32_t rc = AddFreeFields(properties, row, "artvf", 10, definitions, languages,
                                         &LanguageMgr::GetArticleFieldTranslation, articleType, language);
        rc != 0)
        return rc;
    // LoadByArticles takes a list of keys, so the single article is wrapped in one.
    ZTObjArr articles;
    if (const int32_t rc = articles.Add(article); rc != 0)
        return rc;
    ZTObjArr attributes;
    if (const int32_t rc = ClientAflMgr(factory).LoadByArticles(articles, attributes); rc != 0)
        return rc;
    for (int32_t i = 0; i < attributes.GetCount(); ++i) {
        const auto *attribute = dynamic_cast<const aflData *>(attributes.GetAt(i));
        if (!attribute)
            continue;
        // The type holds the flag, the name and the value format of the attribute, so it is loaded
        // before anything is decided. A type that cannot be loaded fails the whole article instead
        // of dropping the one attribute.
        ftyData type;
        if (const int32_t rc = ClientFtyMgr(factory).LoadByKey(ftyKeyObj(attribute->aflftykeyi), type); rc != 0)
            return rc;
        // Only the bit 0x40 counts: flags 0x41 pass, flags 0x21 do not.
        if (!(type.ftyflgi & kMobileFlag))
            continue;
        ZTWString name = languages.GetRecordTranslation(type, type.FindColumn("ftybezc"), language);
        if (name.GetLength() == 0)
            name = type.ftybezc;
        const ZTWString value = type.ftytyps == kAmountType ? MobileAmountText(attribute->aflfldc) : attribute->aflfldc;
        if (const int32_t rc = AddProperty(properties, name, value); rc != 0)
            return rc;
    }

    ZTObjArr prices;
    if (const int32_t rc = ClientPrsMgr(factory).LoadByArtKav(article, prices); rc != 0)
        return rc;
    const std::string recommended(context.PriceRecommendedField.GetText(), context.PriceRecommendedField.GetLength());
    for (int32_t i = 0; i < prices.GetCount(); ++i) {
        const auto *price = dynamic_cast<const prsData *>(prices.GetAt(i));
        if (!price)
            continue;
        VeskMobileArticle entry;
        // The last two decimal digits hold the price number: article key 1234 with price number 5
        // gives 123405. The ids of two articles stay apart as long as price numbers lie between 0
        // and 99.
        entry.nUID = price->prsartkeyi * 100 + price->prsnums;
        entry.artkeyi = row.artkeyi;
        entry.artkavkeyi = variantType;
        entry.artprsnums = price->prsnums;
        entry.artbezc = row.artbezc;
        entry.artvfrd = row.artvfrd;
        entry.artvtod = row.artvtod;
        entry.artprsc = MobileAmountText(price->prsprsc);
        // The node takes the id of the first entry; once proartc is filled, later prices and later
        // calls for the same node leave it alone.
        if (node.proartc.GetLength() == 0)
            node.proartc = entry.FormatId();
        // The recommended price is read only when the configured name contains "prs" and is a
        // column of the price row. An empty setting fails the first test, and artrecprsc then
        // keeps its initial value.
        if (recommended.find("prs") != std::string::npos && price->FindColumn(recommended.c_str()) >= 0)
            entry.artrecprsc = MobileRecommendedPriceText(ColumnText(*price, recommended));
        // The shared properties go in first and the price's own fields are appended, so each entry
        // lists the article's properties before those of its price.
        if (const int32_t rc = entry.properties.CopyFrom(properties); rc != 0)
            return rc;
        // The article type, not the price, is the object whose translations name the price fields.
        if (const int32_t rc = AddFreeFields(entry.properties, *price, "prsvf", 20, definitions, languages,
                                             &LanguageMgr::GetPriceFieldTranslation, articleType, language);
            rc != 0)
            return rc;
        if (const int32_t rc = node.articles.Add(entry); rc != 0)
            return rc;
    }
    return 0;
}
