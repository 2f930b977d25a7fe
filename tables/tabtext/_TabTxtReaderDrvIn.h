// The target of the tab-text table reader: the host story reader walks one line into it, and
// it fills that line's row with the aic texts of its paragraph formatting, the literal text
// around its placeholder fields, one element per field, the tab counts, the tab stops its tabs
// use and its line end. Every call is first written as aic text by the inherited writer; the
// driver then takes that text out of the output and appends it where the row is collecting.
#pragma once

#include "base/core/stream/ZTBuffer.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "interchange/aic/story/InXMLStoryWriteDriver.h"
#include "ix/objects/IxTextTabArr.h"
#include "tables/document/TDTxtEle3.h"
#include "tables/tabtext/TabTxtParaStyle.h"

#include <cstdint>

class ITabTxtSource;
class IVeskIxTabPlhHandler;
class IxUIDRef;
class TDTxtRow3;

class _TabTxtReaderDrvIn : public InXMLStoryWriteDriver {
public:
    _TabTxtReaderDrvIn(ZTXMLWriter *writer, ZTXmlWStringOutput *output, IVeskIxTabPlhHandler *handler);
    ~_TabTxtReaderDrvIn() override;

    // Keeps the flag and reads the document's paragraph styles through the source.
    [[nodiscard]] int32_t LoadStyles(ITabTxtSource &source, const IxUIDRef &document, int32_t textOnly);
    // The styles given directly (the tab rulers relative, as the source gives them).
    void SetStyles(TabTxtParaStyleList styles, int32_t textOnly);
    // The row the next line fills, and the story index of the line's first character.
    int32_t StartRow(int32_t start, TDTxtRow3 *row);

    [[nodiscard]] int32_t BeginDocument(int32_t flag) override;
    [[nodiscard]] int32_t EndDocument(int32_t flag) override;
    [[nodiscard]] int32_t AddText(const ZTWString &text) override;
    [[nodiscard]] int32_t SetPstyle(const ZTWString &name) override;
    [[nodiscard]] int32_t SetPtabr(const InTabStopArr &tabs) override;
    [[nodiscard]] int32_t SetFrameidlist(const ZTKeyArr &ids) override;
    [[nodiscard]] int32_t BeginMark(const IxStorageData &mark) override;
    [[nodiscard]] int32_t EndMark(const IxStorageData &mark) override;
    [[nodiscard]] int32_t EndMark(int32_t type) override;
    [[nodiscard]] int32_t GetTableDriver(IInTableDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseTableDriver() override;

    // Every paragraph attribute's Set and Clear reaches one of these with carry 0; they go to
    // the row's paragraph texts instead of the collector.
    [[nodiscard]] int32_t WriteTintElement(const char *element, const ZTWString &name, double tint,
                                           int32_t carry) override;
    [[nodiscard]] int32_t WriteColorElement(const char *element, const ZTWString &name, const InColorData &color,
                                            int32_t carry) override;
    [[nodiscard]] int32_t WriteGradientElement(const char *element, const ZTWString &name,
                                               const InGradientData &gradient, int32_t carry) override;
    [[nodiscard]] int32_t WriteRealElement(const char *element, const char *attribute, double value,
                                           int32_t carry) override;
    [[nodiscard]] int32_t WriteIntElement(const char *element, const char *attribute, int32_t value,
                                          int32_t carry) override;
    [[nodiscard]] int32_t WriteShortElement(const char *element, const char *attribute, uint32_t value,
                                            int32_t carry) override;
    [[nodiscard]] int32_t WriteEndAttr(const char *endName, int32_t carry) override;

private:
    enum class ParaText { kNone, kSet, kClear };

    void Take(ZTWString &text);
    ZTWString &Collector();
    void Flush();
    int32_t EndElement();
    int32_t StartElement();
    void AddTabStop();
    int32_t WriteText(const ZTWString &text);
    // Flush, the inherited write, then its text into the paragraph set or clear text.
    template <class Write> int32_t ParagraphElement(ParaText kind, Write &&write);
    static ParaText ParagraphKind(const char *name, int32_t carry, bool clear);

    ZTXMLWriter *m_xml;
    ZTXmlWStringOutput *m_output;
    TDTxtRow3 *m_row = nullptr;
    TDTxtEle3 m_element;
    IVeskIxTabPlhHandler *m_handler;
    int32_t m_textOnly = 0;
    int32_t m_position = 0;
    ZTWString m_styleName;
    ZTBuffer m_markData;
    int32_t m_tableMarkEnded = 0;
    int32_t m_collecting = 1;
    int32_t m_placeholderTaken = 0;
    int32_t m_placeholderOpen = 0;
    int32_t m_inElement = 0;
    int32_t m_afterLineEnd = 0;
    int32_t m_tabIndex = 0;
    // The ruler the line's tabs use: the paragraph's own stops, else its style's.
    IxTextTabArr m_ruler;
    IxTextTabArr m_styleRuler;
    int32_t m_directStops = 0;
    TabTxtParaStyleList m_styles;
    // Text written while no row is being filled.
    ZTWString m_discard;
};
