/*
 * Walks the image frames of a document, applies the active rules to each and files one log entry
 * per finding. Run takes the frames of the spreads and then those of the master spreads;
 * CheckFrames sends frames with an image slug to CheckImageBox and the others to
 * CheckForeignImage. Findings go through Add, which builds the entry, and File, which hands it to
 * the log and puts its key into the results. SetRules must come before Run, and so must
 * SetScaleLimits if size limits are to apply. A failing step ends the run, but entries filed
 * before it stay in the log.
 */
#include "modules/pictures/ImageCheck.h"

#include "app/core/DocumentCheckLogEntry.h"
#include "app/core/LogKind.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/crmData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "db/LongKeyObj.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxBoxScanerHost.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/LogMgr.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"

#include <cmath>
#include <memory>
#include <new>

namespace image_check {

constexpr int32_t kAssetComponentText = 0x60054;
constexpr int32_t kDashText = 0x6000A;
// Entry kind of a finding on a page item.
constexpr int32_t kPageItemKind = 1;

ZTWString TextOr(int32_t id, const char16_t *fallback) {
    ZTWString text = GetTextById(id);
    return text.IsEmpty() ? ZTWString(fallback) : text;
}

ZTWString ComponentOfElement(const LComponent &component, const Element &element) {
    ZTWString text = component.GetName();
    text += u" (";
    text += TextOr(kElementText, u"Element");
    text += u" '";
    text += element.GetData().probezc;
    text += u"' )";
    return text;
}

// An id outside the list gives an empty message, so a new finding needs its own case here.
ZTWString MessageOf(int32_t id) {
    switch (id) {
    case ImageCheck::kTemporaryText:
        return TextOr(id, u"A temporary asset was found.");
    case ImageCheck::kNonComponentText:
        return TextOr(id, u"A non-component asset was found.");
    case ImageCheck::kForeignText:
        return TextOr(id, u"Asset is not from the database.");
    case ImageCheck::kExpiredText:
        return TextOr(id, u"The component has expired.");
    case ImageCheck::kColourText:
        return TextOr(id, u"Asset is not color corrected.");
    case ImageCheck::kDifferentScalingText:
        return TextOr(id, u"Different horizontal and vertical scaling.");
    case ImageCheck::kTooSmallText:
        return TextOr(id, u"The scaling factor of the asset is too small.");
    case ImageCheck::kTooLargeText:
        return TextOr(id, u"The scaling factor of the asset is too large.");
    default:
        return ZTWString();
    }
}

// Also false while the host has not set isInFrame; rule 304 then treats inline images like other
// boxes.
bool InlineInStory(const IxUIDRef &item) {
    const IxBoxScanerHost &host = IxBoxScanerHostSlot.Get();
    return host.isInFrame && host.isInFrame(item) != 0;
}

} // namespace image_check

// Rules are only switched on here, so those of an earlier call stay active. Keys of another class
// or outside 300 to 305 are skipped; key 302 sets m_on[2]. The result speaks for this call's keys
// alone.
bool ImageCheck::SetRules(const ZTObjArr &ruleKeys) {
    bool any = false;
    for (int32_t i = 0; i < ruleKeys.GetCount(); ++i)
        if (const auto *rule = dynamic_cast<const crmKeyObj *>(ruleKeys.GetAt(i)))
            if (rule->crmkeyi >= kTemporaryRule && rule->crmkeyi <= kScalingRule)
                any = m_on[rule->crmkeyi - kTemporaryRule] = true;
    return any;
}

int32_t ImageCheck::ScalingFinding(double scaleX, double scaleY, int32_t minScale, int32_t maxScale) {
    // With limits 50 and 200, a scale of -0.4 on both axes becomes 0.4, which is below 0.5 and
    // gives kTooSmallText. Scales of 0.4 and 0.5 differ by 0.1, so they give kDifferentScalingText
    // before any limit is looked at.
    const double x = std::fabs(scaleX), y = std::fabs(scaleY);
    const double min = minScale / 100.0, max = maxScale / 100.0;
    if (std::fabs(x - y) > 0.001)
        return kDifferentScalingText;
    if (min != 0 && (x < min || y < min))
        return kTooSmallText;
    if (max != 0 && (x > max || y > max))
        return kTooLargeText;
    return 0;
}

int32_t ImageCheck::Run(const IxUIDRef &document, ZTObjArr &results) {
    IxUIDRefList withSlug, withoutSlug;
    // When this scan answers false, only the pass over the spreads is left out; the master spreads
    // are still checked.
    if (PictScanImageBoxes(document, withSlug, withoutSlug))
        if (const int32_t rc = CheckFrames(withSlug, withoutSlug, true, results))
            return rc;
    // Rule 304 does not apply to master spreads, so when no other rule is active the search for
    // their items is saved.
    if (!IsActive(kForeignRule) && !IsActive(kTemporaryRule) && !IsActive(kColourRule) && !IsActive(kExpiredRule) &&
        !IsActive(kScalingRule))
        return 0;
    // The items the spreads do not own: those of the master spreads. Images there stay outside
    // components by design, so rule 304 does not look at them.
    IxUIDRefList owners, items;
    if (const int32_t rc = IxUIDRefUtils::GetMasterSpreads(document, owners))
        return rc;
    for (int32_t i = 0; i < owners.GetCount(); ++i) {
        IxUIDRefList related;
        if (IxUIDRefUtils::GetRelated(*owners.GetAt(i), related, 1, 1) != 0)
            if (const int32_t rc = items.Append(related))
                return rc;
    }
    if (items.GetCount() == 0 || !PictScanImageBoxesOf(items, withSlug, withoutSlug))
        return 0;
    return CheckFrames(withSlug, withoutSlug, false, results);
}

int32_t ImageCheck::CheckFrames(const IxUIDRefList &withSlug, const IxUIDRefList &withoutSlug, bool outsideRule,
                                ZTObjArr &results) {
    for (int32_t i = 0; i < withSlug.GetCount(); ++i) {
        const IxUIDRef &box = *withSlug.GetAt(i);
        IxBldSlug slug;
        // A box whose slug cannot be read is passed over without a finding and does not stop the
        // check.
        if (!IxSlugUtils::GetSlug(box, slug))
            continue;
        if (const int32_t rc = CheckImageBox(box, slug.GetImageKey(), outsideRule, results))
            return rc;
    }
    if (IsActive(kForeignRule))
        for (int32_t i = 0; i < withoutSlug.GetCount(); ++i)
            if (const int32_t rc = CheckForeignImage(*withoutSlug.GetAt(i), results))
                return rc;
    return 0;
}

int32_t ImageCheck::CheckImageBox(const IxUIDRef &box, int32_t imageKey, bool outsideRule, ZTObjArr &results) {
    // Only a database or template document has a place for entries; rule 304 asks for the former.
    if (!m_keys.known || imageKey == 0)
        return 0;
    ZTWString category, object;
    const bool flagRules = IsActive(kTemporaryRule) || IsActive(kColourRule) || IsActive(kExpiredRule);
    // Without a connector the three flag rules are left out, while rules 304 and 305 below still
    // run.
    if (flagRules && m_connector) {
        const bool temporary = IsActive(kTemporaryRule) && m_connector->HasPictureFlag(imageKey, kTemporaryFlag);
        // The colour rule is the reverse of the temporary rule: here the missing flag is the
        // finding.
        const bool uncorrected = IsActive(kColourRule) && !m_connector->HasPictureFlag(imageKey, kColourCorrectedFlag);
        const bool expired = IsActive(kExpiredRule) && m_connector->IsPictureExpired(imageKey);
        // Describe may open the image or look up the component and its element, so it runs only
        // once there is a finding. Its texts then serve up to three entries for the same box.
        if (temporary || uncorrected || expired) {
            if (const int32_t rc = Describe(box, imageKey, category, object))
                return rc;
        }
        if (temporary)
            if (const int32_t rc = Add(box, category, object, kTemporaryText, results))
                return rc;
        if (uncorrected)
            if (const int32_t rc = Add(box, category, object, kColourText, results))
                return rc;
        if (expired)
            if (const int32_t rc = Add(box, category, object, kExpiredText, results))
                return rc;
    }
    KomSlug component;
    const bool inComponent = IxSlugUtils::GetSlug(box, component) != 0;
    // A template document has file 0 and so gets no entry from this rule. The host is asked last,
    // only for boxes that the cheaper conditions leave over.
    if (outsideRule && IsActive(kNonComponentRule) && m_keys.file != 0 && !inComponent &&
        !image_check::InlineInStory(box)) {
        ZTWString name;
        if (const int32_t rc = ImageName(imageKey, name))
            return rc;
        if (const int32_t rc =
                Add(box, image_check::TextOr(image_check::kAssetText, u"Asset"), name, kNonComponentText, results))
            return rc;
    }
    if (IsActive(kScalingRule)) {
        IxBox read;
        // A box that cannot be read, or that is empty, gets no scaling finding and no error, so
        // the remaining boxes are still checked.
        if (IxLayObjUtils::GetBox(box, read, 1) == 0 && !read.IsEmpty()) {
            double scaleX = 1.0, scaleY = 1.0;
            read.GetImageScale(scaleX, scaleY);
            if (const int32_t message = ScalingFinding(scaleX, scaleY, m_minScale, m_maxScale)) {
                ZTWString name;
                if (const int32_t rc = ImageName(imageKey, name))
                    return rc;
                // The object text is the image's name even for a box in a component; only the
                // category tells the two apart, unlike the entries that use Describe.
                const ZTWString scaleCategory =
                    inComponent ? image_check::TextOr(image_check::kAssetComponentText, u"Asset component")
                                : image_check::TextOr(image_check::kAssetText, u"Asset");
                if (const int32_t rc = Add(box, scaleCategory, name, message, results))
                    return rc;
            }
        }
    }
    return 0;
}

int32_t ImageCheck::CheckForeignImage(const IxUIDRef &frame, ZTObjArr &results) {
    // A frame without graphic content has no image slug either, but it is not a foreign image and
    // must not be reported.
    if (!m_keys.known || !IxLayObjUtils::HasGraphicContent(frame))
        return 0;
    ZTWString link, object;
    // The file's name is shown only when the link leads to an existing file. A missing or unusable
    // link gives a dash, and the finding is filed all the same.
    if (IxLayObjUtils::GetImagePath(frame, link) == 0 && !link.IsEmpty()) {
        ZTWPath path;
        if (path.SetPath(link, ZTWPath::GuessPathType(link, 0)) == 0 && path.Exists())
            object = path.GetName();
    }
    if (object.IsEmpty())
        object = image_check::TextOr(image_check::kDashText, u"-");
    return Add(frame, image_check::TextOr(image_check::kAssetText, u"Asset"), object, kForeignText, results);
}

// Succeeds with an empty name when there is no connector or the open gives no image. A failing
// open returns its code, which the callers pass up, so it ends the whole check.
int32_t ImageCheck::ImageName(int32_t imageKey, ZTWString &name) const {
    name.Empty();
    if (!m_connector)
        return 0;
    ZTPict2 *opened = nullptr;
    // The module's open, with its check for deleted assets.
    const int32_t rc = PictOpenImage(imageKey, opened);
    // Ownership is taken before the code is tested, so an image handed back together with an error
    // is freed too.
    std::unique_ptr<ZTPict2> image(opened);
    if (rc != 0)
        return rc;
    if (image)
        image->GetName(name);
    return 0;
}

int32_t ImageCheck::Describe(const IxUIDRef &box, int32_t imageKey, ZTWString &category, ZTWString &object) const {
    KomSlug slug;
    if (!IxSlugUtils::GetSlug(box, slug)) {
        category = image_check::TextOr(image_check::kAssetText, u"Asset");
        return ImageName(imageKey, object);
    }
    category = image_check::TextOr(image_check::kAssetComponentText, u"Asset component");
    // The slug's kavkey completes both keys: with komkey it finds the component, with prokey the
    // element.
    const LComponent *component =
        m_factory ? ClientComponentMgr(m_factory).FindComponent(komKeyObj(slug.komkey, slug.kavkey), 0) : nullptr;
    const Element *element =
        m_factory ? ClientElementMgr(m_factory).FindElement(proKeyObj(slug.prokey, slug.kavkey), 0) : nullptr;
    // A slug can name a component or element that is not found, and the factory may be null. The
    // object text is then a dash, so the finding is still filed instead of ending the check with
    // an error.
    if (!component || !element) {
        object = image_check::TextOr(image_check::kDashText, u"-");
        return 0;
    }
    object = image_check::ComponentOfElement(*component, *element);
    return 0;
}

int32_t ImageCheck::Add(const IxUIDRef &item, const ZTWString &category, const ZTWString &object, int32_t message,
                        ZTObjArr &results) {
    auto *entry =
        new (std::nothrow) DocumentCheckLogEntry(m_keys.file, image_check::MessageOf(message), m_keys.templ, category);
    if (!entry)
        return 0;
    entry->kind = image_check::kPageItemKind;
    entry->SetPageItem(item);
    entry->objectText = object;
    // File takes over the entry and deletes it when the log refuses it, so the entry must be
    // complete before this call and must not be touched after it.
    return File(entry, results);
}

int32_t ImageCheck::File(DocumentCheckLogEntry *entry, ZTObjArr &results) {
    LongKeyObj key;
    // Without a factory there is no log to write to, and SQL_DISCON takes the same path as a
    // refused entry. After a success the entry is left to the log; deleting it here would be
    // wrong.
    const int32_t rc = m_factory ? LogMgr(m_factory).AddLogEntry(entry, key) : ZTErr::SQL_DISCON;
    if (rc != 0) {
        delete entry;
        return rc;
    }
    ZTDiscard(results.Add(key), "the entry is in the log also when its key cannot be handed on");
    return 0;
}
