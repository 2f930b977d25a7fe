/*
 * Builds the rows of an image list from the assignments of one element or article and answers
 * questions about them. LoadAssignments drives it: it collects, keeps the first visible assignment
 * of each image, reads those images into CAssignedImage objects and publishes them. The shown
 * assignments, image keys and images are three containers sharing one index, so they must be
 * filled and emptied together. The full collection stays in m_collected, which lets the queries by
 * type find assignments that have no row of their own.
 */
#include "modules/picturesui/models/AssignImagesImageListData.h"

#include "base/core/misc/ZTImageList.h"
#include "base/core/object/ZTErrors.h"
#include "ix/window/IxImageListItem.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/pictures/PictErrors.h"

#include <algorithm>
#include <new>

namespace vesk::modPict {

namespace assign_images_model {

// These are compared with goztyps, while boztyps is compared with kElementType and kArticleType;
// the two sets of numbers must not be mixed.
constexpr int16_t kAssignedTagOfElement = 230;
constexpr int16_t kAssignedTagOfArticle = 210;
constexpr int16_t kAssignedTagOfImage = 140;

int32_t AssignedImageKeyOf(const ZTObject &assignment) {
    if (const auto *image = dynamic_cast<const bozKeyObj *>(&assignment))
        return image->bozbldkeyi;
    if (const auto *tag = dynamic_cast<const gozKeyObj *>(&assignment))
        return tag->gozobjkeyi;
    // Zero means no image, and LoadAssignments passes over such an assignment.
    return 0;
}

ZTWString CaptionNumber(int32_t n) {
    ZTWString text;
    // %ld expects a long, which int32_t need not be, hence the cast.
    text.Format(u"%ld", static_cast<long>(n));
    return text;
}

// Split at every comma; the parts stay as written, so "TIFF " does not name "TIFF".
std::vector<ZTWString> SplitMediaTypes(const ZTWString &text) {
    std::vector<ZTWString> parts;
    if (text.IsEmpty())
        return parts;
    int32_t from = 0;
    // The end position itself is still visited, so a trailing comma yields an empty last part:
    // "TIFF," has length 5, gives "TIFF", then goes on at 5 and adds "". An empty text gives no
    // parts at all, which LoadAssignments takes as no filter.
    while (from <= text.GetLength()) {
        int32_t comma = text.FindChar(u',', from);
        if (comma < 0)
            comma = text.GetLength();
        parts.push_back(text.Mid(from, comma - from));
        from = comma + 1;
    }
    return parts;
}

} // namespace assign_images_model

using namespace assign_images_model;

CAssignedImage::CAssignedImage(const bozKeyObj &key, const ZTWString &caption, const ZTBitMapRef &thumbnail)
    : m_isImageAssignment(1), m_imageAssignment(key), m_caption(caption), m_thumbnail(thumbnail) {}

CAssignedImage::CAssignedImage(const gozKeyObj &key, const ZTWString &caption, const ZTBitMapRef &thumbnail)
    : m_isImageAssignment(0), m_tagAssignment(key), m_caption(caption), m_thumbnail(thumbnail) {}

// The flag set here is only a start value; Assign overwrites it with the other image's kind.
CAssignedImage::CAssignedImage(const CAssignedImage &other) : ZTHashObj(), m_isImageAssignment(1) { Assign(other); }

CAssignedImage::~CAssignedImage() {
    // Gives back the reference taken over at construction or attached in Assign. Whoever passed a
    // thumbnail to a constructor must therefore not release it as well.
    m_thumbnail.Release();
}

void CAssignedImage::Assign(const CAssignedImage &other) {
    if (&other == this)
        return;
    m_isImageAssignment = other.m_isImageAssignment;
    m_imageAssignment = other.m_imageAssignment;
    m_tagAssignment = other.m_tagAssignment;
    m_caption = other.m_caption;
    // Assign has no result to report a failure with, so a copy whose lines could not all be added
    // shows none instead of a part of them.
    if (SetInfoLines(other.m_infoLines) != 0)
        m_infoLines.SetSize(0);
    // Each copy counts the thumbnail it shows.
    if (m_thumbnail.GetBitMap() != other.m_thumbnail.GetBitMap()) {
        // The old thumbnail is let go before the new one is attached. If both images already share
        // one bitmap, the block is skipped and the reference held so far stays in force.
        m_thumbnail.Release();
        m_thumbnail.Detach();
        m_thumbnail.Attach(other.m_thumbnail.GetBitMap());
    }
    m_expired = other.m_expired;
    m_markMode = other.m_markMode;
    m_markColour = other.m_markColour;
    m_date = other.m_date;
}

int32_t CAssignedImage::GetClassId() const {
    return m_isImageAssignment ? bozKeyObj::kClassId : gozKeyObj::kClassId;
}

int32_t CAssignedImage::GetImageKey() const {
    return m_isImageAssignment ? m_imageAssignment.bozbldkeyi : m_tagAssignment.gozobjkeyi;
}

int32_t CAssignedImage::SetInfoLines(const ZTWStrArr &lines) {
    // After a failed Add the lines added so far remain; Assign then empties them, and
    // LoadAssignments drops the whole image.
    m_infoLines.SetSize(0);
    for (int32_t i = 0; i < lines.GetCount(); ++i)
        if (const int32_t rc = m_infoLines.Add(lines.GetAt(i)))
            return rc;
    return 0;
}

void CAssignedImage::SetMarkColour(int32_t packed) {
    if (packed == kNoMark) {
        m_markMode = 0;
        return;
    }
    m_markMode = 3;
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; higher bits are ignored.
    // 0xFF8000 becomes 1.0, 128 / 255 = about 0.502, and 0.0.
    const uint32_t v = static_cast<uint32_t>(packed);
    m_markColour = IxRgbColor(((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0);
}

// The source is held by reference and must outlive this object. The draw item may fail to
// allocate, which is why GetItem tests it.
AssignImagesImageListData::AssignImagesImageListData(AssignedImagesSource &source)
    : m_source(source), m_element(0, 0), m_article(0, 0), m_item(new (std::nothrow) IxImageListItem) {}

AssignImagesImageListData::~AssignImagesImageListData() = default;

const CAssignedImage *AssignImagesImageListData::GetImageAt(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(m_shown.size()) ? m_shown[static_cast<size_t>(index)].get()
                                                                     : nullptr;
}

// Empties the three parallel containers together, because a row index is used in each of them.
void AssignImagesImageListData::EmptyShown() {
    m_shownAssignments.Reset(0);
    m_shownImageKeys.FreeBlock();
    m_shown.clear();
}

void AssignImagesImageListData::ClearAssignments() {
    // A load that gets past its first check has a nonzero element or article key, so it can't
    // match these zeros. After a failed load, the same object is therefore really loaded again
    // instead of being taken for unchanged.
    m_element = proKeyObj(0, 0);
    m_article = artKeyObj(0, 0);
    m_collected.Reset(0);
    EmptyShown();
    if (GetView()) {
        GetView()->ClearSelection(0);
        GetView()->Refresh();
    }
}

// Puts the origin before the name. With number 3, an assignment of the element itself gives "3,
// name", one of a sub-element "E3, name", and one of an article "A3, name" when an element is
// loaded without an article. It relies on m_element and m_article already holding the new keys.
ZTWString AssignImagesImageListData::CaptionOf(const ZTObject &assignment, const ZTWString &name,
                                               const ZTObjArr &subElements) {
    if (m_customer)
        return name;
    ZTWString prefix;
    if (const auto *image = dynamic_cast<const bozKeyObj *>(&assignment)) {
        // Other types are not looked up and count as 0, the value for an unknown number.
        const int32_t n = image->boztyps == kElementType || image->boztyps == kArticleType
                              ? m_source.GetAssignmentNumber(*image)
                              : 0;
        const ZTWString number = n != 0 ? CaptionNumber(n) : ZTWString();
        if (image->boztyps == kElementType) {
            bool ofSubElement = false;
            for (int32_t i = 0; i < subElements.GetCount() && !ofSubElement; ++i) {
                const auto *sub = dynamic_cast<const proKeyObj *>(subElements.GetAt(i));
                // Both the object key and the current element's prokavkeyi must match, so a
                // sub-element with another prokavkeyi does not earn the "E".
                ofSubElement = sub && sub->prokeyi == image->bozobjkeyi && sub->prokavkeyi == m_element.prokavkeyi;
            }
            if (ofSubElement) {
                prefix = u"E";
                prefix += number;
                prefix += u", ";
            } else if (n != 0) {
                prefix = number;
                prefix += u", ";
            }
        } else if (image->boztyps == kArticleType) {
            // With an article loaded, its own assignments need no letter, and an unknown number
            // leaves the bare name. Without one, the "A" appears even when the number is missing.
            if (m_article.artkeyi != 0) {
                if (n != 0) {
                    prefix = number;
                    prefix += u", ";
                }
            } else {
                prefix = u"A";
                prefix += number;
                prefix += u", ";
            }
        }
    } else if (dynamic_cast<const gozKeyObj *>(&assignment)) {
        prefix = u"G, ";
    }
    prefix += name;
    return prefix;
}

// Works in stages: decide whether to load, remember the selection, collect, pick one assignment
// per image, read the images, publish the rows and restore the selection. A failing stage that
// sets rc clears everything, while a failure of a single image only goes into errors.
int32_t AssignImagesImageListData::LoadAssignments(const proKeyObj &element, const artKeyObj &article,
                                                   int32_t reload, int32_t showAllTypes) {
    // Having nothing to load is not an error: the list is emptied and 0 returned.
    if (!m_source.IsLoggedIn() || (element.prokeyi == 0 && article.artkeyi == 0)) {
        ClearAssignments();
        return 0;
    }
    std::vector<ZTWString> visibleTypes;
    m_customer = m_source.IsCustomerEdition() ? 1 : 0;
    int32_t rc = 0;
    // The type list is read only when it will be used; otherwise visibleTypes stays empty and lets
    // every type through.
    if (m_customer && showAllTypes == 0) {
        ZTWString text;
        rc = m_source.ReadVisibleMediaTypes(text);
        visibleTypes = SplitMediaTypes(text);
    }
    const bool sameKeys = element.prokeyi == m_element.prokeyi && element.prokavkeyi == m_element.prokavkeyi &&
                          article.artkeyi == m_article.artkeyi && article.artkavkeyi == m_article.artkavkeyi;
    // Only the keys are compared, so a caller that changes showAllTypes for the same object must
    // also pass a nonzero reload. An rc other than 0 goes on to the clearing below.
    if (rc == 0 && sameKeys && reload == 0)
        return 0;
    ZTKeyArr saved;
    // Must run before EmptyShown, since the view's selected indexes are turned into image keys
    // through m_shownImageKeys.
    if (rc == 0)
        rc = GetSelectedImageKeys(saved);
    if (rc != 0) {
        ClearAssignments();
        return rc;
    }
    // A selection carries over only when the same object is loaded again.
    if (!sameKeys)
        saved.FreeBlock();

    // Set before any caption is made, because CaptionOf reads both members.
    m_element = element;
    m_article = article;
    m_collected.Reset(0);
    EmptyShown();
    if (GetView())
        GetView()->ClearSelection(0);
    if (!m_source.HasConnector())
        return 0;

    AssignmentCollection collection;
    rc = m_source.Collect(element, article, collection);
    if (rc == 0)
        rc = m_collected.CopyFrom(collection.assignments);

    ZTKeyArr toBuild;
    // Points at objects held by m_collected, which must not change until the images are built.
    // Entry i belongs to key i in toBuild.
    std::vector<const ZTObject *> buildFrom;
    for (int32_t i = 0; rc == 0 && i < m_collected.GetCount(); ++i) {
        const ZTObject &assignment = *m_collected.GetAt(i);
        const int32_t image = AssignedImageKeyOf(assignment);
        // During this loop m_shownImageKeys serves as the set of images already chosen. If image 7
        // is assigned first to the element and then to an article, only the element's assignment
        // gets a row; the other stays in m_collected.
        if (image == 0 || m_shownImageKeys.Find(image) >= 0)
            continue;
        bool visible = showAllTypes != 0 || visibleTypes.empty();
        if (!visible) {
            ZTWString typeName;
            // While a filter is active, an image whose type can't be named stays out.
            if (m_source.GetMediaTypeName(image, typeName))
                visible = std::find(visibleTypes.begin(), visibleTypes.end(), typeName) != visibleTypes.end();
        }
        if (!visible)
            continue;
        rc = m_shownImageKeys.Add(image);
        if (rc == 0)
            rc = toBuild.Add(image);
        if (rc == 0)
            buildFrom.push_back(&assignment);
    }
    ZTKeyArr permitted;
    // The result is only searched by key, so its order and length need not match toBuild.
    if (rc == 0)
        rc = m_source.FilterVisible(toBuild, permitted);
    if (rc != 0) {
        ClearAssignments();
        return rc;
    }
    const bool rowsLoaded = m_source.LoadRows(toBuild) == 0;

    std::vector<std::unique_ptr<CAssignedImage>> built;
    std::vector<int32_t> errors;
    const bool maySeeAll = m_source.MaySeeAllImages();
    for (size_t i = 0; rowsLoaded && i < buildFrom.size(); ++i) {
        const ZTObject &assignment = *buildFrom[i];
        const int32_t image = toBuild.GetAt(static_cast<int32_t>(i));
        // Skipped before ReadImage, so there is no thumbnail to give back yet.
        if (permitted.Find(image) < 0)
            continue;
        AssignedImageFacts facts;
        int32_t code = m_source.ReadImage(image, facts);
        bool thumbnailTaken = false;
        // Only a flag of exactly 1 hides an image; -1, for a row that is not at hand, does not.
        if (code == 0 && !(facts.hidden == 1 && !maySeeAll)) {
            const ZTWString caption = CaptionOf(assignment, facts.name, collection.subElements);
            std::unique_ptr<CAssignedImage> made;
            // An assignment that is not a bozKeyObj must be a gozKeyObj here, since
            // AssignedImageKeyOf gives other objects 0 and they were skipped. That is what makes
            // the static_cast below valid.
            if (const auto *boz = dynamic_cast<const bozKeyObj *>(&assignment))
                made.reset(new (std::nothrow) CAssignedImage(*boz, caption, facts.thumbnail));
            else
                made.reset(new (std::nothrow)
                               CAssignedImage(static_cast<const gozKeyObj &>(assignment), caption, facts.thumbnail));
            if (!made) {
                code = ZTErr::ALLOCERR;
            } else {
                // From here the new image owns the thumbnail. The flag is set before SetInfoLines
                // because, if that fails, destroying the image releases the reference, and a
                // second release below would be one too many.
                thumbnailTaken = true;
                made->SetExpired(facts.expired);
                made->SetMarkColour(facts.markColour);
                made->SetDate(facts.date);
                code = made->SetInfoLines(facts.infoLines);
                if (code == 0)
                    built.push_back(std::move(made));
            }
        }
        // A hidden or unread image gives its thumbnail's reference back.
        if (!thumbnailTaken)
            facts.thumbnail.Release();
        // An image that is not in the database or was deleted just drops out of the list. Other
        // codes are noted once each, and the first one becomes the result.
        if (code != 0 && code != VESKNGERR_BLD_NOT_IN_DB && code != PictErr::ASSET_DELETED &&
            std::find(errors.begin(), errors.end(), code) == errors.end())
            errors.push_back(code);
    }
    // The stable sort keeps images of equal date in collection order; outside the customer edition
    // that order is left as it is.
    if (m_customer && built.size() > 1)
        std::stable_sort(built.begin(), built.end(), [](const auto &a, const auto &b) {
            return AssignedImageComparator::Compare(*a, *b) < 0;
        });

    // The key list still holds every candidate, including images that were refused, hidden or
    // unreadable. It is refilled from the built images in their final order so that its indexes
    // match the rows.
    EmptyShown();
    for (auto &image : built) {
        // Exactly one of the two key getters returns a pointer, depending on the kind of
        // assignment, so key is not null after the fallback.
        const ZTObject *key = image->GetImageAssignmentKey();
        if (!key)
            key = image->GetTagAssignmentKey();
        rc = m_shownImageKeys.Add(image->GetImageKey());
        if (rc == 0)
            rc = m_shownAssignments.Add(*key);
        if (rc != 0)
            break;
        m_shown.push_back(std::move(image));
    }
    if (rc == 0)
        rc = SelectImages(saved);
    if (GetView())
        GetView()->Refresh();
    if (rc != 0) {
        ClearAssignments();
        return rc;
    }
    // One image's failure is reported, and the images that could be read stay listed.
    return errors.empty() ? 0 : errors.front();
}

int32_t AssignImagesImageListData::GetSelectedImageKeys(ZTKeyArr &out) {
    out.FreeBlock();
    if (!GetView())
        return 0;
    ZTKeyArr indexes;
    GetView()->GetSelection(indexes);
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        // The view's indexes are checked against the list, and any that have no row are ignored.
        if (index < 0 || index >= m_shownImageKeys.GetCount())
            continue;
        if (const int32_t rc = out.AddUnique(m_shownImageKeys.GetAt(index)))
            return rc;
    }
    return 0;
}

// Replaces the view's selection. Keys without a row are passed over, so an image that vanished in
// a reload simply loses its selection.
int32_t AssignImagesImageListData::SelectImages(const ZTKeyArr &keys) {
    if (!GetView())
        return 0;
    ZTKeyArr indexes;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const int32_t index = m_shownImageKeys.Find(keys.GetAt(i));
        if (index >= 0)
            if (const int32_t rc = indexes.Add(index))
                return rc;
    }
    GetView()->SetSelection(indexes);
    GetView()->Refresh();
    return 0;
}

// Returns the selected images' assignments of one type, which need not be the ones their rows
// stand for. Rows that stand for a tag contribute nothing.
int32_t AssignImagesImageListData::GetSelectedAssignments(int16_t type, ZTObjArr &out) {
    out.Reset(0);
    if (!GetView())
        return 0;
    ZTKeyArr indexes;
    GetView()->GetSelection(indexes);
    for (int32_t i = 0; i < indexes.GetCount(); ++i) {
        const int32_t index = indexes.GetAt(i);
        if (index < 0 || index >= m_shownAssignments.GetCount())
            continue;
        const auto *shown = dynamic_cast<const bozKeyObj *>(m_shownAssignments.GetAt(index));
        if (!shown)
            continue;
        if (shown->boztyps == type) {
            if (const int32_t rc = out.Add(*shown))
                return rc;
            continue;
        }
        // The row shows another type, so the full collection is searched for the same image. If
        // image 7 is shown through its element and kArticleType is asked for, each of its article
        // assignments is added.
        for (int32_t c = 0; c < m_collected.GetCount(); ++c) {
            const auto *other = dynamic_cast<const bozKeyObj *>(m_collected.GetAt(c));
            if (other && other->bozbldkeyi == shown->bozbldkeyi && other->boztyps == type)
                if (const int32_t rc = out.Add(*other))
                    return rc;
        }
    }
    return 0;
}

// Unlike GetSelectedAssignments, this looks only at the row's own assignment; a bad index, a tag
// or another type gives a key of zeros.
bozKeyObj AssignImagesImageListData::GetAssignmentKeyAt(int32_t index, int16_t type) const {
    if (index >= 0 && index < m_shownAssignments.GetCount())
        if (const auto *shown = dynamic_cast<const bozKeyObj *>(m_shownAssignments.GetAt(index));
            shown && shown->boztyps == type)
            return *shown;
    return bozKeyObj(0, 0, 0);
}

bool AssignImagesImageListData::HasElementAssignment(const proKeyObj &element) const {
    // Searching the whole collection means that an assignment counts even when its image was
    // filtered out or is shown through another one.
    for (int32_t i = 0; i < m_collected.GetCount(); ++i) {
        const ZTObject *item = m_collected.GetAt(i);
        if (const auto *image = dynamic_cast<const bozKeyObj *>(item);
            image && image->boztyps == kElementType && image->bozobjkeyi == element.prokeyi)
            return true;
        if (const auto *tag = dynamic_cast<const gozKeyObj *>(item); tag && tag->goztyps == kAssignedTagOfImage)
            return true;
    }
    return false;
}

bool AssignImagesImageListData::HasArticleAssignment(const artKeyObj &article) const {
    for (int32_t i = 0; i < m_collected.GetCount(); ++i) {
        const ZTObject *item = m_collected.GetAt(i);
        if (const auto *image = dynamic_cast<const bozKeyObj *>(item);
            image && image->boztyps == kArticleType && image->bozobjkeyi == article.artkeyi)
            return true;
        if (const auto *tag = dynamic_cast<const gozKeyObj *>(item);
            tag && tag->goztyps == kAssignedTagOfArticle && tag->gozobjkeyi == article.artkeyi)
            return true;
    }
    return false;
}

// One match among the given images is enough, and an empty list gives false. Tags are not
// considered.
bool AssignImagesImageListData::IsAssignedAs(const ZTKeyArr &images, int16_t type) const {
    for (int32_t i = 0; i < m_collected.GetCount(); ++i)
        if (const auto *image = dynamic_cast<const bozKeyObj *>(m_collected.GetAt(i));
            image && image->boztyps == type && images.Find(image->bozbldkeyi) >= 0)
            return true;
    return false;
}

// Every row is drawn through the same m_item, which is refilled on each call, so a returned
// primitive shows its row only until the next call.
ZTDrawPrimitive *AssignImagesImageListData::GetItem(int32_t index) {
    if (!m_item)
        return nullptr;
    const CAssignedImage *image = GetImageAt(index);
    if (!image)
        return m_item->GetImpl();
    int32_t icon = 0;
    // The badge follows the assignment the row stands for; a type that is neither element nor
    // article gets 0.
    if (const bozKeyObj *boz = image->GetImageAssignmentKey())
        icon = boz->boztyps == kElementType ? kElementIcon : boz->boztyps == kArticleType ? kArticleIcon : 0;
    else if (const gozKeyObj *goz = image->GetTagAssignmentKey())
        icon = goz->goztyps == kAssignedTagOfElement ? kElementIcon : goz->goztyps == kAssignedTagOfArticle ? kArticleIcon : 0;
    m_item->SetBitmap(image->GetThumbnail());
    m_item->SetCaption(image->GetCaption());
    m_item->SetTextLines(image->GetInfoLines());
    m_item->SetSelected(GetView() && GetView()->IsSelected(index) ? 1 : 0);
    m_item->SetCrossedOut(image->GetExpired());
    m_item->SetMarkerKind(image->GetMarkMode());
    m_item->SetMarkerColor(image->GetMarkColour());
    m_item->SetBadgeId(icon);
    return m_item->GetImpl();
}

AssignedCellSize AssignedThumbCell(int32_t size, int32_t infoLines) {
    // A negative line count is treated as none. A size of 100 with 3 lines gives a cell 100 wide
    // and 100 + 3 * 12 = 136 high; both results must fit into int16_t.
    const int32_t lines = infoLines > 0 ? infoLines : 0;
    return {static_cast<int16_t>(size),
            static_cast<int16_t>(size + lines * AssignImagesImageListData::GetInfoLineHeight())};
}

} // namespace vesk::modPict
