// Writes the palette-set file's elements through an XML writer; without writer every operation
// answers 0.
#pragma once

#include "ix/core/IIxPaletteSetConfigDriver.h"

class ZTXMLWriter;

class IxPaletteSetConfigXMLWriteDriver : public IIxPaletteSetConfigDriver {
public:
    explicit IxPaletteSetConfigXMLWriteDriver(ZTXMLWriter *writer) : m_writer(writer) {}

    // The declaration with version "1.0".
    int32_t BeginDocument() override;
    // Ends the output.
    int32_t EndDocument() override;
    int32_t BeginConfig(int32_t id, const ZTWString &name) override;
    int32_t EndConfig() override;
    // A whole "feature" element; an empty name is left out.
    int32_t Feature(int32_t id, const ZTWString &name) override;
    int32_t BeginControls() override;
    int32_t EndControls() override;
    int32_t BeginView(int32_t id, const ZTWString &name, int32_t visible) override;
    int32_t EndView() override;
    // A whole "action" element.
    int32_t Action(int32_t id, const ZTWString &name, int32_t visible) override;

private:
    int32_t Element(const char *name, int32_t id, const ZTWString &text, int32_t visible, bool close);

    ZTXMLWriter *m_writer;
};
