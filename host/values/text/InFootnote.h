// A footnote standing in story text on its placeholder: the footnote's text as a thread of
// its own and a value the host text utilities keep for re-creating the host footnote.
#pragma once

#include "host/values/text/InFootnoteStruct.h"
#include "host/values/text/InStoryThread.h"
#include "ix/objects/IIxInlineObj.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxInlineObjFactory.h"

#include <cstdint>

class ZTStruct;

class InFootnote : public IIxInlineObj {
public:
    InFootnote();
    InFootnote(const InFootnote &other);
    ~InFootnote() override;
    InFootnote &operator=(const InFootnote &other);
    // Same host value and equal threads.
    bool operator==(const InFootnote &other) const;
    bool operator!=(const InFootnote &other) const { return !(*this == other); }

    int32_t Clear() override;
    bool IsEmpty() const override;
    ZTStruct *GetData() override { return &value; }
    int32_t GetLibType() const override { return IxHostKind::Host; }
    // Slot 5: the value object again.
    virtual ZTStruct *GetValueStruct() { return &value; }

    InFootnoteStruct value;
    int32_t hostValue = 0;
    // The host footnote's text without its first and last unit.
    InStoryThread thread;
};

// What start-up gives the inline-object factory for footnotes (inline kind 5).
IxInlineObjFactory::Routines InFootnoteInlineRoutines();
