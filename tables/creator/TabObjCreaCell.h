// One position of a generated table object: the cell anchored there with its texts, its story
// pieces and placeholder marks, or a position covered by another cell's span.
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"
#include "tables/creator/_AltPlhArr.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/format/TabFieldIdArr.h"

#include <cstdint>

class PlhMark;
class TCObjCol;
class TREle3;
class TabObjFmtCell;

class TabObjCreaCell : public ZTHashObj {
public:
    TabObjCreaCell(int32_t row, int32_t column);
    ~TabObjCreaCell() override;
    TabObjCreaCell(const TabObjCreaCell &) = delete;
    TabObjCreaCell &operator=(const TabObjCreaCell &) = delete;

    // Cells are hashed by their row.
    int32_t Hash() const override { return Row; }

    // Span and texts from the format cell, the default cell texts where it has none; with
    // texts, its fixed texts as the story pieces.
    [[nodiscard]] int32_t SetFromFormatCell(const TabObjFmtCell &cell, int32_t variant, bool withTexts);
    // The default cell texts, no span, no pieces.
    void SetDefault();
    void SetFromElement(const TREle3 &element);
    void SetFromColumn(const TCObjCol &column);
    // Appends the element's field id, the mark, its value text and the aic text before it, and
    // the marks of the further records of the value (null when none).
    [[nodiscard]] int32_t AddPlaceholder(const TREle3 &element, const PlhMark &mark, const ZTWString &valueText,
                                         const ZTWString &textBefore, int32_t valueIndex);
    // Appends aic text to the piece after the last placeholder, starting it when there is none.
    [[nodiscard]] int32_t AppendText(const ZTWString &text);
    // The same for a plain text (a database or dialog text), escaped as story characters.
    [[nodiscard]] int32_t AppendPlainText(const ZTWString &text);

    bool IsJoined() const { return AnchorRow >= 0 && AnchorColumn >= 0; }
    // IsJoined, with the anchor when joined, else the cell's own position.
    bool GetAnchor(int32_t &row, int32_t &column) const;
    // No range check.
    const PlhMark &GetPlaceholder(int32_t i) const { return Placeholders.GetAt(i); }
    // Whether a placeholder that starts a list has the mark's type and field (and, for the
    // attribute types 'A' and 'B', its field type key).
    bool HasPlaceholderLike(const PlhMark &mark) const;
    bool HasAlternative(int32_t index, const PlhMark &mark) const;

    // The pieces with each placeholder's marks around "." between them; empty when covered.
    ZTWString GetStoryText() const;
    // Cell tag, story and end tag with the cell tokens; the span is clamped to the last column.
    // Empty when covered.
    ZTWString GetText(int32_t rowOffset, int32_t columnCount) const;

    int32_t Row;
    int32_t Column;
    int32_t HorizontalJoin = 0;
    int32_t VerticalJoin = 0;
    int32_t AnchorRow = -1;
    int32_t AnchorColumn = -1;
    int32_t Flagged = 0;
    int32_t GroupRowCell = 0;
    int32_t BlockEnd = 0;
    int32_t DataFlag = 1;
    int32_t GroupingKey = 0;
    int32_t ContextKey = -1;
    ZTWString CellTag;
    ZTWString EndTag;
    TabFieldIdArr FieldIds;
    PlhMarkArr Placeholders;
    _AltPlhArr Alternatives;
    ZTWStrArr Texts;
    ZTWStrArr ValueTexts;
    ZTKeyArr ListStarts;

private:
    void ResetContent();
};
