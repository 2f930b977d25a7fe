// Turns an XPress-style table (of a table box or of an inline table object) into the call stream
// of a table driver: rows and columns with their grid lines, cell borders and fills, and the text
// or picture of each cell through the nested story driver. Every interface operation called on
// the driver itself is passed on to its target.
#pragma once

#include "interchange/drivers/InTableDriverForwarder.h"
#include "interchange/xpimport/XpImportContext.h"

#include <cstdint>

class IxAttributeArr;
class IxLayObjXpImpl;
class IxTabObjXpImpl;
class XpBox;
class XpInStoryReadDriver;
class XpStoryArr;
class XpTable;
class XpTableGrid;
class ZTBufPtrArr;

class XpInTableReadDriver : public InTableDriverForwarder {
public:
    XpInTableReadDriver(IInTableDriver *target, int32_t documentFlag);
    XpInTableReadDriver(const XpInTableReadDriver &) = delete;
    XpInTableReadDriver &operator=(const XpInTableReadDriver &) = delete;
    ~XpInTableReadDriver() override;

    [[nodiscard]] int32_t GetStoryDriver(IInStoryDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseStoryDriver() override;

    void SetContext(const XpImportContext &context) { m_context = context; }

    [[nodiscard]] int32_t ReadBoxTable(const XpTable &table, const XpBox &box, const IxLayObjXpImpl &layObj);
    [[nodiscard]] int32_t ReadInlineTable(const IxTabObjXpImpl &object);
    [[nodiscard]] int32_t SetCellBorders(const IxAttributeArr &cell, const XpTableGrid *left, const XpTableGrid *top,
                                         const XpTableGrid *right, const XpTableGrid *bottom);

private:
    template <class Slugs> int32_t ReadTable(const XpTable &table, const Slugs &slugs, const XpStoryArr &stories);
    int32_t SendGrid(const XpTableGrid *line, int32_t side);
    void Warn(const char16_t *text);

    XpInStoryReadDriver *m_story = nullptr;
    int32_t m_documentFlag;
    XpImportContext m_context;
};
