// The Oracle function table against itself and against PostgreSQL's script: every function is
// pinned by case rows that call it (the statement tests run them on every back end), and the
// script defines exactly what the table has PostgreSQL emulate. The embedded engine registers its
// functions from the table, refusing to open when its bodies and the table differ.
#include <gtest/gtest.h>

#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "drivers/oracle/OracleFunctionTable.h"
#include "drivers/qtsql/PgDialect.h"

namespace vorne::db::oracle::test {

namespace {

// The arities one overload accepts.
struct Arity {
    int min;
    int max;
};

// The script's sys.<name>(...) functions, by name.
QMultiHash<QString, Arity> scriptFunctions(const QString& script)
{
    static const QRegularExpression definition(QStringLiteral(R"(CREATE OR REPLACE FUNCTION sys\.(\w+)\(([^)]*)\))"),
                                               QRegularExpression::CaseInsensitiveOption);
    QMultiHash<QString, Arity> functions;
    for (const QRegularExpressionMatch& m : definition.globalMatch(script)) {
        Arity arity{0, 0};
        for (const QString& parameter : m.captured(2).split(u',', Qt::SkipEmptyParts)) {
            ++arity.max;
            if (!parameter.contains(QLatin1String(" DEFAULT "), Qt::CaseInsensitive))
                ++arity.min;
        }
        functions.insert(m.captured(1).toLower(), arity);
    }
    return functions;
}

// The script's own functions, not Oracle's: errors, session state, SYSDATE, sequences and the
// functions of its operators.
const QSet<QString> kScriptHelpers = {
    QStringLiteral("fail"),        QStringLiteral("session_get"), QStringLiteral("session_set"),
    QStringLiteral("sysdate"),     QStringLiteral("nextval"),     QStringLiteral("currval"),
    QStringLiteral("date_plus"),   QStringLiteral("plus_date"),   QStringLiteral("date_minus"),
    QStringLiteral("date_diff"),   QStringLiteral("number_plus"), QStringLiteral("number_minus"),
    QStringLiteral("oracle_concat"),
};

// sys.to_date -> to_date
QString scriptName(const EngineFunction& f)
{
    return QString::fromLatin1(f.name).section(u'.', -1).toLower();
}

TEST(OracleFunctionTable, EveryFunctionIsPinnedByCaseRowsThatCallIt)
{
    QHash<QString, const OracleFunctionCase*> rows;
    for (const OracleFunctionCase& c : oracleFunctionCases()) {
        EXPECT_FALSE(rows.contains(QLatin1String(c.name))) << "case row named twice: " << c.name;
        EXPECT_TRUE((c.row == nullptr) != (c.error == nullptr)) << c.name << ": a row or an error";
        rows.insert(QLatin1String(c.name), &c);
    }
    QSet<QString> named;
    for (const OracleFunction& f : oracleFunctions()) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(f.cases.empty());
        for (const char* name : f.cases) {
            named.insert(QLatin1String(name));
            const OracleFunctionCase* row = rows.value(QLatin1String(name));
            ASSERT_NE(row, nullptr) << "no case row " << name;
            EXPECT_TRUE(QString::fromUtf8(row->expressions).contains(QLatin1String(f.name) + u'('))
                << name << " does not call the function";
        }
    }
    for (const QString& name : rows.keys())
        EXPECT_TRUE(named.contains(name)) << "case row of no function: " << name.toStdString();
}

TEST(OracleFunctionTable, PostgresScriptDefinesWhatTheTableEmulates)
{
    const QMultiHash<QString, Arity> script = scriptFunctions(qtsql::PgDialect::script());
    ASSERT_FALSE(script.isEmpty());
    QSet<QString> emulated;
    for (const OracleFunction& f : oracleFunctions()) {
        if (f.postgres.provision != Provision::Emulated)
            continue;
        SCOPED_TRACE(f.name);
        const QString name = scriptName(f.postgres);
        emulated.insert(name);
        const QList<Arity> overloads = script.values(name);
        ASSERT_FALSE(overloads.isEmpty()) << "the script has no sys." << name.toStdString();
        const int last = f.maxArguments < 0 ? f.minArguments + 4 : f.maxArguments;
        for (int n = f.minArguments; n <= last; ++n) {
            const auto takes = [n](const Arity& a) { return a.min <= n && n <= a.max; };
            EXPECT_TRUE(std::any_of(overloads.begin(), overloads.end(), takes))
                << "no overload of sys." << name.toStdString() << " takes " << n << " arguments";
        }
        // Nor more or fewer than the embedded engine, which registers exactly the table's.
        for (const Arity& a : overloads)
            EXPECT_TRUE(a.min >= f.minArguments && (f.maxArguments < 0 || a.max <= f.maxArguments))
                << "sys." << name.toStdString() << " takes " << a.min << " to " << a.max << " arguments";
    }
    for (const QString& name : script.keys())
        EXPECT_TRUE(emulated.contains(name) || kScriptHelpers.contains(name))
            << "sys." << name.toStdString() << " is in the script but not in the function table";
}

} // namespace

} // namespace vorne::db::oracle::test
