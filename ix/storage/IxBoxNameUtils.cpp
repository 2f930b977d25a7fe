/*
 * Reads, sets and looks up box names held in slugs, and gives new names to boxes that have none or
 * share one. CheckBoxNames drives the renaming: Collect reduces the boxes to one entry per thread
 * or other box, the names in use are gathered, and Rename then goes through MakeUniqueName and
 * SetBoxName. The list of used names is shared by the whole pass and must be complete before the
 * first rename. FirstOfThread and AddThreadFrames let a text thread act as one box throughout.
 */
#include "ix/storage/IxBoxNameUtils.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBoxNameInfoArr.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxSlugUtils.h"

namespace ix_box_name_utils {

int32_t KindOf(const IxUIDRef &box) {
    if (IxLayObjUtils::IsTextFrame(box))
        return 1;
    if (IxLayObjUtils::IsGraphicFrame(box))
        return 2;
    if (IxLayObjUtils::IsTable(box))
        return 4;
    return 0;
}

// A text frame stands for its thread: the thread's first frame, once, and every frame of it seen.
int32_t Collect(const IxUIDRefList &boxes, IxUIDRefList &out) {
    // With a thread A, B, C and the input B, C, the entry B puts A in the output and A, B, C in
    // the seen list, so C is then skipped.
    IxUIDRefList expanded, seen;
    for (int32_t i = 0; i < boxes.GetCount(); ++i) {
        IxUIDRefList members;
        IxLayObjUtils::ExpandItem(*boxes.GetAt(i), members, 1);
        int32_t rc = expanded.Append(members);
        if (rc != 0)
            return rc;
    }
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        const IxUIDRef &box = *expanded.GetAt(i);
        if (seen.Find(box) >= 0)
            continue;
        int32_t rc = 0;
        if (IxLayObjUtils::IsTextFrame(box)) {
            rc = out.Add(IxBoxNameUtils::FirstOfThread(box));
            if (rc == 0)
                rc = IxBoxNameUtils::AddThreadFrames(box, seen);
        } else {
            rc = out.Add(box);
            if (rc == 0)
                rc = seen.Add(box);
        }
        if (rc != 0)
            return rc;
    }
    return 0;
}

// A box whose kind has no base name in the table keeps what it has, and that counts as success. A
// new name joins the used list only after it is stored, so the next box of the same kind gets a
// higher number.
int32_t Rename(const IxUIDRef &box, const LBArray2 &table, ZTWStrArr &used) {
    ZTWString name;
    if (!IxBoxNameUtils::MakeUniqueName(box, table, used, name))
        return 0;
    int32_t rc = IxBoxNameUtils::SetBoxName(box, name, 0);
    if (rc == 0)
        rc = used.Add(name);
    return rc;
}

} // namespace ix_box_name_utils

ZTWString IxBoxNameUtils::GetBoxName(const IxUIDRef &box, int32_t *count) {
    IxBoxNameSlug slug;
    // The slug is reset after a failed lookup, so the caller gets an empty name and count 0
    // whatever the lookup left in it.
    if (!IxSlugUtils::GetSlug(box, slug))
        slug = IxBoxNameSlug();
    if (count)
        *count = slug.GetCount();
    return slug.GetName();
}

int32_t IxBoxNameUtils::SetBoxName(const IxUIDRef &box, const ZTWString &name, int32_t count) {
    if (box.IsNull())
        return 0;
    IxBoxNameSlug slug(name, static_cast<int16_t>(count));
    if (!IxLayObjUtils::IsTextFrame(box))
        return IxSlugUtils::SetSlugOnItems(box, slug);
    IxUIDRefList thread;
    // Each frame of the thread gets the same slug, so the name can be read from any of them. The
    // first error ends the loop, and frames already done keep the new name.
    int32_t rc = AddThreadFrames(box, thread);
    for (int32_t i = 0; rc == 0 && i < thread.GetCount(); ++i)
        rc = IxSlugUtils::SetSlugOnItems(*thread.GetAt(i), slug);
    return rc;
}

IxUIDRef IxBoxNameUtils::FirstOfThread(const IxUIDRef &frame) {
    IxUIDRef first = frame;
    for (;;) {
        IxUIDRef previous;
        IxTextUtils::GetPreviousFrame(previous, first);
        // In a ring A, B, C starting from B, the walk goes to A, then C, and stops there because
        // C's previous frame is B again; C is then the first frame.
        if (previous.IsNull() || previous == frame)
            return first;
        first = previous;
    }
}

int32_t IxBoxNameUtils::AddThreadFrames(const IxUIDRef &frame, IxUIDRefList &frames) {
    int32_t rc = 0;
    // The Find test also ends a ring: once the walk comes back to a frame it has added, it stops.
    for (IxUIDRef at = FirstOfThread(frame); rc == 0 && at.IsValid() && frames.Find(at) < 0;) {
        rc = frames.Add(at);
        IxUIDRef next;
        IxTextUtils::GetNextFrame(next, at);
        at = next;
    }
    return rc;
}

int32_t IxBoxNameUtils::MakeUniqueName(const IxUIDRef &box, const LBArray2 &table, const ZTWStrArr &used,
                                       ZTWString &out) {
    out = ZTWString();
    if (box.IsNull())
        return 0;
    const int32_t at = table.FindKey(ix_box_name_utils::KindOf(box));
    const ZTWString *base = at >= 0 ? table.GetTextAt(at) : nullptr;
    if (!base)
        return 0;
    for (int32_t n = 1; n > 0; ++n) {
        ZTWString candidate = *base;
        candidate += ZTWStringFromInt(n);
        // With the base name "Text" and "Text1" and "Text2" in use, the third candidate "Text3" is
        // taken.
        if (used.Find(candidate) < 0) {
            out = candidate;
            return 1;
        }
    }
    return 0;
}

int32_t IxBoxNameUtils::CheckBoxNames(const LBArray2 &table, const IxUIDRefList &boxes) {
    IxUIDRefList collected;
    int32_t rc = ix_box_name_utils::Collect(boxes, collected);
    if (rc != 0)
        return rc;
    ZTWStrArr used;
    IxBoxNameInfoArr infos;
    for (int32_t i = 0; rc == 0 && i < collected.GetCount(); ++i) {
        IxBoxNameInfo info;
        info.box = *collected.GetAt(i);
        info.name = GetBoxName(info.box, &info.count);
        // Names of duplicates count as used too: two boxes both called "Text1" with equal counts
        // become "Text2" and "Text3" if those are free.
        if (!info.name.IsEmpty())
            rc = used.Add(info.name);
        if (rc == 0)
            rc = infos.Add(info);
    }
    for (int32_t i = 0; rc == 0 && i < infos.GetCount(); ++i) {
        const IxBoxNameInfo &info = infos.GetAt(i);
        bool rename = info.name.IsEmpty();
        // The infos keep the names read, so every box of a duplicate group is renamed.
        for (int32_t j = 0; !rename && j < infos.GetCount(); ++j)
            rename = j != i && infos.GetAt(j).name == info.name && infos.GetAt(j).count == info.count;
        if (rename)
            rc = ix_box_name_utils::Rename(info.box, table, used);
    }
    return rc;
}

IxUIDRef IxBoxNameUtils::FindBoxByName(const IxUIDRefList &boxes, const ZTWString &name) {
    IxUIDRefList expanded;
    IxLayObjUtils::ExpandItems(boxes, expanded, 1);
    for (int32_t i = 0; i < expanded.GetCount(); ++i) {
        IxBoxNameSlug slug;
        // A box without a slug never matches, not even an empty name. For a thread the result is
        // the frame met first in the expanded list, which need not be the thread's first frame.
        if (IxSlugUtils::GetSlug(*expanded.GetAt(i), slug) && slug.GetName().Compare(name) == 0)
            return *expanded.GetAt(i);
    }
    return IxUIDRef();
}
