/*
 * Translates driver calls into XML elements. Features and actions are complete after one call,
 * while the configuration, the controls and the views stay open until their End call, so the
 * caller's nesting becomes the nesting of the file. Within a call the first writer error skips the
 * rest and is answered.
 */
#include "ix/core/IxPaletteSetConfigXMLWriteDriver.h"

#include "base/core/string/ZTString.h"
#include "base/io/xml/ZTXMLWriter.h"

int32_t IxPaletteSetConfigXMLWriteDriver::BeginDocument() {
    return m_writer ? m_writer->WriteDeclaration(ZTString("1.0")) : 0;
}

int32_t IxPaletteSetConfigXMLWriteDriver::EndDocument() {
    return m_writer ? m_writer->Close() : 0;
}

int32_t IxPaletteSetConfigXMLWriteDriver::BeginConfig(int32_t id, const ZTWString &name) {
    if (!m_writer)
        return 0;
    // The attributes have to follow the start directly, before a child element is written; the
    // element stays open for the features and controls.
    int32_t rc = m_writer->StartElement(ZTString("uiconfig"));
    if (rc == 0)
        rc = m_writer->WriteAttributeLong(ZTString("id"), id);
    if (rc == 0)
        rc = m_writer->WriteAttribute(ZTString("name"), name, true);
    return rc;
}

int32_t IxPaletteSetConfigXMLWriteDriver::EndConfig() {
    return m_writer ? m_writer->EndElement(ZTString("uiconfig")) : 0;
}

int32_t IxPaletteSetConfigXMLWriteDriver::Feature(int32_t id, const ZTWString &name) {
    if (!m_writer)
        return 0;
    int32_t rc = m_writer->StartElement(ZTString("feature"));
    if (rc == 0)
        rc = m_writer->WriteAttributeLong(ZTString("id"), id);
    if (rc == 0 && name.GetLength() > 0)
        rc = m_writer->WriteAttribute(ZTString("name"), name, true);
    if (rc == 0)
        rc = m_writer->EndElement(ZTString("feature"));
    return rc;
}

int32_t IxPaletteSetConfigXMLWriteDriver::BeginControls() {
    return m_writer ? m_writer->StartElement(ZTString("controls")) : 0;
}

int32_t IxPaletteSetConfigXMLWriteDriver::EndControls() {
    return m_writer ? m_writer->EndElement(ZTString("controls")) : 0;
}

int32_t IxPaletteSetConfigXMLWriteDriver::BeginView(int32_t id, const ZTWString &name, int32_t visible) {
    return Element("view", id, name, visible, false);
}

int32_t IxPaletteSetConfigXMLWriteDriver::EndView() {
    return m_writer ? m_writer->EndElement(ZTString("view")) : 0;
}

int32_t IxPaletteSetConfigXMLWriteDriver::Action(int32_t id, const ZTWString &name, int32_t visible) {
    return Element("action", id, name, visible, true);
}

// Shared by views and actions, which differ only in the tag and in close. Action 7 named "Save"
// and visible gives start "action", id 7, name "Save", visible 1, end; for a view close is false
// and EndView writes the end. Unlike in Feature, an empty name is still written.
int32_t IxPaletteSetConfigXMLWriteDriver::Element(const char *name, int32_t id, const ZTWString &text, int32_t visible,
                                                  bool close) {
    if (!m_writer)
        return 0;
    int32_t rc = m_writer->StartElement(ZTString(name));
    if (rc == 0)
        rc = m_writer->WriteAttributeLong(ZTString("id"), id);
    if (rc == 0)
        rc = m_writer->WriteAttribute(ZTString("name"), text, true);
    if (rc == 0)
        rc = m_writer->WriteAttributeLong(ZTString("visible"), visible);
    if (rc == 0 && close)
        rc = m_writer->EndElement(ZTString(name));
    return rc;
}
