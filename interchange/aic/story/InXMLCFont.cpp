/*
 * Sets the story's font as the tag opens; an empty "fontname" makes no call, even if "face" is
 * filled.
 */
#include "interchange/aic/story/InXMLCFont.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLCFont::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    const ZTWString font = InXMLReadText(attributes, "fontname");
    if (font.IsEmpty())
        return 0;
    const ZTWString face = InXMLReadText(attributes, "face");
    return face.IsEmpty() ? m_driver->SetCfont(font) : m_driver->SetCfont(font, face);
}
