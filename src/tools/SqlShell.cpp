/*
 * Runs typed SQL on one connection and prints rows, counts or errors. runLines() gathers raw bytes
 * until isComplete() accepts them, offers the text to the history and passes the bytes to
 * runTyped(), which refuses invalid UTF-8, strips the terminator and calls run(). run() handles
 * backslash commands itself and sends the rest to the database. A failure is printed and comes
 * back as false; the loop carries on and reports at its end whether all went well.
 */
#include "tools/SqlShell.h"

#include <QRegularExpression>
#include <utility>

#include "core/Catalogue.h"
#include "core/StrictUtf8.h"
#include "drivers/DatabaseError.h"
#include "drivers/oracle/OracleStatementShape.h"
#include "tools/ResultTable.h"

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

QString csvField(const QVariant& value)
{
    // Strings bypass cellText(), which would turn their line breaks into spaces; CSV can hold them
    // inside quotes.
    QString text = value.typeId() == QMetaType::QString ? value.toString() : ResultTable::cellText(value);
    static const QRegularExpression special(QStringLiteral("[,\"\\r\\n]|^\\s|\\s$"));
    // The text a"b becomes "a""b".
    if (special.match(text).hasMatch())
        text = u'"' + text.replace(u'"', QLatin1String("\"\"")) + u'"';
    return text;
}

} // namespace

SqlShell::SqlShell(db::ConnectionPtr connection, QTextStream& out, QTextStream& err)
    : m_connection(std::move(connection)), m_out(out), m_err(err)
{
}

QString SqlShell::statementText(const QString& typed)
{
    QString text = typed.trimmed();
    // "SELECT 1 ; ;" is reduced to "SELECT 1", while a block keeps the semicolon after END, which
    // belongs to its syntax.
    if (!isBlock(text)) {
        while (text.endsWith(u';'))
            text = text.chopped(1).trimmed();
    }
    return text;
}

// Tells the reading loop when to stop. "SELECT 1" waits for its semicolon; "BEGIN x;" waits too,
// because inside a block a semicolon ends an inner statement. "END IF;" does not close the block,
// "END;" does.
bool SqlShell::isComplete(const QString& typed)
{
    const QString text = typed.trimmed();
    if (text.startsWith(u'\\'))
        return true;
    if (!text.endsWith(u';'))
        return false;
    if (!isBlock(text))
        return true;
    static const QRegularExpression end(QStringLiteral("\\bEND\\s*;$"), QRegularExpression::CaseInsensitiveOption);
    return end.match(text).hasMatch();
}

// Gives the zero-based offset in the statement of what an error message quotes, or -1. Each
// pattern pulls a name or symbol out of the message; if the statement does not contain it, the
// next pattern gets its turn.
qsizetype SqlShell::errorPosition(const QString& statement, const QString& message)
{
    // What the messages of the translators and the engines quote, most precise first.
    static const QRegularExpression quoted[] = {
        QRegularExpression(QStringLiteral("identifier '([^']+)'")),
        QRegularExpression(QStringLiteral("near \"([^\"]+)\"")),
        QRegularExpression(QStringLiteral("invalid character: (.)")),
        QRegularExpression(QStringLiteral("no such (?:column|table|function): ([^\\s,]+)")),
        QRegularExpression(QStringLiteral("(ROWNUM)")),
        QRegularExpression(QStringLiteral("\"([^\"]+)\"")),
    };
    for (const QRegularExpression& pattern : quoted) {
        const QRegularExpressionMatch m = pattern.match(message);
        if (!m.hasMatch())
            continue;
        const QString what = m.captured(1);
        const bool word = what.front().isLetterOrNumber() || what.front() == u'_';
        // A name must stand alone, so ID is not found inside FAMILIA_ID. Lookarounds are used
        // because $ and # can be part of a name, which a plain word boundary ignores.
        const QRegularExpression place(word ? QStringLiteral("(?<![\\w$#])") + QRegularExpression::escape(what) + QStringLiteral("(?![\\w$#])")
                                            : QRegularExpression::escape(what),
                                       QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch found = place.match(statement);
        if (found.hasMatch())
            return found.capturedStart();
    }
    return -1;
}

// True when masking would change the text or the word IDENTIFIED occurs; runLines() then keeps the
// statement out of the history.
bool SqlShell::holdsPassword(const QString& typed)
{
    static const QRegularExpression identified(QStringLiteral("\\bIDENTIFIED\\b"), QRegularExpression::CaseInsensitiveOption);
    return db::oracle::shownSql(typed) != typed || identified.match(typed).hasMatch();
}

void SqlShell::printError(const QString& typed, const QString& message)
{
    // What a role statement holds after the role's name is shown masked, as the drivers show it.
    const QString statement = db::oracle::shownSql(typed);
    const QString shownMessage = db::oracle::shownMessage(message, typed);
    m_err << shownMessage << u'\n';
    // Searched in the masked text, since that is what gets printed and masking can shift offsets.
    const qsizetype at = errorPosition(statement, shownMessage);
    if (at >= 0) {
        const qsizetype lineStart = statement.lastIndexOf(u'\n', at - 1) + 1;
        qsizetype lineEnd = statement.indexOf(u'\n', at);
        if (lineEnd < 0)
            lineEnd = statement.size();
        const int line = int(statement.left(at).count(u'\n')) + 1;
        // Each tab or carriage return becomes one space, so the caret still lines up.
        const QString text = statement.mid(lineStart, lineEnd - lineStart).replace(u'\r', u' ').replace(u'\t', u' ');
        m_err << Catalogue::tr("Posição do erro: linha %1, coluna %2\n").arg(line).arg(at - lineStart + 1) << text << u'\n'
              << QString(at - lineStart, u' ') << QStringLiteral("^\n");
    }
    m_err.flush();
}

// Expects the first step() done, with hasRow its result; stepping again before reading would lose
// the first row. Headers are printed even when no row follows.
void SqlShell::printRows(db::Statement& st, bool hasRow)
{
    QStringList headers;
    for (int c = 0; c < st.columnCount(); ++c)
        headers << st.columnName(c);
    // CSV rows are written as they are fetched, with no count line that would spoil the data.
    if (m_csv) {
        QStringList fields;
        for (const QString& h : std::as_const(headers))
            fields << csvField(h);
        m_out << fields.join(u',') << u'\n';
        for (bool row = hasRow; row; row = st.step()) {
            fields.clear();
            for (int c = 0; c < st.columnCount(); ++c)
                fields << csvField(st.value(c));
            m_out << fields.join(u',') << u'\n';
        }
        return;
    }
    // Widths need all rows, so an error midway through fetching prints none of them.
    ResultTable table(headers);
    for (bool row = hasRow; row; row = st.step()) {
        QVariantList values;
        for (int c = 0; c < st.columnCount(); ++c)
            values << st.value(c);
        table.addRow(values);
    }
    m_out << table.text() << Catalogue::tr("(%1 linha(s))\n").arg(table.rowCount());
}

bool SqlShell::describe(const QString& table)
{
    // The name goes into a statement: only a plain or schema-qualified name is taken.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][\\w$#]*(\\.[A-Za-z_][\\w$#]*)?$"));
    // A table name cannot be a bound parameter. FAMILIA passes; A.B.C or a name with a space does
    // not.
    if (!name.match(table).hasMatch()) {
        m_err << Catalogue::tr("Uso: \\d TABELA (por exemplo \\d VORNE_MAT.FAMILIA)\n");
        m_err.flush();
        return false;
    }
    // The condition holds for no row, so the query yields its columns without data.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table);
    try {
        auto st = m_connection->prepare(sql);
        st->step();
        ResultTable columns({QStringLiteral("COLUNA"), QStringLiteral("TIPO")});
        for (int c = 0; c < st->columnCount(); ++c)
            columns.addRow({st->columnName(c), st->columnDeclType(c)});
        m_out << columns.text() << Catalogue::tr("(%1 coluna(s))\n").arg(columns.rowCount());
        m_out.flush();
        return true;
    } catch (const Exception& e) {
        printError(sql, e.message());
        return false;
    }
}

bool SqlShell::run(const QString& statement)
{
    if (statement.startsWith(u'\\')) {
        const QString command = statement.section(u' ', 0, 0, QString::SectionSkipEmpty);
        if (command == QLatin1String("\\d"))
            return describe(statement.section(u' ', 1, -1, QString::SectionSkipEmpty).trimmed().remove(u';'));
        m_err << Catalogue::tr("Comando desconhecido: %1 (use \\d TABELA ou \\q)\n").arg(command);
        m_err.flush();
        return false;
    }
    try {
        auto st = m_connection->prepare(statement);
        // step() executes the statement whatever its kind. A column count above zero marks a
        // query; the others report affected rows or plain completion.
        const bool hasRow = st->step();
        if (st->columnCount() > 0)
            printRows(*st, hasRow);
        else if (isDml(statement))
            m_out << Catalogue::tr("%1 linha(s) afetada(s).\n").arg(st->rowsAffected());
        else
            m_out << Catalogue::tr("Comando executado.\n");
        m_out.flush();
        return true;
    } catch (const db::DatabaseError& e) {
        // The statement is the one typed, shown with the error's position: the code is what is new.
        m_out.flush();
        printError(statement, e.message());
        m_err << Catalogue::tr("Código do erro no banco: %1\n").arg(e.code());
        m_err.flush();
        return false;
    } catch (const Exception& e) {
        // Rows already written come out before the error text.
        m_out.flush();
        printError(statement, e.message());
        return false;
    }
}

bool SqlShell::runTyped(const QByteArray& bytes)
{
    // Checked on the raw bytes: fromUtf8() silently puts U+FFFD for a bad sequence, and the
    // altered text would reach the database. Offset 0 is reported as byte 1.
    const qsizetype bad = invalidUtf8Offset(bytes);
    if (bad >= 0) {
        m_out.flush();
        m_err << Catalogue::tr("Comando recusado: o texto não está em UTF-8 válido (byte %1 do comando).\n").arg(bad + 1);
        m_err.flush();
        return false;
    }
    return run(statementText(QString::fromUtf8(bytes)));
}

bool SqlShell::readLineFrom(QIODevice& in, QByteArray& line)
{
    line = in.readLine();
    // readLine() keeps the line break, so a blank line still has a byte; an empty result means
    // nothing more could be read.
    if (line.isEmpty())
        return false;
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

bool SqlShell::runInteractive(QIODevice& in, bool prompt)
{
    const bool allOk = runLines([&](const QString& text, QByteArray& line) {
        if (prompt) {
            m_out << text;
            m_out.flush();
        }
        return readLineFrom(in, line);
    });
    if (prompt)
        m_out << u'\n';
    return allOk;
}

bool SqlShell::runLines(const LineReader& readLine, const Remember& remember)
{
    bool allOk = true;
    QByteArray typed;
    for (;;) {
        QByteArray line;
        if (!readLine(typed.isEmpty() ? QStringLiteral("SQL> ") : QStringLiteral("  2> "), line))
            break;
        const QString lineText = QString::fromUtf8(line).trimmed();
        // Blank lines are skipped between statements but kept inside one.
        if (typed.isEmpty() && lineText.isEmpty())
            continue;
        if (typed.isEmpty() && lineText == QLatin1String("\\q"))
            break;
        // The reader stripped the line break; it goes back in so that errors can name the right
        // line.
        typed += line + '\n';
        const QString typedText = QString::fromUtf8(typed);
        if (!isComplete(typedText))
            continue;
        // Remembered before it runs, so a statement that fails can be recalled and corrected.
        if (remember && invalidUtf8Offset(typed) < 0 && !holdsPassword(typedText))
            remember(typedText);
        const QByteArray bytes = std::exchange(typed, {});
        // A lone semicolon reduces to nothing: it is neither run nor counted as a failure.
        if (!statementText(typedText).isEmpty() && !runTyped(bytes))
            allOk = false;
    }
    // Input ended in the middle of a statement: it is not run, and the result turns false.
    if (!statementText(QString::fromUtf8(typed)).isEmpty()) {
        m_err << Catalogue::tr("Comando incompleto ignorado (falta ';' no final).\n");
        m_err.flush();
        allOk = false;
    }
    return allOk;
}

} // namespace vorne::tools
