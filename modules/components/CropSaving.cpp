#include "modules/components/CropSaving.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "app/ui/DocDbContext.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/CompErrors.h"

#include <cmath>
#include <new>

namespace crop_saving {

// A counted copy of a bitmap, released when it goes.
class BitmapCopy {
public:
    ~BitmapCopy() {
        m_ref.Release();
        m_ref.Detach();
    }
    int32_t Make(const ZTBitMapRef &from) {
        auto *bitmap = new ZTBitMap();
        if (!bitmap)
            return ZTErr::ALLOCERR;
        m_ref.Attach(bitmap);
        ZTBitMapRef source = from;
        return BitmapCopyFromRef(&source, bitmap) == 1 ? 0 : CompErr::NO_CROP_IMAGE;
    }
    ZTBitMapRef &Ref() { return m_ref; }

private:
    ZTBitMapRef m_ref;
};

// The stored layout of the source; none when it has none.
int32_t SourceLayout(LComponent *source, ZTBinary &layout, ZTKeyArr &images) {
    if (!source)
        return 0;
    const int32_t rc = source->LoadLayoutBinary(layout);
    if (rc && rc != VESKNGERR_BLO_NOTFOUND)
        return rc;
    return source->GetImageKeys(images);
}

} // namespace crop_saving

int32_t SaveImageCrops(DataModelFactory *factory, const CropSaveInput &input, CropVariantQuestion &question,
                       ZTObjArr &created) {
    using namespace crop_saving;
    created.Reset(0);
    if (!input.rows || !input.sources || input.sources->GetCount() == 0)
        return 0;
    const int32_t w = input.view.shownWidth, h = input.view.shownHeight;
    // An empty image would close the dialog with nothing written.
    if (input.bitmap.IsEmpty() || w <= 0 || h <= 0)
        return CompErr::NO_CROP_IMAGE;
    ClientElementMgr elements(factory);
    ClientComponentMgr components(factory);
    if (!elements.FindElement(input.element, 0))
        return VESKNGERR_PRO_NOTFOUND;
    LComponent *source = components.FindComponent(*static_cast<const komKeyObj *>(input.sources->GetAt(0)), 0);
    ZTBinary layout;
    ZTKeyArr images;
    if (const int32_t rc = SourceLayout(source, layout, images))
        return rc;

    bool asked = false, allVariants = false;
    for (int32_t i = 1; i < input.rows->GetCount(); ++i) {
        const CropRectData &row = *input.rows->GetAt(i);
        komData q(row.component);
        ZTRealRect pixels;
        if (row.rect.IsZero()) {
            q.komtf1c = ZTWString();
        } else {
            CropText crop;
            crop.area = CropRectToArea(input.view, row.rect);
            crop.fixed = row.formatMode;
            crop.ratioX = static_cast<int32_t>(row.formatWidth);
            crop.ratioY = static_cast<int32_t>(row.formatHeight);
            crop.flipHorizontal = row.flipHorizontal;
            crop.flipVertical = row.flipVertical;
            crop.rotation = static_cast<int32_t>(row.rotation);
            q.komtf1c = WriteCropText(crop);
            pixels = ZTRealRect(crop.area.left * w, crop.area.top * h, crop.area.right * w, crop.area.bottom * h);
        }
        BitmapCopy preview;
        if (const int32_t rc = preview.Make(input.bitmap))
            return rc;
        const double cw = pixels.right - pixels.left, ch = pixels.bottom - pixels.top;
        if (cw > 0 && ch > 0) {
            if (const int32_t rc =
                    BitmapCrop(&preview.Ref(), static_cast<int32_t>(pixels.left), static_cast<int32_t>(pixels.top),
                               static_cast<int32_t>(cw), static_cast<int32_t>(ch)))
                return rc;
        }
        if (preview.Ref().IsEmpty())
            return CompErr::NO_CROP_IMAGE;
        ZTBinary imageBlob;
        if (const int32_t rc = WriteObjectToBlob(*preview.Ref().GetBitMap(), imageBlob))
            return rc;

        if (q.komkeyi != 0) {
            // A crop of a component the dialog was opened with: a component gone since, or a
            // write that failed, would lose the crop without a word.
            LComponent *target = components.FindComponent(komKeyObj(q.komkeyi, q.komkavkeyi), 0);
            if (!target)
                return VESKNGERR_KOM_NOTFOUND;
            if (const int32_t rc = target->SetData(q, 0))
                return rc;
            if (const int32_t rc = target->WriteThumbnail(preview.Ref()))
                return rc;
            continue;
        }
        ZTObjArr variants;
        if (q.komkavkeyi != 0) {
            if (const int32_t rc = elements.GetElementVariants(q.komprokeyi, variants))
                return rc;
            if (variants.GetCount() > 1 && !asked) {
                if (const int32_t rc = question.AskAllVariants(allVariants))
                    return rc;
                asked = true;
            }
            if (!allVariants || variants.GetCount() <= 1) {
                variants.Reset(0);
                if (const int32_t rc = variants.Add(kavKeyObj(q.komkavkeyi)))
                    return rc;
            }
        } else if (const int32_t rc = variants.Add(kavKeyObj(0))) {
            return rc;
        }
        ZTObjArr rows;
        if (const int32_t rc = components.CreateComponent(q, variants, layout, rows, 0, &imageBlob, nullptr, &images))
            return rc;
        // A new local crop has the front document compressed on its next save.
        IxUIDRef front;
        Document *shown = IxDocUtils::GetFrontDocument(front) ? GetDocDbContextByDokSlug(factory, front) : nullptr;
        const auto *first = rows.GetCount() > 0 ? dynamic_cast<const komKeyObj *>(rows.GetAt(0)) : nullptr;
        if (shown && first && first->komkavkeyi != 0 && CentralConfig(factory).GetCompressionEnabled() &&
            DocumentRightsMgr(factory).StatusAllowsComponentEdit(shown->GetDvfKey()))
            shown->SetMarked(7, 1);
        if (const int32_t rc = created.AddCopies(rows))
            return rc;
    }
    return 0;
}
