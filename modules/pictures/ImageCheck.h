// The pictures module's rules of the document check: temporary assets (300), graphics that do
// not come from the database (301), assets without colour correction (302), assets that may no
// longer be used (303), images outside components (304) and wrong scaling (305). One entry per
// finding goes to the session's check log and its key to the caller's list.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class DataModelFactory;
class DocumentCheckLogEntry;
class Element;
class IxUIDRefList;
class LComponent;
class ZTObjArr;
class ZTPictCon2;

namespace image_check {

// Texts of the findings' categories and objects.
constexpr int32_t kAssetText = 0x60053;
constexpr int32_t kElementText = 0x6004C;
constexpr int32_t kComponentText = 0x6004F;

// The text of the id, or the fallback where the texts have none.
ZTWString TextOr(int32_t id, const char16_t *fallback);
// A component of an element as the findings name it: "<component> (Element '<element>' )".
ZTWString ComponentOfElement(const LComponent &component, const Element &element);

} // namespace image_check

class ImageCheck {
public:
    static constexpr int32_t kTemporaryRule = 300;
    static constexpr int32_t kForeignRule = 301;
    static constexpr int32_t kColourRule = 302;
    static constexpr int32_t kExpiredRule = 303;
    static constexpr int32_t kNonComponentRule = 304;
    static constexpr int32_t kScalingRule = 305;

    // The messages, texts of block 267 (the document-check messages).
    static constexpr int32_t kTemporaryText = 0x10B001D;
    static constexpr int32_t kNonComponentText = 0x10B001E;
    static constexpr int32_t kForeignText = 0x10B001F;
    static constexpr int32_t kExpiredText = 0x10B0020;
    static constexpr int32_t kColourText = 0x10B0021;
    static constexpr int32_t kDifferentScalingText = 0x10B0030;
    static constexpr int32_t kTooSmallText = 0x10B0031;
    static constexpr int32_t kTooLargeText = 0x10B0032;
    // Picture flags the connector answers.
    static constexpr int32_t kTemporaryFlag = 1;
    static constexpr int32_t kColourCorrectedFlag = 2;

    // Where the entries are filed: the database document's variant file and template; a
    // template document has file 0. A document that is neither gets no entries.
    struct Keys {
        int32_t file = 0;
        int32_t templ = 0;
        bool known = false;
    };

    ImageCheck(ZTPictCon2 *connector, DataModelFactory *factory, const Keys &keys)
        : m_connector(connector), m_factory(factory), m_keys(keys) {}
    virtual ~ImageCheck() = default;

    // The active rules among the keys (crmKeyObj); false when none of 300 to 305 is there.
    bool SetRules(const ZTObjArr &ruleKeys);
    bool IsActive(int32_t rule) const { return rule >= kTemporaryRule && rule <= kScalingRule && m_on[rule - 300]; }
    bool NeedsScaleLimits() const { return IsActive(kScalingRule); }
    // Percent, 0 for no limit.
    void SetScaleLimits(int32_t minScale, int32_t maxScale) {
        m_minScale = minScale;
        m_maxScale = maxScale;
    }

    // The finding of an image scale (fractions, 1.0 = 100 %; mirrored scales by their size): the
    // message text, 0 when the scale is fine. First match wins: different axes (more than 0.001
    // apart), too small, too large.
    [[nodiscard]] static int32_t ScalingFinding(double scaleX, double scaleY, int32_t minScale, int32_t maxScale);

    // The rules over the document's image frames and the graphic frames without image slug, first
    // on the spreads, then on the master spreads; the first rule that fails (an image that cannot
    // be opened for its name) ends the check.
    [[nodiscard]] int32_t Run(const IxUIDRef &document, ZTObjArr &results);

protected:
    // The entry filed in the session's log and its key added; the log's code when it did not take
    // it (the entry is then deleted).
    [[nodiscard]] virtual int32_t File(DocumentCheckLogEntry *entry, ZTObjArr &results);

private:
    // The rules over one pass's frames; rule 304 only where outsideRule is set.
    [[nodiscard]] int32_t CheckFrames(const IxUIDRefList &withSlug, const IxUIDRefList &withoutSlug, bool outsideRule,
                                      ZTObjArr &results);
    [[nodiscard]] int32_t CheckImageBox(const IxUIDRef &box, int32_t imageKey, bool outsideRule, ZTObjArr &results);
    [[nodiscard]] int32_t CheckForeignImage(const IxUIDRef &frame, ZTObjArr &results);
    [[nodiscard]] int32_t ImageName(int32_t imageKey, ZTWString &name) const;
    // Category and object text of a box: "Asset component" with the component and its element
    // for a box of a component, else "Asset" and the image's name.
    [[nodiscard]] int32_t Describe(const IxUIDRef &box, int32_t imageKey, ZTWString &category, ZTWString &object) const;
    // A finding filed; an entry without memory is skipped, a refused registration is returned.
    [[nodiscard]] int32_t Add(const IxUIDRef &item, const ZTWString &category, const ZTWString &object, int32_t message,
                              ZTObjArr &results);

    ZTPictCon2 *m_connector;
    DataModelFactory *m_factory;
    Keys m_keys;
    bool m_on[6] = {};
    int32_t m_minScale = 0;
    int32_t m_maxScale = 0;
};
