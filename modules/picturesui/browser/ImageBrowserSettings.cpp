/*
 * Copies the image browser's window settings between the struct and a config section that the
 * caller has already selected. Load hands each field in as its own fallback, so a key that is
 * absent leaves the value the struct had before the call.
 */
#include "modules/picturesui/browser/ImageBrowserSettings.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"

namespace vesk::modPict {

void ImageBrowserSettings::Load(ZTWConfig &settings) {
    ZTDiscard(settings.GetBool(ZTWString(u"ThumbView"), thumbnailView, thumbnailView), "missing keeps the default");
    ZTDiscard(settings.GetBool(ZTWString(u"ImageUsage"), showUsage, showUsage), "missing keeps the default");
    ZTDiscard(settings.GetLong(ZTWString(u"UsageListHeight"), usageListHeight, usageListHeight),
              "missing keeps the default");
    ZTDiscard(settings.GetBool(ZTWString(u"ShowMetaDataList"), showMetaData, showMetaData),
              "missing keeps the default");
    // The key is spelled so in stored files.
    ZTDiscard(settings.GetLong(ZTWString(u"MetaDataListHeigt"), metaDataListHeight, metaDataListHeight),
              "missing keeps the default");
    ZTDiscard(settings.GetLong(ZTWString(u"VertSplitterX"), treeSplitterX, treeSplitterX), "missing keeps the default");
}

// Stops at the first write that fails and returns its code; values set before it are not taken
// back here.
int32_t ImageBrowserSettings::Save(ZTWConfig &settings) const {
    int32_t rc = settings.SetBool(ZTWString(u"ThumbView"), thumbnailView);
    if (rc == 0)
        rc = settings.SetLong(ZTWString(u"VertSplitterX"), treeSplitterX);
    if (rc == 0)
        rc = settings.SetBool(ZTWString(u"ImageUsage"), showUsage);
    if (rc == 0)
        rc = settings.SetLong(ZTWString(u"UsageListHeight"), usageListHeight);
    if (rc == 0)
        rc = settings.SetBool(ZTWString(u"ShowMetaDataList"), showMetaData);
    // The key must be spelled exactly as in Load, or a saved height would not be found again.
    if (rc == 0)
        rc = settings.SetLong(ZTWString(u"MetaDataListHeigt"), metaDataListHeight);
    return rc;
}

} // namespace vesk::modPict
