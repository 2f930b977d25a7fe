// What a new text variable of a document's table (0x2C3) is made from.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

// A passive carrier: the setters store what they are given without checking it, and no field
// affects another, so they may be called in any order. Whoever reads it must do the validating,
// for instance of an empty name or an id that was not set.
class AddVariableInfo {
public:
    void SetName(const PMString &value) { fName = value; }
    void SetContents(const PMString &value) { fContents = value; }
    void SetBaseTypeID(ClassID value) { fBaseTypeID = value; }
    void SetFormatterID(ClassID value) { fFormatterID = value; }
    void SetUID(UID value) { fUID = value; }
    void SetTextBefore(const PMString &value) { fTextBefore = value; }
    void SetTextAfter(const PMString &value) { fTextAfter = value; }
    void SetScope(int32_t value) { fScope = value; }
    void SetUse(int32_t value) { fUse = value; }
    void SetDeleteEndPunctuation(bool16 value) { fDeleteEndPunctuation = value; }
    void SetIncludePath(bool16 value) { fIncludePath = value; }
    void SetIncludeExtension(bool16 value) { fIncludeExtension = value; }
    void SetEmperorDate(bool16 value) { fEmperorDate = value; }

    // The strings are answered by reference, so the result is good only while this object lives
    // and shows any later change by the setter.
    const PMString &GetName() const { return fName; }
    const PMString &GetContents() const { return fContents; }
    ClassID GetBaseTypeID() const { return fBaseTypeID; }
    ClassID GetFormatterID() const { return fFormatterID; }
    UID GetUID() const { return fUID; }
    const PMString &GetTextBefore() const { return fTextBefore; }
    const PMString &GetTextAfter() const { return fTextAfter; }
    int32_t GetScope() const { return fScope; }
    int32_t GetUse() const { return fUse; }
    bool16 GetDeleteEndPunctuation() const { return fDeleteEndPunctuation; }
    bool16 GetIncludePath() const { return fIncludePath; }
    bool16 GetIncludeExtension() const { return fIncludeExtension; }
    bool16 GetEmperorDate() const { return fEmperorDate; }

private:
    PMString fName;
    PMString fContents;
    // Number types have no constructor to clear them. Without these initialisers, a setter the
    // caller skipped would leave an indeterminate value for the getter to read.
    ClassID fBaseTypeID = 0;
    ClassID fFormatterID = 0;
    UID fUID = kInvalidUID;
    PMString fTextBefore;
    PMString fTextAfter;
    int32_t fScope = 0;
    int32_t fUse = 0;
    // The four options start off, so a caller sets only the ones it wants on.
    bool16 fDeleteEndPunctuation = 0;
    bool16 fIncludePath = 0;
    bool16 fIncludeExtension = 0;
    bool16 fEmperorDate = 0;
};
