// The generated DDL creates a database whose tables match the row classes column by column.
#include "base/core/value/ZTDataSet2.h"
#include "datamodel/prohRow.h"
#include "datamodel/ZTTableDesc.h"
#include "db/cnfData.h"
#include "db/svwData.h"
#include "tests/datamodel/GeneratedCatalog.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace schema_ddl_test {

std::string ReadFile(const char *path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ColumnInfo {
    std::string name;
    std::string type;
    bool notNull;
    int primaryKeyPosition; // 0: not in the key
};

class SchemaDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &m_db), SQLITE_OK);
        std::string ddl = ReadFile(VESK_DATAMODEL_SQL);
        ASSERT_FALSE(ddl.empty()) << VESK_DATAMODEL_SQL;
        char *error = nullptr;
        int rc = sqlite3_exec(m_db, ddl.c_str(), nullptr, nullptr, &error);
        ASSERT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
    }
    void TearDown() override { sqlite3_close(m_db); }

    // Rows of a query as texts (NULL as "<null>").
    std::vector<std::vector<std::string>> Query(const std::string &sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt *stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                auto *text = sqlite3_column_text(stmt, i);
                row.push_back(text ? reinterpret_cast<const char *>(text) : "<null>");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(stmt);
        return rows;
    }

    int Exec(const std::string &sql) { return sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr); }

    std::vector<ColumnInfo> TableInfo(const std::string &table) {
        std::vector<ColumnInfo> columns;
        for (const auto &row : Query("PRAGMA table_info(" + table + ")"))
            columns.push_back({row[1], row[2], row[3] == "1", std::stoi(row[5])});
        return columns;
    }

    std::set<std::string> Tables() {
        std::set<std::string> names;
        for (const auto &row : Query("SELECT name FROM sqlite_master WHERE type = 'table'"))
            names.insert(row[0]);
        return names;
    }

    sqlite3 *m_db = nullptr;
};

std::string ExpectedType(const ZTDataSet2 &r, int32_t i) {
    switch (r.ColumnType(i)) {
    case ZTColumnType::Int16:
        return "NUMBER(5)";
    case ZTColumnType::Int32:
        return "NUMBER(10)";
    case ZTColumnType::Real:
        return "FLOAT";
    case ZTColumnType::Date:
        return "DATE";
    case ZTColumnType::Blob:
        return "BLOB";
    default:
        return r.ColumnLength(i) > 0 ? "VARCHAR2(" + std::to_string(r.ColumnLength(i)) + ")" : "CLOB";
    }
}

// The table of a row class matches its description: names and types in column order, the key
// columns as primary key in order, NOT NULL on numbers and dates without the nullable flag.
void ExpectTableMatches(const std::vector<ColumnInfo> &table, const ZTDataSet2 &r) {
    ASSERT_EQ(static_cast<int32_t>(table.size()), r.ColumnCount());
    int keyPosition = 0;
    for (int32_t i = 0; i < r.ColumnCount(); ++i) {
        SCOPED_TRACE(table[size_t(i)].name);
        EXPECT_EQ(table[size_t(i)].name, r.ColumnName(i).GetText());
        EXPECT_EQ(table[size_t(i)].type, ExpectedType(r, i));
        int16_t flags = r.ColumnFlags(i);
        int32_t type = r.ColumnType(i);
        bool numberOrDate = type != ZTColumnType::Text && type != ZTColumnType::Blob;
        EXPECT_EQ(table[size_t(i)].notNull, numberOrDate && !(flags & ZTColumnFlags::Nullable));
        EXPECT_EQ(table[size_t(i)].primaryKeyPosition, (flags & ZTColumnFlags::Key) ? ++keyPosition : 0);
    }
}

TEST_F(SchemaDatabase, EveryTableClassHasItsTableAndRecordsHaveNone) {
    std::set<std::string> tables = Tables();
    std::set<std::string> described;
    int32_t checked = 0;
    for (int32_t n = 0; n < dmtest::kGeneratedClassCount; ++n) {
        const dmtest::GeneratedClass &c = dmtest::kGeneratedClasses[n];
        if (c.isKey)
            continue;
        SCOPED_TRACE(c.name);
        std::unique_ptr<ZTDataSet2> row(c.make());
        std::string table = row->TableName();
        if (!c.inDdl) {
            EXPECT_EQ(tables.count(table), 0u) << "a record gets no table";
            continue;
        }
        ASSERT_EQ(tables.count(table), 1u);
        described.insert(table);
        ExpectTableMatches(TableInfo(table), *row);
        // No foreign keys; one index over the match columns, in column order.
        EXPECT_TRUE(Query("PRAGMA foreign_key_list(" + table + ")").empty());
        std::vector<std::string> match;
        for (int32_t i = 0; i < row->ColumnCount(); ++i)
            if (row->ColumnFlags(i) & ZTColumnFlags::Match)
                match.push_back(row->ColumnName(i).GetText());
        std::vector<std::string> indexed;
        for (const auto &info : Query("PRAGMA index_info(" + table + "_match)"))
            indexed.push_back(info[2]);
        EXPECT_EQ(indexed, match);
        ++checked;
    }
    EXPECT_GT(checked, 100);
    // Beside the tables of the generated classes only the database layer's own tables and the
    // tables that only statements name (chz, odz, the history tables).
    for (const std::string &t : tables) {
        if (!described.count(t)) {
            EXPECT_TRUE(t == "cnf" || t == "svw" || t == "proh" || t == "arth" || t == "aezh" || t == "prsh" ||
                        t == "aflh" || t == "chz" || t == "odz") << t;
        }
    }
}

TEST_F(SchemaDatabase, HistoryTableFollowsItsDescriptor) {
    const ZTTableDesc &desc = prohRow::Descriptor();
    const std::vector<ColumnInfo> columns = TableInfo("proh");
    ASSERT_EQ(columns.size(), static_cast<size_t>(desc.columnCount));
    for (int32_t i = 0; i < desc.columnCount; ++i)
        EXPECT_EQ(columns[i].name, desc.columns[i].name);
    EXPECT_TRUE(Query("PRAGMA index_info(proh_match)") ==
                (std::vector<std::vector<std::string>>{{"0", "3", "prohkeyi"}, {"1", "5", "prohkavkeyi"}}));
}

TEST_F(SchemaDatabase, DatabaseLayerTablesMatchTheirHandWrittenRows) {
    ExpectTableMatches(TableInfo("cnf"), cnfData());
    ExpectTableMatches(TableInfo("svw"), svwData());
}

TEST_F(SchemaDatabase, ConstraintsFollowTheFlags) {
    // rol: key 1, text 0, rights words nullable.
    EXPECT_EQ(Exec("INSERT INTO rol (rolkeyi, rolbezc) VALUES (1, 'Editors')"), SQLITE_OK);
    EXPECT_EQ(Exec("INSERT INTO rol (rolkeyi, rolbezc) VALUES (1, 'Again')"), SQLITE_CONSTRAINT);
    // An empty text is stored as NULL by the production database: text columns take NULL.
    EXPECT_EQ(Exec("INSERT INTO rol (rolkeyi, rolbezc) VALUES (2, NULL)"), SQLITE_OK);
    // zpl: the match reference zplabpkeyi (flags 12) is NOT NULL.
    EXPECT_EQ(Exec("INSERT INTO zpl (zplkeyi, zplbezc) VALUES (1, 'Plan')"), SQLITE_CONSTRAINT);
    EXPECT_EQ(Exec("INSERT INTO zpl (zplkeyi, zplabpkeyi, zplbezc) VALUES (1, 0, 'Plan')"), SQLITE_OK);
    // obz has no key: the same assignment twice is two rows.
    const char *assign = "INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi) VALUES (5, 4, 0, 3)";
    EXPECT_EQ(Exec(assign), SQLITE_OK);
    EXPECT_EQ(Exec(assign), SQLITE_OK);
    EXPECT_EQ(Query("SELECT count(*) FROM obz")[0][0], "2");
    // References need no referenced row.
    EXPECT_EQ(Exec("INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES ('nobody', 999)"), SQLITE_OK);
}

} // namespace schema_ddl_test
