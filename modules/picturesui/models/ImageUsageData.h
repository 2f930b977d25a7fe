// The image browser's usage list: one row per place where the shown images are used, in
// components, logo variants, component templates and template documents, 17 columns each.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCVarData2.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class ImageUsageArr;
class ZTConfig;
struct ImageUsage;

namespace vesk::modPict {

// The image usage manager's four queries and the cached component templates.
class ImageUsageSource {
public:
    virtual ~ImageUsageSource() = default;
    [[nodiscard]] virtual int32_t GetComponentUsages(const ZTKeyArr &images, ImageUsageArr &usages) = 0;
    [[nodiscard]] virtual int32_t GetLogoVariantUsages(const ZTKeyArr &images, ImageUsageArr &usages) = 0;
    [[nodiscard]] virtual int32_t GetComponentTemplateUsages(const ZTKeyArr &images, ImageUsageArr &usages) = 0;
    [[nodiscard]] virtual int32_t GetTemplateDocumentUsages(const ZTKeyArr &images, ImageUsageArr &usages) = 0;
    // False when the cached template is deleted or its edited state no longer uses the image;
    // true when no cached template is at hand.
    virtual bool TemplateUsesImage(int32_t templateKey, int32_t imageKey) = 0;
};

class ImageUsageData : public MCVarData2 {
public:
    static constexpr int32_t kListId = 20021;
    enum Column : int32_t {
        kComponent = 1,
        kUsageType = 2,
        kAssetName = 3,
        kComponentType = 4,
        kElement = 5,
        kPageFrom = 6,
        kPageTo = 7,
        kPositionNumber = 8,
        kProject = 9,
        kProjectVariant = 10,
        kElementStatus = 12,
        kFolio = 13,
        kPlaced = 14,
        kLogoVariant = 15,
        kLogo = 17,
        kComponentTemplate = 18,
        kTemplateDocument = 20,
    };

    ImageUsageData(const char *listName, ZTConfig *ownerConfig);

    [[nodiscard]] int32_t DefineColumns();
    [[nodiscard]] int32_t AddUsageRow(const ImageUsage &usage, int32_t rowKey);
    // The rows of the images' uses, components first, then logo variants, component templates
    // and template documents. A failing query keeps the rows before it and gives its code.
    [[nodiscard]] int32_t Fill(const ZTKeyArr &images, ImageUsageSource &source);

    // Fills only when the list is shown and the images changed (in any order) or force is set;
    // the images are remembered after a fill that succeeded.
    [[nodiscard]] int32_t Update(const ZTKeyArr &images, bool shown, bool force, ImageUsageSource &source);

private:
    ZTWString m_texts[11];
    ZTKeyArr m_filledFor;
    bool m_filled = false;
};

} // namespace vesk::modPict
