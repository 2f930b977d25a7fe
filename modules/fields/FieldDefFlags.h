// The update switches a field definition gives a field's value: bit 4 and bit 5 of its flags.
#pragma once

#include "managers/config/FieldParam.h"
#include "managers/objects/FieldDef.h"

class FieldDefFlags {
public:
    static void Take(const FieldDef &definition, FieldParam &param) {
        param.updateFlags[0] = (definition.GetData().fdfflgi >> 4) & 1;
        param.updateFlags[1] = (definition.GetData().fdfflgi >> 5) & 1;
    }
};
