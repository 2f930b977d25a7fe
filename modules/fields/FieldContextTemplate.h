// The template and variant type a field request is prepared with: the Document's when the
// context has one, else the context's own template.
#pragma once

class DocTemplate;
class FieldContext;
class kvtKeyObj;

class FieldContextTemplate {
public:
    static DocTemplate *Of(const FieldContext &context);
    static kvtKeyObj VariantType(const FieldContext &context, const DocTemplate *docTemplate);
};
