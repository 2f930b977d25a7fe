/*
 * Answers the host's questions about mark drawing: one method names the mark type, the other reads
 * a mark from the storage reader and copies its fields into the draw data.
 */
#include "modules/sections/strike/ModStrikeMarkEventReceiver.h"

#include "app/core/ModStrikePtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "host/values/records/StrikeMark.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/storage/IxMarkDrawData.h"
#include "ix/storage/IxMarkType.h"
#include "ix/utils/IxSwatchColors.h"

void ModStrikeMarkEventReceiver::GetDrawMarkTypes(ZTKeyArr &types, ZTKeyArr &modes) {
    ZTDiscard(types.Add(IxMarkType::StrikeMark), "without room the host just draws no strikes");
    ZTDiscard(modes.Add(1), "the same");
}

int32_t ModStrikeMarkEventReceiver::CanDrawMark(const IxUIDRef &doc, const IxUIDRef &container, const IxUIDRef &story,
                                                int32_t start, IxStorageReader &reader, int32_t output,
                                                IxMarkDrawData &data) {
    (void)container;
    (void)story;
    (void)start;
    (void)output;
    if (reader.GetType() != IxMarkType::StrikeMark)
        return 0;
    StrikeMark mark;
    // A mark that cannot be read is left undrawn, and the draw data stays untouched because it is
    // filled only further down.
    if (reader.Read(mark) != 0)
        return 0;
    IxRgbColor color;
    if (!IxSwatchColors::GetSwatchRGB(doc, mark.color, color))
        color = IxRgbColor(0, 255, 0);
    data.SetColor(color);
    data.SetColorName(mark.color);
    data.SetStyle(mark.direction);
    data.SetOpacity(mark.shade);
    data.SetLineWidth(mark.width);
    // Only the second and fourth values are used: offsets of 2 above and 3 below give 0, 2, 0, 3.
    data.SetOutsets(0, mark.offsetAbove, 0, mark.offsetBelow);
    ModStrikePtr strike;
    // The module pointer may be empty, and then the fixed-ratio height is off.
    data.SetFixedRatioHeight(strike && strike->GetLegacyMarkHeightMode() != 0);
    return 1;
}
