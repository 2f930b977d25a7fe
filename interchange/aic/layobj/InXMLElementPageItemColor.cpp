/*
 * Records the element's own "name" and whether it was present.
 */
#include "interchange/aic/layobj/InXMLElementPageItemColor.h"

int32_t InXMLElementPageItemColor::Start(ZTXmlAttributes &attributes) {
    m_hasOwnName = attributes.GetValue("name", m_ownName);
    return 0;
}
