// Horizontal rules drawn with characters in tab-text tables: a rule glyph of a configured font
// set at the line's leading, stretched to the wanted width and shifted to where the paragraph's
// rule would sit, and the paragraph text that turns a rule below into a rule above.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>

class IInStoryDriver;
class ITabLineCharSource;
class InStoryThread;
class InXMLStoryWriteDriver;
class IxUIDRef;
class ZTWString;

class VeskIxTabLineCalc {
public:
    // The character source is borrowed; without one no character can be read.
    explicit VeskIxTabLineCalc(ITabLineCharSource *source = nullptr);
    VeskIxTabLineCalc(const VeskIxTabLineCalc &) = delete;
    VeskIxTabLineCalc &operator=(const VeskIxTabLineCalc &) = delete;
    virtual ~VeskIxTabLineCalc();

    void SetSource(ITabLineCharSource *source) { m_source = source; }
    // Copies of the szf rows.
    [[nodiscard]] int32_t SetRows(const ZTObjArr &rows);

    // 1 when a rule line can be drawn at the position: rows, a leading, and no baseline grid
    // alignment unless it spares the first line.
    int32_t CanDrawRuleLine(const IxUIDRef &document, const IxUIDRef &story, int32_t position);
    // The aic story text of a rule line of the width in points: the glyph between the elements
    // that set its font, size, scale, shift and colour and those that restore the character's.
    // Empty without rows or leading. A failing element write gives its code and an empty text,
    // so that no setting is left without its restore.
    [[nodiscard]] int32_t BuildRuleLineText(ZTWString &out, double width, const IxUIDRef &document,
                                            const IxUIDRef &story, int32_t position);
    // The aic paragraph text of a rule above equal to the paragraph's rule below; empty unless
    // the rule below is on, the rule above off and twice the stroke fits into the leading.
    [[nodiscard]] int32_t BuildRuleAboveText(ZTWString &out, const IxUIDRef &document, const IxUIDRef &story,
                                             int32_t position);

protected:
    // The driver the elements go through on their way to the aic writer (the writer itself).
    virtual IInStoryDriver &ElementSink(InXMLStoryWriteDriver &writer);

private:
    // The character at the position, or the one before it at or beyond the story's end.
    int32_t ReadCharacter(const IxUIDRef &story, int32_t position, InStoryThread &character);

    ITabLineCharSource *m_source;
    ZTObjArr m_rows;
};
