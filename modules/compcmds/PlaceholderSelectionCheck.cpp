#include "modules/compcmds/PlaceholderSelectionCheck.h"

#include "app/contracts/IModVgb.h"
#include "app/core/ModVgbPtr.h"
#include "app/core/PlaceholderKeySet.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObj.h"

namespace placeholder_selection_check {

constexpr int32_t kTextNoSelection = 0x10000E;
constexpr int32_t kTextArticle = 0x6004D;
constexpr int32_t kTextPrice = 0x6004E;
constexpr int32_t kTextAsset = 0x60053;

} // namespace placeholder_selection_check

int32_t CheckPlaceholderSelection(PlaceholderKeySet &keys, IxLayObj &layout) {
    using namespace placeholder_selection_check;
    // Each layout is asked about on its own: flags of an earlier one say nothing about this one.
    keys.articleMissing = keys.priceMissing = keys.assetMissing = 0;
    if (const int32_t rc = keys.ApplyToLayoutObject(layout))
        return rc;
    ModVgbPtr templates;
    const int32_t fromSelection = templates ? templates->GetUseCurrentArticleSelection() : 0;
    ZTWString missing;
    int32_t named = 0;
    const auto name = [&missing, &named](int32_t textId) {
        if (named++ > 0)
            missing.Append(u", ");
        missing.Append(GetTextById(textId));
    };
    if (fromSelection && keys.articleMissing)
        name(kTextArticle);
    if (fromSelection && keys.priceMissing)
        name(kTextPrice);
    // A missing asset is told whether or not the template module works from the selection.
    if (keys.assetMissing)
        name(kTextAsset);
    if (named == 0)
        return 0;
    ZTWString question = GetTextById(kTextNoSelection);
    question.Append(missing);
    return IxModalAlert(question, IxAlertOk | IxAlertCancel, 2, IxAlertOk) == IxAlertOk ? 0 : ZTErr::CMDCANC;
}
