#include "SqlShell.h"

#include <QRegularExpression>

#include "ResultTable.h"
#include "drivers/DatabaseError.h"

namespace vorne::tools {

namespace {

bool isBlock(const QString& text)
{
    static const QRegularExpression start(QStringLiteral("^\\s*(BEGIN|DECLARE)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    return start.match(text).hasMatch();
}

bool isDml(const QString& text)
{
    static const QRegularExpression verb(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|MERGE)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return verb.match(text).hasMatch();
}

} // namespace

SqlShell::SqlShell(db::ConnectionPtr connection, QTextStream& out, QTextStream& err)
    : m_connection(std::move(connection)), m_out(out), m_err(err)
{
}

QString SqlShell::statementText(const QString& typed)
{
    QString text = typed.trimmed();
    if (!isBlock(text)) {
        while (text.endsWith(u';'))
            text = text.chopped(1).trimmed();
    }
    return text;
}

bool SqlShell::isComplete(const QString& typed)
{
    const QString text = typed.trimmed();
    if (!text.endsWith(u';'))
        return false;
    if (!isBlock(text))
        return true;
    static const QRegularExpression end(QStringLiteral("\\bEND\\s*;$"), QRegularExpression::CaseInsensitiveOption);
    return end.match(text).hasMatch();
}

bool SqlShell::run(const QString& statement)
{
    try {
        auto st = m_connection->prepare(statement);
        const bool hasRow = st->step();
        if (st->columnCount() > 0) {
            QStringList headers;
            for (int c = 0; c < st->columnCount(); ++c)
                headers << st->columnName(c);
            ResultTable table(headers);
            for (bool row = hasRow; row; row = st->step()) {
                QVariantList values;
                for (int c = 0; c < st->columnCount(); ++c)
                    values << st->value(c);
                table.addRow(values);
            }
            m_out << table.text() << QStringLiteral("(%1 linha(s))\n").arg(table.rowCount());
        } else if (isDml(statement)) {
            m_out << QStringLiteral("%1 linha(s) afetada(s).\n").arg(st->rowsAffected());
        } else {
            m_out << QStringLiteral("Comando executado.\n");
        }
        m_out.flush();
        return true;
    } catch (const db::DatabaseError& e) {
        m_out.flush();
        m_err << e.message() << u'\n' << e.details() << u'\n';
        m_err.flush();
        return false;
    } catch (const Exception& e) {
        m_out.flush();
        m_err << e.message() << u'\n';
        m_err.flush();
        return false;
    }
}

bool SqlShell::runInteractive(QTextStream& in, bool prompt)
{
    bool allOk = true;
    QString typed;
    for (;;) {
        if (prompt) {
            m_out << (typed.isEmpty() ? QStringLiteral("SQL> ") : QStringLiteral("  2> "));
            m_out.flush();
        }
        QString line;
        if (!in.readLineInto(&line))
            break;
        if (typed.isEmpty() && line.trimmed().isEmpty())
            continue;
        typed += line + u'\n';
        if (!isComplete(typed))
            continue;
        const QString statement = statementText(typed);
        typed.clear();
        if (!statement.isEmpty() && !run(statement))
            allOk = false;
    }
    if (!statementText(typed).isEmpty()) {
        m_err << QStringLiteral("Comando incompleto ignorado (falta ';' no final).\n");
        allOk = false;
    }
    if (prompt)
        m_out << u'\n';
    return allOk;
}

} // namespace vorne::tools
