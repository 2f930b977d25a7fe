/*
 * Holds the virtual destructor, through which converters can be deleted by base pointer.
 */
#include "ix/core/IxStorageXMLAttrReader.h"

IxStorageXMLAttrReader::~IxStorageXMLAttrReader() = default;
