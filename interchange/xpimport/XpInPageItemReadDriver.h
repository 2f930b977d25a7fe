// Turns one box of the XPress-style model into the call stream of a page-item driver: outline,
// text frame, image, wrap, slugs, graphic attributes and the members of a group. What the host
// cannot take over goes as a warning to the report sink, when one is set. Every interface
// operation called on the driver itself is passed on to its target.
#pragma once

#include "interchange/drivers/InPageItemDriverForwarder.h"

#include <cstdint>

class IXpImageResolution;
class IXpImportReport;
class InPathGeometry;
class XpBox;
class XpPathGeometry;
class XpTableCell;
class ZTRealPoint;
class ZTWString;

class XpInPageItemReadDriver : public InPageItemDriverForwarder {
public:
    XpInPageItemReadDriver(IInPageItemDriver *target, int32_t documentFlag);
    XpInPageItemReadDriver(const XpInPageItemReadDriver &) = delete;
    XpInPageItemReadDriver &operator=(const XpInPageItemReadDriver &) = delete;
    ~XpInPageItemReadDriver() override;

    [[nodiscard]] int32_t GetPageItemDriver(IInPageItemDriver *&driver) override;
    [[nodiscard]] int32_t ReleasePageItemDriver() override;

    void SetReport(IXpImportReport *report) { m_report = report; }
    void SetResolution(IXpImageResolution *resolution) { m_resolution = resolution; }

    [[nodiscard]] int32_t ReadBox(const XpBox &box);
    // The picture of an image cell as an image page item of the given size.
    [[nodiscard]] int32_t ReadCellPicture(const XpTableCell &cell, double width, double height);
    // The box's outline around the origin, its position in the matrix; 0x70035 for an unknown shape.
    [[nodiscard]] int32_t BuildGeometry(const XpBox &box, InPathGeometry &geometry);
    [[nodiscard]] static int32_t ConvertPathGeometry(const ZTRealPoint &scale, const XpPathGeometry &source,
                                                     InPathGeometry &geometry);

private:
    int32_t SendBox(const XpBox &box);
    int32_t SendTextFrame(const XpBox &box);
    int32_t SendImage(const XpBox &box);
    int32_t SendWrap(const XpBox &box);
    int32_t SendAttributes(const XpBox &box);
    int32_t SendMembers(const XpBox &box);
    void Warn(const ZTWString &text);

    XpInPageItemReadDriver *m_member = nullptr;
    int32_t m_documentFlag;
    IXpImportReport *m_report = nullptr;
    IXpImageResolution *m_resolution = nullptr;
};
