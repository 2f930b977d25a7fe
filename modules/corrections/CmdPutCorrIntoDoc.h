// The document command that draws the marks of corrections into an open database document: a text
// mark over the nearest occurrence of a text correction's text, the mark box of a box correction, on the page its row names (kept on the page, yellow when it had to
// be pulled onto it), in the colour of its creator and done state, on the topmost usable layer.
// With numbers the mark box is grouped with a number box at its corner. Afterwards each drawn
// correction knows whether its mark is in the document.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxCommand.h"

#include <cstdint>

class DataModelFactory;
class IxBox;
class IxStory;
class IxUIDRef;
class korData;
class ZTNotify;
class ZTWString;

class CmdPutCorrIntoDoc : public IxCommand {
public:
    static constexpr int32_t kNumber = 47;
    static constexpr int32_t kTextId = 0x160029;

    explicit CmdPutCorrIntoDoc(DataModelFactory *factory);

    void SetFile(const dvfKeyObj &file) { m_file = file; }
    // The corrections to draw (korKeyObj), in drawing order; copied.
    [[nodiscard]] int32_t SetKeys(const ZTObjArr &keys) { return m_keys.CopyFrom(keys); }
    void SetShowNumbers(int32_t show) { m_showNumbers = show; }
    // The display that shows which correction is being drawn; null (the default) for none.
    void SetProgress(ZTNotify *progress) { m_progress = progress; }

    // An error of one correction only skips it: 0.
    [[nodiscard]] int32_t Do() override;
    [[nodiscard]] int32_t Undo() override { return 0; }
    [[nodiscard]] int32_t Redo() override { return 0; }

    [[nodiscard]] int32_t PutMarkBox(const korData &row, int32_t &located);
    // A text correction's mark over the occurrence of its text nearest the centre of its area, in
    // the text frames at that point.
    [[nodiscard]] int32_t PutTextMark(const korData &row, int32_t &located);
    [[nodiscard]] int32_t MarkNearestText(const korData &row, const ZTRealPoint &point, const IxUIDRef &frame,
                                          int32_t &found);
    // The page the row names (the last one for an index outside the pages), the mark's top-left on
    // the pasteboard and whether it had to be pulled onto the page by more than a point.
    [[nodiscard]] int32_t GetMarkPlacement(const IxUIDRef &document, const korData &row, int32_t &pageIndex,
                                           ZTRealPoint &position, bool &outOfPage);
    // The number box of a mark: a small framed text frame holding the number as "%02d".
    [[nodiscard]] static int32_t BuildNumberBox(int32_t number, IxBox &box, IxStory &story);
    // With numbers, the number box of a text correction centred on the position (the top-left of
    // its area, in the coordinates of the row's page), on the layer the marks take.
    [[nodiscard]] int32_t PutNumberBox(const IxUIDRef &document, const IxUIDRef &frame, const korData &row,
                                       const ZTRealPoint &position);
    [[nodiscard]] int32_t RemoveMarkBoxes(int32_t korkey);
    [[nodiscard]] int32_t RemoveTextMark(int32_t korkey);

    // The last visible layer that is not locked, else the last visible one; false without either.
    static bool ChooseLayer(const IxUIDRef &document, ZTWString &name);

private:
    DataModelFactory *m_factory; // not owned
    dvfKeyObj m_file;
    ZTObjArr m_keys;
    int32_t m_showNumbers = 1;
    ZTNotify *m_progress = nullptr; // not owned
};
