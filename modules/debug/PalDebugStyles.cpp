// "Change font size in styles": the font size and the leading asked for set in the stored style
// blobs of the style keys that the output field lists as data-set XML.
#include "modules/debug/PalDebug.h"
#include "modules/debug/PalDebugPrototypes.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgEditText.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "managers/sql/VeskNGErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/stlData.h"
#include "db/ZTDataSetXmlReader.h"
#include "db/ZTObjectFactory.h"
#include "ix/objects/IxStyle.h"
#include "managers/proxies/ClientStlMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/debug/PalDebugText.h"

#include <cstdio>

namespace pal_debug_styles {

constexpr int32_t kTextFontSize = (6 << 16) | 2762, kTextLeading = (6 << 16) | 2763;
constexpr double kStartValue = 7.0;

// The number asked for; confirmed 0 when the dialog was cancelled.
int32_t AskNumber(int32_t title, double &value, int32_t &confirmed) {
    confirmed = 0;
    DlgEditText dialog(DlgEditText::kNumberMode);
    dialog.titleTextId = title;
    dialog.text = ZTWString(u"%.2f pt");
    dialog.number = kStartValue;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    value = dialog.number;
    confirmed = 1;
    return 0;
}

} // namespace pal_debug_styles

int32_t PalDebug::ReadStyleKeys(const ZTWString &text, ZTObjArr &keys) {
    ZTString list = ZTWideToString(text, ZTCodePageWestern);
    char id[16];
    std::snprintf(id, sizeof id, "%ld", static_cast<long>(stlKeyObj::kClassId));
    list.Replace("stlKeyObj", ZTString(id), 1);
    ZTObjectFactory prototypes;
    if (const int32_t rc = pal_debug::RegisterPrototype<stlKeyObj>(prototypes))
        return rc;
    return ZTDataSetXmlReader(ZTString("DataModel")).ReadText(list, &prototypes, &keys);
}

int32_t PalDebug::SetStyleSizes() {
    using namespace pal_debug_styles;
    DataModelFactory *factory = m_app.GetDataModelFactory();
    if (!factory)
        return 0;
    // It rewrites stored styles: for a user with the right only.
    if (const int32_t refused = CheckWriteRight())
        return refused;
    double size = 0, leading = 0;
    int32_t confirmed = 0;
    if (const int32_t rc = AskNumber(kTextFontSize, size, confirmed); rc != 0 || !confirmed)
        return rc;
    if (const int32_t rc = AskNumber(kTextLeading, leading, confirmed); rc != 0 || !confirmed)
        return rc;
    const ZTWString input = ReadOutput();
    ZTObjArr keys;
    if (const int32_t rc = ReadStyleKeys(input, keys))
        return rc;
    ClientStlMgr styles(factory);
    int32_t rc = 0;
    stlKeyObj failed;
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const stlKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        failed = *key;
        stlData row;
        rc = styles.LoadByKey(*key, row);
        IxStyle style;
        // A row without a stored style has no style to change: the empty value would read as an
        // empty style and be written back as if it had been changed.
        if (rc == 0 && row.stlstlb.IsEmpty())
            rc = VESKNGERR_STL_NOT_IN_DB;
        if (rc == 0)
            rc = style.GetData() ? ReadObjectFromBlob(row.stlstlb, *style.GetData()) : ZTErr::ALLOCERR;
        if (rc == 0) {
            style.SetFontSize(size);
            style.SetLeading(leading);
            rc = WriteObjectToBlob(*style.GetData(), row.stlstlb);
        }
        if (rc == 0)
            rc = styles.Update(0, row);
    }
    if (rc != 0) {
        ZTWString line;
        pal_debug::AppendFormatted(line, "Error = %d by update stlkeyi = %d, stlkvtkeyi = %d", static_cast<int>(rc),
                                   static_cast<int>(failed.stlkeyi), static_cast<int>(failed.stlkvtkeyi));
        SetOutput(line);
    }
    m_stlSample = input;
    return rc;
}
