/*
 * Passes a font face to the story driver; without a driver or a font name nothing is called.
 */
#include "interchange/aic/story/InXMLCFace.h"

#include "interchange/aic/story/InXMLValueRead.h"

int32_t InXMLCFace::Start(ZTXmlAttributes &attributes) {
    if (!m_driver)
        return 0;
    const ZTWString face = InXMLReadText(attributes, "fontname");
    if (face.IsEmpty())
        return 0;
    // Undoes the inversion: "iaxis" 0 gives flag 1, any other number gives 0.
    const int32_t flag = InXMLReadInt(attributes, "iaxis") == 0 ? 1 : 0;
    return m_driver->SetCface(face, flag, InXMLReadInt(attributes, "naxe"));
}
