/*
 * Copies components from one project variant into others, or brings existing copies into line with
 * their source. CloneComponents first runs RunPairs as a check that stores nothing, lets the
 * caller decide about layouts that do not fit, then runs it again to copy. Each run goes through
 * every component and, within it, every destination variant, until an error or a cancel stops it.
 * For a pair, the source layout and thumbnail are chosen first, then merged with the destination's
 * layout as the mode asks, and the result is written back. The progress object and m_cancelled are
 * shared by both runs.
 */
#include "modules/components/CompCloning.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTNotify.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxErrors.h"
#include "ix/objects/IxLayObj.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"

namespace comp_cloning {

constexpr int32_t kTextChecking = 0x60712;
constexpr int32_t kTextCopying = 0x6027B;
constexpr int32_t kTemplateLayoutFlag = 0x20;
constexpr int32_t kContentFlags = 7;
constexpr int16_t kAsset = 3;

// Either code only says that there is no thumbnail, which the callers below turn into success with
// an empty bitmap.
bool NoThumbnail(int32_t rc) {
    return rc == VESKNGERR_THN_NOTFOUND || rc == VESKNGERR_THN_NOT_IN_DB;
}

// A counted bitmap that lets go of itself.
struct HeldBitmap {
    // As a member of SourceLayout it lets the bitmap go on each early return of the code that
    // holds one.
    ZTBitMapRef ref;
    ~HeldBitmap() {
        ref.Release();
        ref.Detach();
    }
};

// What a pair copies: the layout bytes and the thumbnail, of the template when the destination's
// variant type has a template of its own for the component in the copying modes.
struct SourceLayout {
    ZTBinary layout;
    HeldBitmap thumbnail;
    ZTBinary thumbnailData;
};

int32_t ChooseSourceLayout(DataModelFactory *factory, LComponent &source, const kavData &destination, int16_t mode,
                           SourceLayout &out) {
    // Only the two copying modes look for a template. It is found by the source's template key
    // together with the variant type of the destination, so one component can get different
    // layouts in different variants. With no such template, or one without the flag, the
    // component's own layout is used.
    if (mode == kCloneCopy || mode == kCloneCopyOrUpdate) {
        CompTemplate *kind = ClientCompTemplateMgr(factory).GetCompTemplate(
            kypKeyObj(source.GetData().komkypkeyi, destination.kavkvtkeyi), 0, 0);
        if (kind && (kind->GetData().kypflgi & kTemplateLayoutFlag)) {
            if (const int32_t rc = kind->ReadContentBinary(out.layout))
                return rc;
            const int32_t rc = kind->ReadThumbnailBoth(out.thumbnail.ref, out.thumbnailData);
            return NoThumbnail(rc) ? 0 : rc;
        }
    }
    // A component without a stored layout is no error: the bytes stay empty and MakeLayout turns
    // them into an empty object.
    int32_t rc = source.LoadLayoutBinary(out.layout);
    if (rc && rc != VESKNGERR_BLO_NOTFOUND)
        return rc;
    rc = source.LoadThumbnailWithBlob(out.thumbnail.ref, out.thumbnailData);
    return NoThumbnail(rc) ? 0 : rc;
}

// A layout object of the host's kind holding the bytes; no bytes leave it empty.
int32_t MakeLayout(const ZTBinary &bytes, IxLayObj &object) {
    ZTStruct *data = object.GetData();
    if (!data)
        return ZTErr::ALLOCERR;
    // Empty bytes are not handed to the blob reader; the object is cleared instead.
    if (bytes.GetSize() == 0)
        return object.Clear();
    return ReadObjectFromBlob(bytes, *data);
}

// A destination without a stored layout leaves the bytes as the caller passed them, which is empty
// in both uses below.
int32_t DestinationLayout(LComponent &destination, ZTBinary &bytes) {
    const int32_t rc = destination.LoadLayoutBinary(bytes);
    return rc == VESKNGERR_BLO_NOTFOUND ? 0 : rc;
}

} // namespace comp_cloning

// Pairs are counted from 1 across both loops. With 2 components and 3 variants the first pair is 0
// * 3 + 0 + 1 = 1 and the last 1 * 3 + 2 + 1 = 6, which equals the total.
int32_t ComponentCloner::ProgressPosition(int32_t component, int32_t variant, int32_t variantCount) {
    return component * variantCount + variant + 1;
}

// The division cuts off: position 1 of 6 shows 16, position 6 shows 100. A total of 0 gives 0 and
// avoids dividing by it.
int16_t ComponentCloner::ProgressPercent(int32_t position, int32_t total) {
    return total > 0 ? static_cast<int16_t>(position * 100 / total) : 0;
}

int32_t ComponentCloner::Report(const char16_t *text, int32_t position, int32_t total) {
    if (!m_progress)
        return 0;
    const ZTString shown = ZTWideToString(ZTWString(text), ZTCodePageWestern);
    // A cancel is only noted here, and the return value stays 0. RunPairs turns the note into
    // CMDCANC after the pair that is under way, so that pair is still finished.
    if (m_progress->Update(shown.GetText(), ProgressPercent(position, total)) != 0 || m_progress->WasCancelled())
        m_cancelled = true;
    return 0;
}

int32_t ComponentCloner::CheckCloneMatch(const CloneRequest &request, ZTObjArr &mismatches) {
    mismatches.Reset(0);
    if (!request.source)
        return 0;
    return RunPairs(request, false, mismatches);
}

int32_t ComponentCloner::CloneComponents(const CloneRequest &request, CloneCaller &caller) {
    if (!request.source)
        return 0;
    ZTObjArr mismatches;
    // A cancel during the check comes back here as an error, before the caller is asked anything
    // and before anything is copied.
    if (const int32_t rc = CheckCloneMatch(request, mismatches))
        return rc;
    if (mismatches.GetCount() > 0) {
        bool goOn = false;
        if (const int32_t rc = caller.AskMismatch(mismatches, goOn))
            return rc;
        // Declining is not a failure: the result is 0 and nothing has been changed.
        if (!goOn)
            return 0;
    }
    // RunPairs needs a list to write to, but the copying run adds nothing to it.
    ZTObjArr none;
    const int32_t rc = RunPairs(request, true, none);
    // Marked before rc is looked at, because pairs finished before an error or a cancel stay
    // copied. The destinations are updated only after a complete run.
    caller.MarkFrontModified();
    if (rc)
        return rc;
    return caller.UpdateDestinations(request);
}

int32_t ComponentCloner::RunPairs(const CloneRequest &request, bool copying, ZTObjArr &mismatches) {
    using namespace comp_cloning;
    ClientComponentMgr components(m_factory);
    ClientElementMgr elements(m_factory);
    const int32_t variantCount = request.toVariants.GetCount();
    const int32_t total = request.components.GetCount() * variantCount;
    // Both runs use the same flag, so each one clears it before it starts.
    m_cancelled = false;
    if (m_progress)
        m_progress->Begin(0);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < request.components.GetCount(); ++i) {
        const int32_t number = request.components.GetAt(i);
        LComponent *source = components.FindComponent(komKeyObj(number, request.fromVariant), 0);
        // A missing source component or element ends the whole run, not just this component.
        if (!source) {
            rc = VESKNGERR_KOM_NOTFOUND;
            break;
        }
        const int32_t elementNumber = source->GetData().komprokeyi;
        const Element *sourceElement = elements.FindElement(proKeyObj(elementNumber, request.fromVariant), 0);
        if (!sourceElement) {
            rc = VESKNGERR_PRO_NOTFOUND;
            break;
        }
        for (int32_t j = 0; rc == 0 && j < variantCount; ++j) {
            const int32_t to = request.toVariants.GetAt(j);
            kavData variantRow;
            // ChooseSourceLayout needs this row for its variant type.
            if ((rc = ClientKavMgr(m_factory).LoadByKey(kavKeyObj(to), variantRow)) != 0)
                break;
            const int32_t position = ProgressPosition(i, j, variantCount);
            ZTWString text;
            if (copying) {
                const ZTWString format = GetTextById(kTextCopying);
                const ZTWString name = source->GetName();
                text.Format(format.GetText(), name.GetText(), position, total);
            } else {
                text = GetTextById(kTextChecking);
            }
            if ((rc = Report(text.GetText(), position, total)) != 0)
                break;

            const Element *destinationElement = elements.FindElement(proKeyObj(elementNumber, to), 0);
            if (!copying) {
                // Without the element in the destination variant the component is not looked up,
                // and the pair counts as fitting, since the copying run will create what is
                // missing.
                LComponent *destination =
                    destinationElement ? components.FindComponent(komKeyObj(number, to), 0) : nullptr;
                // Only these three modes put the content of one layout into another, so only they
                // can fail to match. The copying modes and the position mode take a layout as a
                // whole.
                const bool tested =
                    destination && (request.mode == kCloneUpdateContent || request.mode == kCloneAlignGeometry ||
                                    request.mode == kCloneAlignGeometryAndPosition);
                if (tested) {
                    SourceLayout chosen;
                    ZTBinary destinationBytes;
                    IxLayObj s, d;
                    if ((rc = ChooseSourceLayout(m_factory, *source, variantRow, request.mode, chosen)) != 0 ||
                        (rc = DestinationLayout(*destination, destinationBytes)) != 0 ||
                        (rc = MakeLayout(chosen.layout, s)) != 0 || (rc = MakeLayout(destinationBytes, d)) != 0)
                        break;
                    // The direction follows the copying run: updating content fills the
                    // destination's layout from the source, aligning geometry fills the source's
                    // layout from the destination. Both are local objects, so trying it out stores
                    // nothing.
                    const int32_t match = request.mode == kCloneUpdateContent ? d.TakeContentFrom(s, kContentFlags, 0)
                                                                              : s.TakeContentFrom(d, kContentFlags, 0);
                    // A mismatch is collected and the check goes on, so the caller sees all of
                    // them at once; any other error stops the run.
                    if (match == IxErr::LAYDONTMATCH)
                        rc = mismatches.Add(komKeyObj(number, to));
                    else
                        rc = match;
                }
            } else {
                // The lambda lets each step return its code directly. The code lands in rc, and
                // the mismatch handling, the cancel test and the progress end below still run.
                rc = [&]() -> int32_t {
                    ZTObjArr variants, created;
                    if (const int32_t added = variants.Add(kavKeyObj(to)))
                        return added;
                    // The element has to exist in the destination variant before the component
                    // does. It is made from the source element's row with only the variant
                    // changed, then looked up again, as creating it can succeed without this key
                    // being found.
                    if (!destinationElement) {
                        proData row(sourceElement->GetData());
                        row.prokavkeyi = to;
                        if (const int32_t made = elements.CreateElement(row, variants, created))
                            return made;
                        if (!elements.FindElement(proKeyObj(elementNumber, to), 0))
                            return VESKNGERR_PRO_NOTFOUND;
                    }
                    // The row starts as the source's, moved to the destination variant. It is used
                    // whole for a new component and adjusted further down for an existing one.
                    komData q(source->GetData());
                    q.komkavkeyi = to;
                    SourceLayout chosen;
                    if (const int32_t read = ChooseSourceLayout(m_factory, *source, variantRow, request.mode, chosen))
                        return read;
                    LComponent *destination = components.FindComponent(komKeyObj(number, to), 0);
                    if (!destination) {
                        // The images the copied layout shows, by its image slugs.
                        IxLayObj copied;
                        if (const int32_t made = MakeLayout(chosen.layout, copied))
                            return made;
                        ZTKeyArr images;
                        if (const int32_t read = copied.CollectSlugIds(images))
                            return read;
                        ZTObjArr made;
                        const int32_t createdRc = components.CreateComponent(
                            q, variants, chosen.layout, made, 0,
                            chosen.thumbnailData.GetSize() > 0 ? &chosen.thumbnailData : nullptr, nullptr, &images);
                        // A new local copy has the source document compressed on its next save.
                        const auto *first =
                            made.GetCount() > 0 ? dynamic_cast<const komKeyObj *>(made.GetAt(0)) : nullptr;
                        if (createdRc == 0 && first && first->komkavkeyi != 0 &&
                            CentralConfig(m_factory).GetCompressionEnabled() &&
                            DocumentRightsMgr(m_factory).StatusAllowsComponentEdit(request.source->GetDvfKey()))
                            request.source->SetMarked(7, 1);
                        return createdRc;
                    }
                    ZTBinary destinationBytes;
                    if (const int32_t read = DestinationLayout(*destination, destinationBytes))
                        return read;
                    // The count goes one past the destination's, so 4 becomes 5 whatever the
                    // source has, and komordi stays as the destination has it. In the branches
                    // below q is stored only by the two modes that call SetData.
                    q.komvnrs = static_cast<int16_t>(destination->GetData().komvnrs + 1);
                    q.komordi = destination->GetData().komordi;
                    IxLayObj s, d;
                    if (const int32_t made = MakeLayout(chosen.layout, s))
                        return made;
                    if (const int32_t made = MakeLayout(destinationBytes, d))
                        return made;
                    int32_t step = 0;
                    // Whatever the mode, s must hold the layout to store when the switch ends,
                    // because only s is written below.
                    switch (request.mode) {
                    case kCloneUpdateContent:
                        // The destination's layout takes the source's stories and then becomes the
                        // result, so its geometry is kept. The link is carried over only if both
                        // rows are assets.
                        if ((step = d.CopyStoriesFrom(s, kContentFlags)) == 0) {
                            s = d;
                            if (q.komtyps == kAsset && destination->GetData().komtyps == kAsset)
                                destination->SetLink(0, source->GetData().komlf1i);
                        }
                        break;
                    case kCloneAlignPosition:
                        // The position lies in the row, so the row is stored and the destination
                        // keeps its own layout.
                        step = destination->SetData(q, 0);
                        s = d;
                        break;
                    case kCloneAlignGeometry:
                        // Here the source's layout is the result, with the destination's stories
                        // put into it.
                        step = s.CopyStoriesFrom(d, kContentFlags);
                        break;
                    case kCloneAlignGeometryAndPosition:
                        // The row is stored only once the stories fit; a mismatch therefore leaves
                        // the destination's position as it was too.
                        if ((step = s.CopyStoriesFrom(d, kContentFlags)) == 0)
                            step = destination->SetData(q, 0);
                        break;
                    default:
                        break; // the source's layout replaces the copy's
                    }
                    // Leaving here on a mismatch keeps the stored layout, as nothing has been
                    // written to it yet.
                    if (step)
                        return step;
                    ZTStruct *value = s.GetData();
                    if (!value)
                        return ZTErr::ALLOCERR;
                    // The checksum is taken from the same value that is turned into bytes next, so
                    // the two belong together.
                    const int32_t checksum = static_cast<int32_t>(value->GetChecksum());
                    ZTBinary bytes;
                    if (const int32_t written = ClientBlobMgr(m_factory).WriteObject(*value, bytes))
                        return written;
                    // With no bitmap chosen, only the layout is written; otherwise both go in one
                    // call.
                    const int32_t stored =
                        chosen.thumbnail.ref.IsEmpty()
                            ? destination->WriteLayoutBlob(bytes, checksum, 1)
                            : destination->WriteLayoutAndThumbnail(bytes, chosen.thumbnail.ref, 0, checksum, 1);
                    // The placed copies follow the new layout even where their version matches.
                    if (stored == 0)
                        destination->SetForceUpdate(1);
                    return stored;
                }();
                // A copy whose content does not fit keeps its own layout.
                if (rc == IxErr::LAYDONTMATCH)
                    rc = 0;
            }
            // An error from the pair itself takes precedence over a cancel.
            if (rc == 0 && m_cancelled)
                rc = ZTErr::CMDCANC;
        }
    }
    // The loops are left by break and not by return, so that the progress is ended after errors
    // and cancels as well.
    if (m_progress)
        m_progress->End();
    return rc;
}
