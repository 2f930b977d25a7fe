// Writes the palette-set file's elements through an XML writer; without writer every operation
// answers 0.
#pragma once

#include "ix/core/IIxPaletteSetConfigDriver.h"

class ZTXMLWriter;

class IxPaletteSetConfigXMLWriteDriver : public IIxPaletteSetConfigDriver {
public:
    explicit IxPaletteSetConfigXMLWriteDriver(ZTXMLWriter *writer) : m_writer(writer) {}

    // The declaration with version "1.0".
    [[nodiscard]] int32_t BeginDocument() override;
    // Ends the output.
    [[nodiscard]] int32_t EndDocument() override;
    [[nodiscard]] int32_t BeginConfig(int32_t id, const ZTWString &name) override;
    [[nodiscard]] int32_t EndConfig() override;
    // A whole "feature" element; an empty name is left out.
    [[nodiscard]] int32_t Feature(int32_t id, const ZTWString &name) override;
    [[nodiscard]] int32_t BeginControls() override;
    [[nodiscard]] int32_t EndControls() override;
    [[nodiscard]] int32_t BeginView(int32_t id, const ZTWString &name, int32_t visible) override;
    [[nodiscard]] int32_t EndView() override;
    // A whole "action" element.
    [[nodiscard]] int32_t Action(int32_t id, const ZTWString &name, int32_t visible) override;

private:
    [[nodiscard]] int32_t Element(const char *name, int32_t id, const ZTWString &text, int32_t visible, bool close);

    ZTXMLWriter *m_writer;
};
