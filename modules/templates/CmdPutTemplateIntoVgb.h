// Places one component template into its open template document: its stored layout, marked with
// the template's slug and the placement's instance number, at its stored place on the page the
// document's layout view shows unless a drop names page and point; its placeholders filled and,
// when it has none yet, its thumbnail made from the placed items.
#pragma once

#include "base/core/misc/ZTRealPoint.h"
#include "datamodel/kypData.h"
#include "datamodel/vgbData.h"
#include "ix/core/IxCommand.h"
#include "ix/objects/IxUIDRefList.h"

#include <cstdint>

class DataModelFactory;
class IxLayObj;
class IxUIDRef;

class CmdPutTemplateIntoVgb : public IxCommand {
public:
    static constexpr int32_t kNumber = 94;
    static constexpr int32_t kTextId = 0x160021;

    explicit CmdPutTemplateIntoVgb(DataModelFactory *factory);

    void SetDocTemplate(const vgbKeyObj &key) { m_docTemplate = key; }
    void SetTemplate(const kypKeyObj &key) { m_template = key; }
    void SetInstance(int32_t number) { m_instance = number; }
    // Placed on the page (number, 1 the first) at the point instead of where it was drawn.
    void SetPosition(int32_t pageNumber, const ZTRealPoint &point) {
        m_positionGiven = 1;
        m_pageNumber = pageNumber;
        m_point = point;
    }
    // 1: the document of the placed items is refreshed at the end.
    void SetRefresh(int32_t flag) { m_refresh = flag; }

    // 0xE004B without the editable component template, 0xE005F when its template document is
    // not open; else the first failing step's code.
    [[nodiscard]] int32_t Do() override;
    // The host undo takes the items; the palettes hear of it.
    [[nodiscard]] int32_t Undo() override;
    [[nodiscard]] int32_t Redo() override;

    // A component template's thumbnail (thn type).
    static constexpr int16_t kThumbnailType = 4;

private:
    // The placed text frames' placeholders filled by the fields module, when there is one.
    // The page number and the point to place at.
    [[nodiscard]] int32_t ChooseTarget(const IxUIDRef &document, const IxLayObj &layout, int32_t &pageNumber,
                                       ZTRealPoint &point) const;
    [[nodiscard]] int32_t UpdatePlaceholders(const IxUIDRef &document, const IxUIDRefList &placed);
    // A template without a stored thumbnail gets one drawn from its placed items (high
    // resolution when the central configuration asks for it); one it has is left alone.
    [[nodiscard]] int32_t StoreThumbnailIfMissing(const IxUIDRefList &placed);

    DataModelFactory *m_factory;
    vgbKeyObj m_docTemplate;
    kypKeyObj m_template;
    int32_t m_instance = 0;
    int32_t m_refresh = 0;
    int32_t m_positionGiven = 0;
    int32_t m_pageNumber = 0;
    ZTRealPoint m_point;
};
