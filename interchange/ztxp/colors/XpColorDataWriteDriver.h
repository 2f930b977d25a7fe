// The colour-data builder: every call stores into one colour definition of the model. Its
// attribute operations are generated from the colour attribute table.
#pragma once

#include "interchange/ztxp/drivers/IXpColorDataDriver.h"

#include <cstdint>

class XpColorData;

// A caller sets the target first, then sends BeginDocument to empty it, BeginColor for the main
// values and the remaining calls for the details. The driver keeps only the pointer, so the colour
// must outlive its use here.
class XpColorDataWriteDriver : public IXpColorDataDriver {
public:
    XpColorDataWriteDriver() = default;
    // A copy would share m_target, and two drivers would then write into the same colour.
    XpColorDataWriteDriver(const XpColorDataWriteDriver &) = delete;
    XpColorDataWriteDriver &operator=(const XpColorDataWriteDriver &) = delete;

    int32_t BeginDocument(int32_t documentFlag) override;
    int32_t EndDocument(int32_t documentFlag) override;
    int32_t BeginColor(int16_t model, const ZTWString &name, const ZTWString &secondName, const ZTWString &thirdName,
                       int32_t value, uint8_t flag, const ZTWString &fourthText) override;
    int32_t EndColor() override;
    int32_t AddSourceColor(int16_t id, double value) override;
    int32_t SetTrapping(int16_t id, double value) override;
    // 101, 106 and 107 take a double, 102 an int32_t and the others a byte. The types must match
    // the interface, or override stops the build.
    int32_t SetAttr101(double value) override;
    int32_t SetAttr102(int32_t value) override;
    int32_t SetAttr103(uint8_t value) override;
    int32_t SetAttr104(uint8_t value) override;
    int32_t SetAttr105(uint8_t value) override;
    int32_t SetAttr106(double value) override;
    int32_t SetAttr107(double value) override;
    int32_t SetAttr201(uint8_t value) override;
    int32_t SetAttr202(uint8_t value) override;
    int32_t SetAttr203(uint8_t value) override;
    int32_t SetAttr204(uint8_t value) override;
    int32_t SetAttr205(uint8_t value) override;
    int32_t SetAttr206(uint8_t value) override;
    int32_t SetAttr207(uint8_t value) override;
    int32_t SetAttr208(uint8_t value) override;
    int32_t SetAttr209(uint8_t value) override;
    int32_t SetAttr210(uint8_t value) override;
    int32_t SetAttr211(uint8_t value) override;

    // Not owned; none after construction.
    void SetTarget(XpColorData *target) { m_target = target; }
    // Null until SetTarget has been given a colour.
    XpColorData *GetTarget() const { return m_target; }

private:
    // Read afresh by each storing call, so changing it between BeginColor and AddSourceColor would
    // spread one colour over two targets.
    XpColorData *m_target = nullptr;
};
