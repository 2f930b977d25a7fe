// The layer a module's new page items (correction marks, overlay frames) go on.
#pragma once

class IxUIDRef;
class ZTWString;

class NewItemLayer {
public:
    // The last visible layer that is not locked, else the last visible one; false without either.
    static bool Choose(const IxUIDRef &document, ZTWString &name);
};
