#include "base/io/xml/IXMLAttrReader.h"

IXMLAttrReader::~IXMLAttrReader() = default;
