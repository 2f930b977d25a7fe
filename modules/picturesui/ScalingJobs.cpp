/*
 * Run walks the boxes, and for each one that needs a scaled copy it finds, renews or creates a
 * job, sorting the box into the new or the existing list under the text from EntryText. The
 * messages come only after a complete walk, so an error on the way returns without showing them.
 * The two lists belong to the caller.
 */
#include "modules/picturesui/ScalingJobs.h"

#include "modules/pictures/ZTPict2.h"

#include "base/core/misc/ZTDiscard.h"

#include <memory>

ZTWString ScalingJobs::EntryText(const ZTWString &name, double factor) {
    ZTWString text(name);
    text += u"_s";
    // Adding 0.5 before the cut rounds to the nearest per mille: 0.3336 becomes 334.
    text += ZTWStringFromLong(static_cast<int32_t>(factor * 1000 + 0.5));
    return text;
}

int32_t ScalingJobs::Run(Source &source, LBArray2 &newJobs, LBArray2 &existingJobs) {
    // With this setting off, nothing is done and no message appears.
    if (!source.ScaleUsingVfs())
        return 0;
    int32_t needed = 0;
    for (int32_t box = 0, n = source.BoxCount(); box < n; ++box) {
        int32_t key = 0;
        if (!source.BoxImageKey(box, key))
            continue;
        ZTPict2 *opened = nullptr;
        const int32_t open = source.OpenImage(key, opened);
        // Takes ownership before the result is tested, so an image handed out together with an
        // error is still released.
        std::unique_ptr<ZTPict2> image(opened);
        if (open != 0)
            return open;
        double factor = 1;
        if (!image || !source.NeedsScaledImage(box, *image, factor))
            continue;
        ++needed;
        ZTWString instructions;
        if (const int32_t rc = source.Instructions(*image, factor, instructions))
            return rc;
        int32_t job = 0;
        if (const int32_t rc = source.FindJob(key, instructions, job))
            return rc;
        ZTWString name;
        const ZTWString entry = EntryText(image->GetName(name), factor);
        const int16_t version = image->GetVersion();
        if (job != 0) {
            int16_t jobVersion = 0;
            if (const int32_t rc = source.ReadJobVersion(job, jobVersion))
                return rc;
            // A job at the image's version, or at -1, is left alone and listed as existing. For
            // image version 3, a job at version 2 is renewed and listed as new.
            if (jobVersion == version || jobVersion == -1) {
                ZTDiscard(existingJobs.Add(entry, box), "an entry that cannot be kept is only not listed");
            } else {
                if (const int32_t rc = source.RenewJob(job))
                    return rc;
                ZTDiscard(newJobs.Add(entry, box), "an entry that cannot be kept is only not listed");
            }
            continue;
        }
        ZTDiscard(newJobs.Add(entry, box), "an entry that cannot be kept is only not listed");
        if (const int32_t rc = source.CreateJob(key, instructions, job))
            return rc;
        // CreateJob can succeed and still leave job at 0; there is then no job to give a version
        // to.
        if (job != 0)
            if (const int32_t rc = source.SetJobVersion(job, version))
                return rc;
    }
    // Counts boxes with existing jobs as well, so the alert means that no box needed a scaled
    // copy.
    if (needed == 0)
        source.Alert(kTextNothingToAdjust);
    if (newJobs.GetCount() > 0)
        source.ShowJobs(kTextNewJobs, newJobs);
    if (existingJobs.GetCount() > 0)
        source.ShowJobs(kTextExistingJobs, existingJobs);
    return 0;
}
