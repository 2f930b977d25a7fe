// The database variables of field scripts read from the business objects of the session: the
// element, the article and the price the script's context names.
#pragma once

#include "modules/fields/FieldRecordReader.h"

class Article;
class DataModelFactory;
class Element;

class BusinessFieldReader : public FieldRecordReader {
public:
    explicit BusinessFieldReader(DataModelFactory *factory) : m_factory(factory) {}

    [[nodiscard]] int32_t ReadValue(const FieldScriptContext &context, char executorKind, char kind, char letter,
                                    const ZTWString &tail, ZTWString &out, bool &found) override;
    [[nodiscard]] int32_t CountRecords(const FieldScriptContext &context, char executorKind, char kind,
                                       int32_t &count) override;
    // The prices' stored texts of the context's article (price letters "A" to "C").
    [[nodiscard]] int32_t CollectFieldValues(const FieldScriptContext &context, char executorKind, char kind,
                                             char letter, std::vector<ZTWString> &values, bool &undefined) override;

private:
    Element *ElementOf(const FieldScriptContext &context) const;
    Article *ArticleOf(const FieldScriptContext &context) const;

    DataModelFactory *m_factory; // not owned
};
