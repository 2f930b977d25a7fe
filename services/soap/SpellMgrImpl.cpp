#include "services/soap/SpellMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/SpellcheckImprovementsData.h"
#include "managers/proxies/ClientWebServiceConnectMgr.h"
#include "services/soap/SoapRowSet.h"
#include "services/soap/SpellResults.h"
#include "services/soap/WebServiceConnectMgrImpl.h"
#include "services/soap/ZTSoapClient.h"

#include <memory>
#include <new>
#include <vector>

namespace spell_mgr_impl {

class CheckSpellingProcedure : public IWebServiceProcedure {
public:
    CheckSpellingProcedure(ZTUnknown *context, const ZTWString &language, const ZTWString &text, ZTPtrArr &results,
                           int32_t &count)
        : m_context(context), m_language(language), m_text(text), m_results(results), m_count(count) {}
    ~CheckSpellingProcedure() override { DeleteMade(); }

    int32_t Run() override {
        Discard();
        ZTSoapClient *raw = nullptr;
        int32_t rc = PrepareProcedure(m_context, SpellMgrImpl::kBinaryService, SoapErr::CONFIG, raw);
        std::unique_ptr<ZTSoapClient> client(raw);
        if (rc == 0)
            rc = client->AddWString("languageCode", m_language);
        if (rc == 0)
            rc = client->AddWString("text", m_text);
        if (rc == 0)
            rc = TranslateWebServiceFault(client->Call("performSpellcheck"), *client);
        ZTObjArr rows;
        if (rc == 0)
            rc = soaprowset::ReadReplyFirstList(*client, rows);
        if (rc)
            return rc;
        m_count = rows.GetCount();
        for (int32_t i = 0; i < rows.GetCount(); ++i) {
            const auto *row = dynamic_cast<const SpellcheckImprovementsData *>(rows.GetAt(i));
            if (!row)
                return SoapErr::UNKNOWN_TYPE;
            auto *found = new (std::nothrow) SpellResults(m_context, *row);
            if (!found)
                return ZTErr::ALLOCERR;
            rc = m_results.Add(found);
            if (rc) {
                delete found;
                return rc;
            }
            m_made.push_back(found);
        }
        m_made.clear(); // the caller's now
        return 0;
    }

    // Drops what a run made that the caller does not get: the array and count are emptied.
    void Discard() {
        DeleteMade();
        m_results.SetSize(0);
        m_count = 0;
    }

private:
    void DeleteMade() {
        for (SpellResults *made : m_made)
            delete made;
        m_made.clear();
    }

    ZTUnknown *m_context;
    const ZTWString &m_language;
    const ZTWString &m_text;
    ZTPtrArr &m_results;
    int32_t &m_count;
    std::vector<SpellResults *> m_made;
};

// "addWord" or "removeWord": no session id goes with them, though they need a session.
class WordProcedure : public IWebServiceProcedure {
public:
    WordProcedure(ZTUnknown *context, const char *operation, const ZTWString &language, const ZTWString &word)
        : m_context(context), m_operation(operation), m_language(language), m_word(word) {}

    int32_t Run() override {
        ZTSoapClient *raw = nullptr;
        int32_t rc = PrepareProcedure(m_context, SpellMgrImpl::kWordService, SoapErr::CONFIG, raw, false);
        std::unique_ptr<ZTSoapClient> client(raw);
        if (rc == 0)
            rc = client->AddWString("languageCode", m_language);
        if (rc == 0)
            rc = client->AddWString("word", m_word);
        if (rc == 0)
            rc = client->Call(m_operation);
        return rc;
    }

private:
    ZTUnknown *m_context;
    const char *m_operation;
    const ZTWString &m_language;
    const ZTWString &m_word;
};

} // namespace spell_mgr_impl

using namespace spell_mgr_impl;

int32_t SpellMgrImpl::CheckSpelling(const ZTWString &language, const ZTWString &text, ZTPtrArr &results,
                                    int32_t &count) {
    count = 0;
    CheckSpellingProcedure procedure(Registry(), language, text, results, count);
    const int32_t rc = ClientWebServiceConnectMgr(Registry()).Execute(procedure);
    if (rc)
        procedure.Discard();
    return rc;
}

int32_t SpellMgrImpl::AddNewWord(const ZTWString &language, const ZTWString &word) {
    WordProcedure procedure(Registry(), "addWord", language, word);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}

int32_t SpellMgrImpl::DeleteWord(const ZTWString &language, const ZTWString &word) {
    WordProcedure procedure(Registry(), "removeWord", language, word);
    return ClientWebServiceConnectMgr(Registry()).Execute(procedure);
}
