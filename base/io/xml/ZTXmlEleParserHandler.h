// The handler that drives element objects: it keeps the innermost live element and hands it
// the events of its content.
#pragma once

#include <cstdint>

#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXmlParserHandler.h"

class IZTXmlElement;

// A derived handler overrides StartElement (UTF-16 form): while no element is current and the
// name is its root element's, it creates the root object with itself as handler and returns the
// root's OnStart; otherwise it calls this class's StartElement.
class ZTXmlEleParserHandler : public ZTXmlParserHandler {
public:
    ZTXmlEleParserHandler() = default;
    // Deletes the elements a stopped parse left open, without their OnEnd.
    ~ZTXmlEleParserHandler() override;
    ZTXmlEleParserHandler(const ZTXmlEleParserHandler &) = delete;
    ZTXmlEleParserHandler &operator=(const ZTXmlEleParserHandler &) = delete;

    using ZTXmlParserHandler::Characters;
    using ZTXmlParserHandler::EndElement;
    using ZTXmlParserHandler::ProcessingInstruction;
    using ZTXmlParserHandler::StartElement;

    // The current element's OnChild; without one 0x700B8 (unknown root).
    int32_t StartElement(ZTWString name, ZTXmlAttributes &attributes) override;
    // Ends the current element when the name is its own; any other end tag changes nothing.
    int32_t EndElement(ZTWString name) override;
    int32_t ProcessingInstruction(ZTWString target, ZTWString data) override;
    int32_t Characters(ZTWString text) override;
    // Keeps the message; the parse goes on.
    int32_t Error(ZTWString message) override;
    // Keeps the message; 0x700B4.
    int32_t FatalError(ZTWString message) override;

    IZTXmlElement *GetCurrent() const { return m_current; }
    // The message of the last Error or FatalError.
    const ZTWString &GetErrorText() const { return m_errorText; }

private:
    friend class IZTXmlElement;

    ZTWString m_errorText;
    IZTXmlElement *m_current = nullptr;
};
