/*
 * Reads the category and separator settings at login and decides whether a frame holds feature
 * points the user may change. ReadConfiguration resets the state and passes the section to
 * ReadSettings, which settles the raw and the plain form of the delimiter. IsFeaturePointFrame
 * relies on ResolveCategory, which turns the category name into a raster key and keeps it with the
 * catalogue type it was found for. The text helpers work on interchange text, where markup
 * characters are escaped.
 */
#include "modules/fields/ModFeaturePoint.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "base/io/xml/ZTXmlEscape.h"
#include "ix/objects/IxInterchangeRoutines.h"
#include "ix/objects/IxStory.h"
#include "app/core/FrontDocumentSeam.h"
#include "base/core/container/LBArray2.h"
#include "datamodel/dokData.h"
#include "datamodel/komData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"

#include <new>
#include <string>

namespace mod_feature_point {

constexpr char16_t kDefaultDelimiter[] = u", ";
constexpr char16_t kDefaultPriceDelimiter[] = u" ";

bool LooksLikeMarkup(const ZTWString &text) {
    const int32_t open = text.FindChar(u'<');
    // The closing bracket has to come after the opening one, so a delimiter such as "> <" stays
    // plain text.
    return open >= 0 && text.FindChar(u'>', open) >= 0;
}

// The character that ends at position `at` of interchange text and how many units it takes: an
// escaped markup character counts as the one it stands for.
char16_t CharBefore(const ZTWString &text, int32_t at, int32_t &width) {
    // The width tells the caller how many units to delete. Text ending in the escaped ampersand
    // gives width 5 and the ampersand itself; a semicolon that ends none of the listed entities
    // gives width 1.
    width = at > 0 ? 1 : 0;
    const char16_t last = text.GetAt(at - 1);
    if (last != u';')
        return last;
    static constexpr struct {
        const char16_t *entity;
        char16_t character;
    } kEntities[] = {{u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}, {u"&apos;", u'\''}};
    for (const auto &e : kEntities) {
        const int32_t length = static_cast<int32_t>(std::char_traits<char16_t>::length(e.entity));
        // The search starts where the entity would have to begin, and a hit further on does not
        // count. The length test before it keeps the start from going negative.
        if (at >= length && text.Find(e.entity, at - length) == at - length) {
            width = length;
            return e.character;
        }
    }
    return last;
}

} // namespace mod_feature_point

using namespace mod_feature_point;

DataModelFactory *ModFeaturePoint::Factory() const {
    // The application's factory wins; the one from the constructor serves when there is no
    // application or it has no factory yet.
    if (IModuleApp *app = GetApp())
        if (DataModelFactory *factory = app->GetDataModelFactory())
            return factory;
    return m_factory;
}

// Runs before each reading of the configuration and at logout. Clearing the catalogue type
// together with the key makes the next ResolveCategory look the category up again.
void ModFeaturePoint::ResetState() {
    m_enabled = 0;
    m_category.Empty();
    m_text.Empty();
    m_delimiter.Empty();
    m_priceDelimiter.Empty();
    m_paragraphStart.Empty();
    m_plainDelimiter.Empty();
    m_markupDelimiter = 0;
    m_categoryCatalogType = 0;
    m_categoryKey = 0;
}

int32_t ModFeaturePoint::ReadConfiguration() {
    ResetState();
    DataModelFactory *factory = Factory();
    if (!factory || !CentralConfig(factory).IsCustomer(kCustomer))
        return 0;
    // Set before the section is read, so the module counts as enabled even without settings. The
    // category is then empty, no key gets resolved, and IsFeaturePointFrame answers false.
    m_enabled = 1;
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0))
        return rc;
    if (!central)
        return 0;
    return ReadSettings(*central);
}

int32_t ModFeaturePoint::ReadSettings(ZTWConfig &central) {
    central.SetSectionA("FeaturePoints", 0);
    ZTDiscard(central.GetString("FeaturePointCategory", m_category, u""), "a missing key reads as empty");
    ZTDiscard(central.GetString("FeaturePointText", m_text, u""), "a missing key reads as empty");
    ZTDiscard(central.GetString("FeaturePointDelimiter", m_delimiter, kDefaultDelimiter),
              "a missing key keeps the default");
    ZTDiscard(central.GetString("FeaturePointPriceDelimiter", m_priceDelimiter, kDefaultPriceDelimiter),
              "a missing key keeps the default");
    ZTDiscard(central.GetString("FeaturePointParagraphStart", m_paragraphStart, u""), "a missing key reads as empty");
    // The plain form starts as the raw setting and is replaced below only when the delimiter is
    // read as a story.
    m_plainDelimiter = m_delimiter;
    m_markupDelimiter = 0;
    if (m_category.IsEmpty() || m_delimiter.IsEmpty() || !LooksLikeMarkup(m_delimiter))
        return 0;
    IxStory story;
    if (const int32_t rc = StoryFromXMLText(m_delimiter, story, 1, 1, 0)) {
        // With an empty plain form UpdateFeaturePoints creates no end detector and
        // TrimTrailingDelimiter removes nothing. The markup flag is still 0, so DelimiterText
        // escapes the raw setting.
        m_plainDelimiter.Empty();
        return rc;
    }
    m_plainDelimiter = story.GetText();
    m_markupDelimiter = 1;
    return 0;
}

ZTWString ModFeaturePoint::DelimiterText() const {
    if (m_markupDelimiter)
        return m_delimiter;
    ZTWString text;
    AppendPlainText(text, m_delimiter);
    return text;
}

void ModFeaturePoint::AppendPlainText(ZTWString &out, const ZTWString &text) {
    out.Append(ZTXmlEscapeWString(text));
}

void ModFeaturePoint::TrimTrailingDelimiter(ZTWString &text, const ZTWString &plainDelimiter) {
    const int32_t count = plainDelimiter.GetLength();
    if (count < 2)
        return;
    int32_t at = text.GetLength();
    // Compares from the last delimiter character backwards and deletes as it goes. With the
    // delimiter comma and blank, the text "x, " followed by a closing tag becomes "x" followed by
    // that tag: the tag is stepped over, then the blank and the comma are deleted.
    for (int32_t i = count - 1; i >= 0; --i) {
        const char16_t wanted = plainDelimiter.GetAt(i);
        if (wanted == u'<' || wanted == u'>')
            return;
        // Tags are passed over backwards: a '>' opens one, the matching '<' closes it.
        while (at > 0 && text.GetAt(at - 1) == u'>') {
            int32_t open = at - 1;
            while (open > 0 && text.GetAt(open) != u'<')
                --open;
            // A '>' without a '<' before it is not the end of a tag, so trimming stops there.
            if (text.GetAt(open) != u'<')
                return;
            at = open;
        }
        int32_t width = 0;
        if (at == 0 || CharBefore(text, at, width) != wanted)
            return;
        text.Delete(at - width, width);
        at -= width;
    }
}

int32_t ModFeaturePoint::ResolveCategoryOfCatalogType(int32_t catalogType) {
    DataModelFactory *factory = Factory();
    // The same catalogue type as last time needs no new lookup, even when that lookup found no
    // category and left the key at 0.
    if (m_category.IsEmpty() || !factory || catalogType == 0 || catalogType == m_categoryCatalogType)
        return 0;
    LBArray2 categories;
    // An error returns before the key or the catalogue type is touched, so the two still belong
    // together.
    if (const int32_t rc = RasterMgr(factory).FillRasterCategoryList(ktyKeyObj(catalogType), 0, categories))
        return rc;
    m_categoryKey = 0;
    for (int32_t i = 0; i < categories.GetCount(); ++i)
        if (const ZTWString *name = categories.GetTextAt(i); name && *name == m_category) {
            m_categoryKey = categories.GetKeyAt(i);
            break;
        }
    m_categoryCatalogType = catalogType;
    return 0;
}

int32_t ModFeaturePoint::ResolveCategory(const IxUIDRef &document) {
    DataModelFactory *factory = Factory();
    if (m_category.IsEmpty() || !factory || document.IsNull())
        return 0;
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    int32_t catalogType = 0;
    // The database context decides first and the template is asked only without one. If neither is
    // found the type stays 0, for which the call below looks nothing up.
    if (Document *object = routines.getDocDbContext ? routines.getDocDbContext(factory, document) : nullptr)
        catalogType = object->GetKtyKey().ktykeyi;
    else if (DocTemplate *templ = routines.loadVgbOfObject ? routines.loadVgbOfObject(factory, document) : nullptr)
        catalogType = templ->GetData().vgbktykeyi;
    return ResolveCategoryOfCatalogType(catalogType);
}

bool ModFeaturePoint::IsFeaturePointFrame(const IxUIDRef &document, const IxUIDRef &frame) {
    DataModelFactory *factory = Factory();
    if (!factory || !m_enabled || document.IsNull() || frame.IsNull())
        return false;
    // This has to come before the key test below, because it fills m_categoryKey for the
    // document's catalogue type. A lookup error reads as "not a feature-point frame".
    if (!m_category.IsEmpty() && ResolveCategory(document) != 0)
        return false;
    DokSlug documentSlug;
    KomSlug componentSlug;
    if (m_categoryKey == 0 || IxSlugUtils::GetSlug(document, documentSlug) != 1 ||
        IxSlugUtils::GetSlug(frame, componentSlug) != 1 || componentSlug.komkey == 0)
        return false;
    const LComponent *component =
        ClientComponentMgr(factory).FindComponent(komKeyObj(componentSlug.komkey, componentSlug.kavkey), 0);
    // The component must be of type 1 and in the resolved category; one that is not found is
    // refused as well.
    if (!component || component->GetData().komtyps != 1 || component->GetData().komrakkeyi != m_categoryKey)
        return false;
    // The rights are the catalogue variant's too: the key needs both parts.
    const dokKeyObj key(documentSlug.dokkey, documentSlug.kavkey);
    return DocumentRightsMgr(factory).MayModifyTextContent(key, nullptr) != 0;
}

ModVeskLayoutBase *MakeModFeaturePoint() {
    return new (std::nothrow) ModFeaturePoint;
}
