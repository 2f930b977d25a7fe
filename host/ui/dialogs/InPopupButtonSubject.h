// The subject of the pop-up button's parts. A change of either part goes on to the subject of the
// enclosing pop-up button panel, so that whoever observes the button as a whole hears it; a change
// of the arrow button first copies its value into the field.
#pragma once

#include "platform/hostsim/sdk/CSubject.h"

class InPopupButtonSubject : public CSubject {
public:
    using CSubject::CSubject;

    using CSubject::Change;
    void Change(ClassID theChange, PMIID protocol, void *changedBy) override;
    virtual ~InPopupButtonSubject();
};
