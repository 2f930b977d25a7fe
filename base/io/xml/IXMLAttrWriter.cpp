#include "base/io/xml/IXMLAttrWriter.h"

IXMLAttrWriter::~IXMLAttrWriter() = default;
