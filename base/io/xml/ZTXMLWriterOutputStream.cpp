/*
 * Holds the definition of the output interface's virtual destructor.
 */
#include "base/io/xml/ZTXMLWriterOutputStream.h"

ZTXMLWriterOutputStream::~ZTXMLWriterOutputStream() = default;
