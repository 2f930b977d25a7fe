// The entry of the import of an XPress-style layout object into the host: its boxes go through
// nested page-item drivers, its stories through nested story drivers, and each table box becomes
// one more story holding its table. Every interface operation called on the driver itself is
// passed on to its target.
#pragma once

#include "interchange/drivers/InLayObjDriverForwarder.h"
#include "interchange/xpimport/XpImportContext.h"

#include <cstdint>

class IxLayObjXpImpl;
class XpBox;
class XpInPageItemReadDriver;
class XpInStoryReadDriver;
class XpTableCell;

class XpInLayObjReadDriver : public InLayObjDriverForwarder {
public:
    XpInLayObjReadDriver(IInLayObjDriver *target, int32_t documentFlag);
    XpInLayObjReadDriver(const XpInLayObjReadDriver &) = delete;
    XpInLayObjReadDriver &operator=(const XpInLayObjReadDriver &) = delete;
    ~XpInLayObjReadDriver() override;

    [[nodiscard]] int32_t GetPageItemDriver(IInPageItemDriver *&driver) override;
    [[nodiscard]] int32_t ReleasePageItemDriver() override;
    [[nodiscard]] int32_t GetStoryDriver(IInStoryDriver *&driver) override;
    [[nodiscard]] int32_t ReleaseStoryDriver() override;
    [[nodiscard]] virtual int32_t ReadTableBox(const XpBox &box, const IxLayObjXpImpl &layObj);
    [[nodiscard]] virtual int32_t ReadTableBoxes(const IxLayObjXpImpl &layObj);

    void SetContext(const XpImportContext &context) { m_context = context; }

    [[nodiscard]] int32_t ReadLayObj(const IxLayObjXpImpl &layObj);
    [[nodiscard]] int32_t ReadCellPictureLayObj(const XpTableCell &cell, double width, double height);

private:
    XpInPageItemReadDriver *m_pageItem = nullptr;
    XpInStoryReadDriver *m_story = nullptr;
    int32_t m_documentFlag;
    XpImportContext m_context;
};
