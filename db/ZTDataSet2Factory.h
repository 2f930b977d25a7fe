// Creates row and key objects from their class names, for the readers of packed row sets and
// of the document-check log.
#pragma once

class ZTDataSet2;
class ZTString;

class ZTDataSet2Factory {
public:
    // A new, cleared object of the class registered under exactly this name, owned by the
    // caller; null when the name is not registered or memory is exhausted.
    virtual ZTDataSet2 *CreateByName(const ZTString &name) = 0;
    virtual ~ZTDataSet2Factory() = default;
};
