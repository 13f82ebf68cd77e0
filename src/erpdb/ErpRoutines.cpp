/*
 * Gives the embedded SQLite engine C++ counterparts of the stored routines that the ERP's SQL
 * calls, gathered in a registry handed over as a connection is opened. What one call leaves for a
 * later one is kept in the context's session map: the company, the role, the NLS values and the
 * pending accounting errors. Table reads and inserts run on the calling connection and so fall
 * within its current transaction. Refusals are thrown as DatabaseError with an Oracle style text
 * and number.
 */
#include "erpdb/ErpRoutines.h"

#include <QRegularExpression>

#include "drivers/DatabaseError.h"
#include "drivers/sqlite/SqliteConnection.h"
#include "erpdb/RolePasswordHash.h"

namespace vorne::erpdb {

using db::DatabaseError;
using db::sqlite::Routine;
using db::sqlite::RoutineContext;

namespace {

// Keys of the session map. Routines that work together meet through them, so a setter and its
// getter must use the same one.
const QString kCompany = QStringLiteral("EMPRESA");
const QString kRole = QStringLiteral("ROLE");
const QString kPendingInconsistencies = QStringLiteral("CTB_PENDENTES");
const QString kNlsPrefix = QStringLiteral("NLS_");

// First row of a statement run on the routine's own connection.
QVariantList firstRow(RoutineContext& ctx, const QString& sql, const QVariantList& args = {})
{
    auto st = ctx.connection.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        st->bind(i, args[i]);
    // Stays empty when the statement yields no row, which callers test before indexing into it.
    QVariantList row;
    if (st->step()) {
        for (int c = 0; c < st->columnCount(); ++c)
            row << st->value(c);
    }
    return row;
}

void run(RoutineContext& ctx, const QString& sql, const QVariantList& args)
{
    auto st = ctx.connection.prepare(sql);
    for (int i = 0; i < args.size(); ++i)
        st->bind(i, args[i]);
    while (st->step()) {
    }
}

// The count is given twice, as the least and the most arguments accepted; the flag after it tells
// a procedure from a function.
Routine procedure(const QString& name, int args, db::sqlite::RoutineFunction f)
{
    return Routine{name, args, args, true, std::move(f)};
}

Routine function(const QString& name, int args, db::sqlite::RoutineFunction f)
{
    return Routine{name, args, args, false, std::move(f)};
}

// Reads one permission column for the session's user. The column name goes into the text because
// it cannot be bound; erpRoutines passes names from its own fixed list. A user without a row gets
// null, not a flag value.
QVariant permission(RoutineContext& ctx, const QString& column)
{
    const QVariantList row = firstRow(
        ctx, QStringLiteral("SELECT %1 FROM VORNE.PERMISSAO_USUARIO WHERE USUARIO = :usuario").arg(column),
        {ctx.session.value(kSessionUser).toString().toUpper()});
    return row.isEmpty() ? QVariant() : row.first();
}

// Wording of `raw` from the message patterns in `language` (1 Portuguese, 2 Spanish, 3 English;
// the Portuguese where the translation is missing); \1..\9 take the pattern's captures.
QVariant errorMessage(RoutineContext& ctx, const QVariant& raw, const QVariant& language)
{
    if (raw.isNull())
        return {};
    const QString message = raw.toString();
    // A null language means Portuguese, and so does a number other than 2 or 3, through the last
    // branch below.
    const int idioma = language.isNull() ? 1 : language.toInt();
    const QString wordingColumn = idioma == 2   ? QStringLiteral("COALESCE(MENSAGEM_ES, MENSAGEM)")
                                  : idioma == 3 ? QStringLiteral("COALESCE(MENSAGEM_EN, MENSAGEM)")
                                                : QStringLiteral("MENSAGEM");
    // Rows are tried by ORDEM and the first match wins, so a specific pattern needs a lower ORDEM
    // than a general one that also fits.
    auto st = ctx.connection.prepare(
        QStringLiteral("SELECT PADRAO, %1 FROM VORNE.MENSAGEM_ERRO ORDER BY ORDEM").arg(wordingColumn));
    while (st->step()) {
        const QRegularExpression pattern(st->value(0).toString());
        // A broken pattern row must not stand in the way of the error being worded.
        if (!pattern.isValid())
            continue;
        // The search is not anchored: a pattern may match anywhere in the message unless it
        // carries its own anchors.
        const QRegularExpressionMatch match = pattern.match(message);
        if (!match.hasMatch())
            continue;
        QString wording = st->value(1).toString();
        static const QRegularExpression capture(QStringLiteral("\\\\([1-9])"));
        QString result;
        qsizetype last = 0;
        // Copies the text between references and puts the captures in their place. With the
        // wording "A \1 B" and the capture X, "A " is copied, X added, `last` becomes 4 and the
        // tail " B" follows, giving "A X B". As this is a single pass, a backslash and digit
        // inside captured text are not expanded again. A reference to a group the pattern lacks
        // adds nothing.
        for (auto it = capture.globalMatch(wording); it.hasNext();) {
            const auto ref = it.next();
            result += wording.mid(last, ref.capturedStart() - last);
            result += match.captured(ref.captured(1).toInt());
            last = ref.capturedEnd();
        }
        result += wording.mid(last);
        result = result.trimmed();
        // A wording that comes out blank gives way to the raw message, so the user still sees some
        // text.
        return result.isEmpty() ? message : result;
    }
    return message;
}

// Checks the password against the salted hash that createRole stored. The session is changed last,
// so a refused call leaves the role set earlier in place.
QVariant setRole(RoutineContext& ctx, const QString& role, const QString& password)
{
    const QString name = role.toUpper();
    const QVariantList row = firstRow(
        ctx, QStringLiteral("SELECT SALT, ITERATIONS, PASSWORD_HASH FROM SYS.ROLES WHERE ROLE_NAME = :role"),
        {name});
    if (row.isEmpty())
        throw DatabaseError(QStringLiteral("ORA-01919: role '%1' does not exist").arg(name), 1919);
    // The stored salt and iteration count are needed to hash the given password the same way; the
    // fields follow the column order of the query above.
    const RolePasswordHash stored{row[0].toString().toLatin1(), row[1].toInt(), row[2].toString().toLatin1()};
    if (!stored.matches(password))
        throw DatabaseError(QStringLiteral("ORA-01979: missing or invalid password for role '%1'").arg(name), 1979);
    ctx.session.insert(kRole, name);
    return {};
}

// Answers a small part of Oracle's SYS_CONTEXT. Namespace and parameter are compared without
// regard to case, and whatever is not handled here gives null instead of an error.
QVariant userContext(RoutineContext& ctx, const QString& ns, const QString& parameter)
{
    if (ns.toUpper() != QStringLiteral("USERENV"))
        return {};
    const QString name = parameter.toUpper();
    if (name == QStringLiteral("SESSION_USER") || name == QStringLiteral("CURRENT_USER"))
        return ctx.session.value(kSessionUser);
    if (name == QStringLiteral("CURRENT_SCHEMA"))
        return QStringLiteral("VORNE");
    // SET_NLS_PARAMETERS stores its values under their full names, so the parameter itself serves
    // as the key; one not set yet gives null.
    if (name.startsWith(kNlsPrefix))
        return ctx.session.value(name);
    return {};
}

// Adds one entry to the session's list and touches no table. The six values are kept in call
// order, which has to match the columns of the INSERT in writeInconsistencies.
void recordInconsistency(RoutineContext& ctx, const QVariantList& args)
{
    QVariantList pending = ctx.session.value(kPendingInconsistencies).toList();
    // The QVariant wrapper keeps the six values together as one element; appending the bare list
    // would add them as six separate entries, and the count would be wrong.
    pending.append(QVariant(args));
    ctx.session.insert(kPendingInconsistencies, pending);
}

// Refuses the operation while entries are pending, reporting how many: two recorded entries give a
// message with 2 and the code 20500. The list is left as it is, so it can still be written or
// cleared afterwards.
void checkInconsistencies(RoutineContext& ctx)
{
    const qsizetype pending = ctx.session.value(kPendingInconsistencies).toList().size();
    if (pending > 0)
        throw DatabaseError(QStringLiteral("ORA-20500: CTB_ONLINE - A contabilização online recusou a "
                                           "operação: %1 inconsistência(s) contábil(eis).")
                                .arg(pending),
                            20500);
}

// Inserts a row for each pending entry but does not empty the list; ZERA_INCONSISTENCIA does that,
// and until then a further call would insert the same entries again.
void writeInconsistencies(RoutineContext& ctx)
{
    const QVariantList pending = ctx.session.value(kPendingInconsistencies).toList();
    for (const QVariant& entry : pending) {
        run(ctx,
            QStringLiteral("INSERT INTO VORNE_FIS.INCONSISTENCIA_CONTABILIZACAO "
                           "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                           "VALUES (:empresa, :data, :chave, :especie, :documento, :descricao)"),
            entry.toList());
    }
}

} // namespace

// Builds a new registry on each call. The functions in it hold no session data, as everything that
// varies by connection reaches them through the context.
db::sqlite::RoutineRegistryPtr erpRoutines()
{
    auto registry = std::make_shared<db::sqlite::RoutineRegistry>();

    registry->add(procedure(QStringLiteral("VORNE.SET_NLS_PARAMETERS"), 0, [](RoutineContext& ctx, const QVariantList&) {
        ctx.session.insert(QStringLiteral("NLS_LANGUAGE"), QStringLiteral("BRAZILIAN PORTUGUESE"));
        ctx.session.insert(QStringLiteral("NLS_TERRITORY"), QStringLiteral("BRAZIL"));
        ctx.session.insert(QStringLiteral("NLS_DATE_FORMAT"), QStringLiteral("DD/MM/YYYY"));
        ctx.session.insert(QStringLiteral("NLS_NUMERIC_CHARACTERS"), QStringLiteral(",."));
        return QVariant();
    }));

    registry->add(procedure(QStringLiteral("VORNE.PKG_VORNE.SET_EMPRESA"), 1, [](RoutineContext& ctx, const QVariantList& a) {
        if (a[0].isNull()) {
            ctx.session.remove(kCompany);
        } else {
            // The code may arrive as a floating-point number. A whole one is stored as an integer,
            // so 3.0 is read back by GET_EMPRESA as 3, while 2.5 stays as it is.
            const double code = a[0].toDouble();
            ctx.session.insert(kCompany, code == qint64(code) ? QVariant(qint64(code)) : QVariant(code));
        }
        return QVariant();
    }));
    registry->add(function(QStringLiteral("VORNE.PKG_VORNE.GET_EMPRESA"), 0, [](RoutineContext& ctx, const QVariantList&) {
        return ctx.session.value(kCompany);
    }));

    const QString permissions[] = {QStringLiteral("NO_INSERT"), QStringLiteral("NO_UPDATE"), QStringLiteral("NO_DELETE")};
    for (const QString& column : permissions) {
        // Yields GET_NO_INSERT, GET_NO_UPDATE and GET_NO_DELETE. The column is captured by copy
        // because the array is gone by the time the routine is called.
        registry->add(function(QStringLiteral("VORNE.PKG_VORNE.GET_") + column, 0,
                               [column](RoutineContext& ctx, const QVariantList&) { return permission(ctx, column); }));
    }

    // The language is optional: the one-argument call words in Portuguese.
    registry->add(Routine{QStringLiteral("VORNE.PKG_ERRO.MENSAGEM_ERRO"), 1, 2, false,
                          [](RoutineContext& ctx, const QVariantList& a) {
                              // The argument list is as long as the call made it, so its size is
                              // checked before the second item is read.
                              return errorMessage(ctx, a[0], a.size() > 1 ? a[1] : QVariant());
                          }});

    // The four routines below share the pending list: REGISTRA adds to it, VERIFICA raises an
    // error if it holds anything, GRAVA stores it and ZERA drops it.
    const QString accounting = QStringLiteral("VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.");
    registry->add(procedure(accounting + QStringLiteral("REGISTRA_INCONSISTENCIA"), 6, [](RoutineContext& ctx, const QVariantList& a) {
        recordInconsistency(ctx, a);
        return QVariant();
    }));
    registry->add(procedure(accounting + QStringLiteral("VERIFICA_INCONSISTENCIA"), 0, [](RoutineContext& ctx, const QVariantList&) {
        checkInconsistencies(ctx);
        return QVariant();
    }));
    registry->add(procedure(accounting + QStringLiteral("GRAVA_INCONSISTENCIA"), 0, [](RoutineContext& ctx, const QVariantList&) {
        writeInconsistencies(ctx);
        return QVariant();
    }));
    registry->add(procedure(accounting + QStringLiteral("ZERA_INCONSISTENCIA"), 0, [](RoutineContext& ctx, const QVariantList&) {
        ctx.session.remove(kPendingInconsistencies);
        return QVariant();
    }));

    registry->add(procedure(db::sqlite::kSetRoleRoutine, 2, [](RoutineContext& ctx, const QVariantList& a) {
        return setRole(ctx, a[0].toString(), a[1].toString());
    }));
    registry->add(function(QStringLiteral("SYS.SYS_CONTEXT"), 2, [](RoutineContext& ctx, const QVariantList& a) {
        return userContext(ctx, a[0].toString(), a[1].toString());
    }));

    return registry;
}

} // namespace vorne::erpdb
