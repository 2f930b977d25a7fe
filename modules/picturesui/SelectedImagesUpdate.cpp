/*
 * Updates the selected items one by one between switching the hold on cached files on and off, and
 * turns the outcome into one return code. An item's error ends the loop but still passes through
 * EndProgress and the release of the hold.
 */
#include "modules/picturesui/SelectedImagesUpdate.h"

#include "base/core/object/ZTErrors.h"

int32_t SelectedImagesUpdate::Run(Source &source) {
    source.HoldCachedFiles(true);
    source.ReloadRecords();
    int32_t rc = 0;
    bool withSlug = false, cancelled = false;
    const int32_t count = source.SelectionCount();
    if (count > 0) {
        source.BeginProgress();
        const ZTWString format = source.Text(kTextProgress);
        ZTWString text;
        text.Format(format.GetText(), 0, count);
        source.Progress(text, 0);
        for (int32_t i = 0; i < count && !cancelled; ++i) {
            text.Format(format.GetText(), i + 1, count);
            // Widened to 64 bits so that the multiplication by 100 cannot overflow; item 1 of 3
            // shows 33.
            source.Progress(text, static_cast<int16_t>(int64_t(i + 1) * 100 / count));
            rc = source.UpdateItem(i);
            if (rc != 0)
                break;
            withSlug = withSlug || source.HasImageSlug(i);
            cancelled = source.Cancelled();
        }
        source.EndProgress();
    }
    source.HoldCachedFiles(false);
    if (rc != 0)
        return rc;
    // A missing database image outranks a cancel, and an empty selection ends here as well. The
    // browser is rebuilt after a cancel too, but not after a failed item.
    rc = !withSlug ? kNoDatabaseAssets : cancelled ? ZTErr::CMDCANC : 0;
    source.RebuildBrowser();
    return rc;
}
