/*
 * Answers a thumbnail list's questions about the images assigned to an element or an article.
 * Collect gathers the assignments together with the sub-elements; the other calls filter picture
 * keys, preload their rows and read one picture's name, thumbnail, flags and info lines. Managers
 * are built on the session's factory for the length of a call and the connector is looked up again
 * on each use, so the image type names are the one result kept between calls.
 */
#include "modules/picturesui/models/AssignedImagesStore.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bldData.h"
#include "managers/objects/Element.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientGozMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/values/ImageAssignment.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/picturesui/models/OpenedPict.h"

namespace vesk::modPict {

namespace assigned_images_store {

constexpr int16_t kAssignedFilteredEdition = 13;

IModPict *AssignedPictures() {
    ModPictPtr handle;
    return handle.Get();
}

} // namespace assigned_images_store

using namespace assigned_images_store;

// The cast yields null when the module's connector is of another class, so callers need a single
// null test for both that case and an absent pictures module.
ZentPictCon2 *AssignedImagesStore::Connector() {
    IModPict *pictures = AssignedPictures();
    return pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetPictCon()) : nullptr;
}

// The factory is tested as well as the login because the managers used by the other methods are
// built on it.
bool AssignedImagesStore::IsLoggedIn() {
    return m_app.IsLoggedIn() != 0 && m_app.GetDataModelFactory() != nullptr;
}

bool AssignedImagesStore::IsCustomerEdition() {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    return factory && CentralConfig(factory).IsCustomer(kAssignedFilteredEdition);
}

// The text is emptied first, so it stays empty on an error as well as when the section is absent.
// An absent section counts as success and returns 0; a missing entry takes the empty default.
int32_t AssignedImagesStore::ReadVisibleMediaTypes(ZTWString &text) {
    text.Empty();
    ZTWConfig *central = nullptr;
    if (const int32_t rc = ClientCentralConfigMgr(m_app.GetDataModelFactory()).GetSection("VESK", central, 0))
        return rc;
    if (!central)
        return 0;
    central->SetSectionA("Image", 0);
    central->GetString("VisibleMediaTypes", text, u"");
    return 0;
}

// An article that can be found takes precedence and the element is then not looked at. Otherwise
// the element's articles, the articles of its sub-elements, its own assignments and those of the
// sub-elements are added in that order. Both output lists are reset first, so an unknown element
// gives an empty result with code 0.
int32_t AssignedImagesStore::Collect(const proKeyObj &element, const artKeyObj &article, AssignmentCollection &out) {
    out.assignments.Reset(0);
    out.subElements.Reset(0);
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    ClientArticleMgr articles(factory);
    ClientGozMgr tags(factory);
    ClientElementMgr elements(factory);
    // Adds one article's own assignments and, with withTags, what KeysSharingTag delivers for it.
    // The steps are chained on rc, so the first failure skips the rest and is handed to the
    // caller.
    const auto addArticle = [&](const artKeyObj &key, bool withTags) {
        ZTObjArr part;
        int32_t rc = articles.GetArticleImageAssignments(key, part, 1);
        if (rc == 0)
            rc = out.assignments.AddCopies(part);
        if (rc == 0 && withTags)
            rc = tags.KeysSharingTag(key, part);
        if (rc == 0 && withTags)
            rc = out.assignments.AddCopies(part);
        return rc;
    };
    if (article.artkeyi != 0 && articles.FindArticle(article, 0))
        return addArticle(article, true);
    const Element *loaded = element.prokeyi != 0 ? elements.FindElement(element, 0) : nullptr;
    if (!loaded)
        return 0;
    ZTObjArr articleKeys;
    int32_t rc = loaded->CollectArticleKeys(articleKeys, 0);
    for (int32_t i = 0; rc == 0 && i < articleKeys.GetCount(); ++i)
        rc = addArticle(static_cast<const artKeyObj &>(*articleKeys.GetAt(i)), true);
    // This list is walked twice below, for the sub-elements' articles and for their own
    // assignments, and is also part of the result, so it must be filled before either loop.
    if (rc == 0 && loaded->IsComposite())
        rc = elements.GetSubElements(element, 0, out.subElements);
    for (int32_t i = 0; rc == 0 && i < out.subElements.GetCount(); ++i) {
        const Element *sub = elements.FindElement(static_cast<const proKeyObj &>(*out.subElements.GetAt(i)), 0);
        ZTObjArr subArticles;
        if (sub)
            rc = sub->CollectArticleKeys(subArticles, 0);
        // Articles reached through a sub-element are added without the tag step, unlike those of
        // the element itself.
        for (int32_t a = 0; rc == 0 && a < subArticles.GetCount(); ++a)
            rc = addArticle(static_cast<const artKeyObj &>(*subArticles.GetAt(a)), false);
    }
    ZTObjArr own;
    if (rc == 0)
        rc = elements.GetImageAssignments(element, own, 1);
    if (rc == 0)
        rc = out.assignments.AddCopies(own);
    for (int32_t i = 0; rc == 0 && i < out.subElements.GetCount(); ++i) {
        rc = elements.GetImageAssignments(static_cast<const proKeyObj &>(*out.subElements.GetAt(i)), own, 1);
        if (rc == 0)
            rc = out.assignments.AddCopies(own);
    }
    return rc;
}

// False covers a missing connector or factory, a row that cannot be read, a failed read of the
// type names and a type without a name. In these cases name is left as the caller passed it.
bool AssignedImagesStore::GetMediaTypeName(int32_t image, ZTWString &name) {
    ZentPictCon2 *connector = Connector();
    DataModelFactory *factory = m_app.GetDataModelFactory();
    bldData row;
    if (!connector || !factory || !connector->GetRecordRow(image, row))
        return false;
    // The flag is set after a successful read, so a failed one is tried again on the next call.
    if (!m_typeNamesRead) {
        if (ImageTypeMgr(factory).ListImageTypeNames(m_typeNames) != 0)
            return false;
        m_typeNamesRead = true;
    }
    const int32_t at = m_typeNames.FindKey(row.bldbtykeyi);
    const ZTWString *found = at >= 0 ? m_typeNames.GetTextAt(at) : nullptr;
    if (!found)
        return false;
    name = *found;
    return true;
}

int32_t AssignedImagesStore::FilterVisible(const ZTKeyArr &keys, ZTKeyArr &permitted) {
    ZentPictCon2 *connector = Connector();
    if (!connector)
        return permitted.CopyFrom(keys);
    return connector->FilterVisiblePictures(keys, permitted, keys.GetCount(), nullptr);
}

int32_t AssignedImagesStore::LoadRows(const ZTKeyArr &keys) {
    ZentPictCon2 *connector = Connector();
    return connector ? connector->PreloadPictures(keys) : 0;
}

bool AssignedImagesStore::MaySeeAllImages() {
    IModPict *pictures = AssignedPictures();
    return pictures && pictures->MaySeeAllImages() != 0;
}

// Returns 0 with the facts untouched when there is no connector or the opened image is null, so 0
// alone does not prove that anything was read.
int32_t AssignedImagesStore::ReadImage(int32_t image, AssignedImageFacts &facts) {
    IModPict *pictures = AssignedPictures();
    ZentPictCon2 *connector = Connector();
    if (!pictures || !connector)
        return 0;
    ZTPict2 *opened = nullptr;
    const int32_t rc = pictures->OpenImage(image, opened);
    // The image goes into its holder before rc is tested, so the early return passes through the
    // holder too.
    OpenedPict picture(opened);
    if (rc != 0 || !picture)
        return rc;
    picture->GetName(facts.name);
    ZTDiscard(picture->GetBitmap(ZTPict2::kKindThumbnail, facts.thumbnail), "a cell without a picture");
    bldData row;
    if (connector->GetRecordRow(image, row)) {
        facts.hidden = row.bldhids;
        facts.date = row.bldmfud;
    } else {
        // The value -1 sets a row that could not be read apart from a real hidden flag; the date
        // is then left as it was.
        facts.hidden = -1;
    }
    facts.expired = connector->IsPictureExpired(image) ? 1 : 0;
    facts.markColour = connector->GetPictureState(image);
    pictures->GetImageDetails(facts.infoLines, bldKeyObj(image), nullptr);
    return 0;
}

// The object type in the key decides which manager is asked. Any other type, an assignment that is
// not found and a missing factory give 0.
int16_t AssignedImagesStore::GetAssignmentNumber(const bozKeyObj &assignment) {
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    const ImageAssignment *found = nullptr;
    if (assignment.boztyps == ImageAssignment::kElementObject)
        found = ClientElementMgr(factory).GetImageAssignment(assignment);
    else if (assignment.boztyps == ImageAssignment::kArticleObject)
        found = ClientArticleMgr(factory).GetArticleImageAssignment(assignment);
    return found ? found->GetRow().boznums : 0;
}

} // namespace vesk::modPict
