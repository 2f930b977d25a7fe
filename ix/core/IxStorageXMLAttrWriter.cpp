/*
 * Holds the virtual destructor that lets writers be deleted by base pointer.
 */
#include "ix/core/IxStorageXMLAttrWriter.h"

IxStorageXMLAttrWriter::~IxStorageXMLAttrWriter() = default;
