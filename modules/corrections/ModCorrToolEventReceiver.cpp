/*
 * Supplies the correction drawing tools: registers them, sets up the box a tool is about to draw
 * with, and hands the finished item to the module. PrepareTool works as a chain of checks on front
 * document, selection and rights, and only when all pass does it apply the layer and the look from
 * kLooks. The tool kind links the steps, selecting the look before drawing and the symbol
 * afterwards.
 */
#include "modules/corrections/ModCorrToolEventReceiver.h"

#include "app/ui/DocDbContext.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/CorrectionRightsMgr.h"
#include "modules/corrections/CmdPutCorrIntoDoc.h"
#include "modules/corrections/CorrectionGeometry.h"
#include "modules/corrections/ModCorr.h"

namespace corr_tools {

constexpr int16_t kGraphicFrame = 2;
constexpr int16_t kRectangleShape = 1, kOvalShape = 2, kPolygonShape = 3;
constexpr int32_t kLayerName = 14;

struct Look {
    int32_t kind;
    double bottom;
    int16_t shape; // 0: a line
    int16_t stroke, fill;
};
// One row per tool kind with a look of its own. Shapes start at (0, 0) and are 14 wide; bottom
// gives the height, so kind 3 is 14 by 17.32 while kind 1 is 14 by 14.
constexpr Look kLooks[] = {
    {1, 14, kOvalShape, corrgeo::kBlack, corrgeo::kMagenta},
    {2, 14, kRectangleShape, corrgeo::kBlack, corrgeo::kMagenta},
    {3, 17.32, kPolygonShape, corrgeo::kBlack, corrgeo::kMagenta},
    {7, 14, kRectangleShape, corrgeo::kMagenta, 0},
    {8, 14, kOvalShape, corrgeo::kMagenta, 0},
    {9, 0, 0, corrgeo::kMagenta, -1},
};

int32_t Shape(const Look &look, IxBox &box) {
    const double weight = 2.0;
    const int16_t on = 1, off = 0;
    int32_t rc = 0;
    // The line branch ignores bottom and fill, so the -1 in the row of kind 9 never reaches the
    // box. It runs from (0, 0) to (14, 0) with an arrow at its end.
    if (look.shape == 0) {
        if ((rc = box.CreateLine(ZTRealPoint(0, 0), ZTRealPoint(14, 0))) != 0 ||
            (rc = box.SetDouble(corrgeo::kStrokeWeight, &weight)) != 0 ||
            (rc = box.SetFlag(corrgeo::kStrokeColour, &look.stroke)) != 0 ||
            (rc = box.SetFlag(corrgeo::kArrowAtEnd, &on)) != 0)
            return rc;
        return box.SetFlag(corrgeo::kMarkFlag, &off);
    }
    if ((rc = box.SetShape(ZTRealRect(0, 0, 14, look.bottom), kGraphicFrame, look.shape)) != 0 ||
        (rc = box.SetDouble(corrgeo::kStrokeWeight, &weight)) != 0 ||
        (rc = box.SetFlag(corrgeo::kStrokeColour, &look.stroke)) != 0 ||
        (rc = box.SetFlag(corrgeo::kFillColour, &look.fill)) != 0)
        return rc;
    return box.SetFlag(corrgeo::kMarkFlag, &off);
}

} // namespace corr_tools

// Gives 0 for a kind that is not in kTools; ToolItemCreated passes that 0 on unchanged.
int16_t ModCorrToolEventReceiver::SymbolOf(int32_t kind) {
    for (const ToolDef &tool : kTools)
        if (tool.kind == kind)
            return tool.symbol;
    return 0;
}

int32_t ModCorrToolEventReceiver::RegisterTools() {
    for (const ToolDef &tool : kTools)
        if (const int32_t rc = AddTool(tool.kind, tool.icon, ZTWString(tool.name), tool.toolClass, tool.toolOption)) {
            // A failed tool ends the registration with one alert. Tools added before it remain,
            // and the caller still gets 0.
            IxErrorAlert(rc);
            break;
        }
    return 0;
}

// The box is cleared first, so each early return of 0 below leaves it without settings from an
// earlier tool.
int32_t ModCorrToolEventReceiver::PrepareTool(int32_t kind, IxBox &box) {
    if (const int32_t rc = box.Clear())
        return rc;
    IxUIDRef front;
    dvfKeyObj file;
    // A file key whose dvfkeyi is 0 counts as no database document.
    if (!IxDocUtils::GetFrontDocument(front) || !ReadDvfKeyFromDokSlug(front, file) ||
        file.dvfkeyi == 0)
        return 0;
    IxUIDRefList selected;
    // Only a successful query that finds selected items stops here; a failed query is treated like
    // an empty selection.
    if (IxDocUtils::GetSelectedItems(selected) == 0 && selected.GetCount() > 0)
        return 0;
    int32_t global = 0;
    if (!m_module || !CorrectionRightsMgr(m_module->GetFactory()).MayCreateCorrection(file, &global))
        return 0;
    // Without a usable layer the host's default one takes the item.
    ZTWString layer;
    if (CmdPutCorrIntoDoc::ChooseLayer(front, layer))
        if (const int32_t rc = box.SetString(corr_tools::kLayerName, layer))
            return rc;
    for (const corr_tools::Look &look : corr_tools::kLooks)
        if (look.kind == kind)
            return corr_tools::Shape(look, box);
    // A kind without a row in kLooks is no error: the box then carries at most the layer name.
    return 0;
}

void ModCorrToolEventReceiver::ToolItemCreated(const IxUIDRef &doc, int32_t kind, const IxUIDRef &item) {
    if (!m_module)
        return;
    if (const int32_t rc = m_module->CreateBoxCorrection(doc, item, SymbolOf(kind)))
        IxErrorAlert(rc);
}
