// A text variable instance standing in story text on its placeholder: the variable's name in
// the document, by which the host text utilities re-create it, and the text it showed.
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/values/text/IxTextVariableInStruct.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"

#include <cstdint>

class ZTStruct;

class IxTextVariableImpl : public IIxInlineObj {
public:
    IxTextVariableImpl();
    IxTextVariableImpl(const IxTextVariableImpl &other);
    ~IxTextVariableImpl() override;
    IxTextVariableImpl &operator=(const IxTextVariableImpl &other);
    // Both texts equal, unit by unit.
    bool operator==(const IxTextVariableImpl &other) const;
    bool operator!=(const IxTextVariableImpl &other) const { return !(*this == other); }

    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &value; }
    int32_t GetLibType() const override { return IxHostKind::Host; }
    // Slot 5: the value object again.
    virtual ZTStruct *GetValueStruct() { return &value; }

    IxTextVariableInStruct value;
    ZTWString variableName;
    ZTWString resultText;
};

// What start-up gives the inline-object factory for text variables (inline kind 4).
IxInlineObjFactory::Routines IxTextVariableImplInlineRoutines();
