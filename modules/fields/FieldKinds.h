// The field-kind alphabet of placeholders: which kind letters exist, the context kind of a fixed
// kind, and the identity and extra key a placeholder mark names.
#pragma once

#include <cstdint>

class PlhMark;
class ZTWString;

// The kind whose object comes from the context for a kind that names a fixed object ("3" gives
// "1", "4" and "9" give "2", ...); every other letter maps to itself.
char ToContextKind(char kind);
// The kind letter of a placeholder code (the key of the template's placeholder settings): the
// context kind, except that a group member's position number keeps "+".
char ToCodeKind(char kind, char field);
// Whether a stored mark may carry the kind letter.
bool IsFieldKind(char kind);
// The mark's extra key: the feature-type key of the dynamic article kinds, else with field "_"
// the image property-type key ("I", "i") or the property-type key, else 0.
int32_t GetMarkExtraKey(const PlhMark &mark);
// The 64-bit identity of the mark's kind, field and extra key; 0 when the pair names no field.
uint64_t GetMarkFieldIdentity(const PlhMark &mark);
// The members of the mark one per line, as the diagnostic dump writes them.
ZTWString DumpPlhMark(const PlhMark &mark);
