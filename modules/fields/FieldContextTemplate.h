// The template and variant type a field request is prepared with: the Document's when the
// context has one, else the context's own template; and what the template's catalogue type
// says of the request.
#pragma once

#include <cstdint>

class DocTemplate;
class FieldContext;
class FieldParam;
class GenericPropertyType;
class kvtKeyObj;

class FieldContextTemplate {
public:
    static DocTemplate *Of(const FieldContext &context);
    static kvtKeyObj VariantType(const FieldContext &context, const DocTemplate *docTemplate);
    // The property type of the request's extra key in the catalogue type of the template:
    // 0xE0002 without catalogue type, VESKNGERR_PZH_EMPTY when it is missing or not in use.
    [[nodiscard]] static int32_t PropertyType(const FieldContext &context, const FieldParam &param,
                                              const GenericPropertyType *&type);
};
