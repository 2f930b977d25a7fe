// Turns the text of an XPress-style story into the call stream of a story driver: text pieces,
// styles, local attributes set where they begin and cleared where they end, marks, and inline
// layout objects and tables through nested drivers. Also writes the stories that hold the table
// of a table box and the picture of a table cell. Every interface operation called on the driver
// itself is passed on to its target.
#pragma once

#include "interchange/drivers/InStoryDriverForwarder.h"
#include "interchange/xpimport/XpImportContext.h"

#include <cstdint>

class IxAttribute;
class IxAttributeArr;
class IxLayObjXpImpl;
class IxTextRunMark;
class IxTextRunString;
class XpBox;
class XpInLayObjReadDriver;
class XpInTableReadDriver;
class XpStory;
class XpStoryThread;
class XpTableCell;
class XpTextRunAttribute;
class XpTextRunAttributeArr;

class XpInStoryReadDriver : public InStoryDriverForwarder {
public:
    XpInStoryReadDriver(IInStoryDriver *target, int32_t documentFlag);
    XpInStoryReadDriver(const XpInStoryReadDriver &) = delete;
    XpInStoryReadDriver &operator=(const XpInStoryReadDriver &) = delete;
    ~XpInStoryReadDriver() override;

    [[nodiscard]] int32_t GetTableDriver(IInTableDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseTableDriver() override;
    [[nodiscard]] int32_t GetLayObjDriver(IInLayObjDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseLayObjDriver() override;

    void SetContext(const XpImportContext &context) { m_context = context; }

    [[nodiscard]] int32_t ReadStory(const XpStory &story);
    [[nodiscard]] int32_t ReadTableBoxStory(const XpBox &box, const IxLayObjXpImpl &layObj);
    [[nodiscard]] int32_t ReadCellPictureStory(const XpTableCell &cell, double width, double height);
    [[nodiscard]] int32_t ReadRuns(const XpStoryThread &thread);

    // The type size in points of a paragraph whose character attributes name none.
    static constexpr double kXpDefaultTypeSize = 8.5;
    // A relative rule offset O at type size S is S * (1 - base) + S * O * scale points.
    static constexpr double kXpRelativeOffsetBase = 0.82;
    static constexpr double kXpRelativeOffsetScale = 0.2;

private:
    int32_t SetParaStyleRun(const XpTextRunAttributeArr &runs, int32_t i);
    int32_t SetCharStyleRun(const XpTextRunAttributeArr &runs, int32_t i);
    int32_t ClearCharStyleRun(const XpTextRunAttributeArr &runs, int32_t i);
    int32_t ConvertParagraphAttributes(const XpStoryThread &thread, int32_t i, const XpTextRunAttribute *charRun);
    int32_t ClearParaAttributes(const XpTextRunAttributeArr &runs, int32_t i);
    int32_t SetCharAttributes(const XpStoryThread &thread, int32_t i);
    int32_t ClearCharAttributes(const XpTextRunAttributeArr &runs, int32_t i);
    int32_t SetRule(const IxAttributeArr &list, bool below, const XpTextRunAttribute *charRun);
    int32_t SetTabs(const IxAttribute &attribute);
    int32_t SetFont(const IxAttributeArr &list);
    int32_t AddRunText(const IxTextRunString &run, int32_t p, int32_t q, bool noBreak);
    int32_t BeginRunMarks(const IxTextRunMark &run);
    int32_t EndRunMarks(const IxTextRunMark &run);
    // A relative value's base: the type size of the character run, else kXpDefaultTypeSize; the
    // statistics line goes to the report sink.
    double RelativeBase(const XpTextRunAttribute *charRun, const char16_t *line);

    XpInTableReadDriver *m_table = nullptr;
    XpInLayObjReadDriver *m_layObj = nullptr;
    int32_t m_documentFlag;
    XpImportContext m_context;
};
