/*
 * Sets up the library's database connection, language dispatcher and localizer, and prepares the
 * session once the connection opens. The constructor configures these members, attaches the
 * after-connect hook and then loads the localizer's texts. The hook enables the role, applies the
 * NLS parameters and selects the default company, in that order. SetEmpresa changes the company
 * later with the same statement the hook uses.
 */
#include "datamodule/U_Datamodule_Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "core/FormatSettings.h"
#include "core/InstallationSettings.h"
#include "data/Query.h"
#include "datamodule/SharedServices.h"

using namespace vorne;
using namespace vorne::datamodule;

namespace vorne::datamodule {

// The fallback covers both a missing parameter and one whose text is not a number.
double numericParam(const data::Database& database, const QString& name, double fallback)
{
    double value = 0;
    if (database.hasParam(name) && tryStrToFloat(database.paramValue(name), value))
        return value;
    return fallback;
}

// Oracle takes no bind variable in SET ROLE, so the password becomes part of the statement text.
// One that starts with a letter and holds only letters, digits, _, $ or # goes in bare, like
// Abc_1; others, like 9abc, are put in double quotes. An empty one would come out as an empty pair
// of quotes, so the caller must refuse it first.
QString SQLDefinePapel(const QString& senha)
{
    // Whole-string match: `$` alone would also match before a final line break.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z][A-Za-z0-9_$#]*")));
    const QString papel = QStringLiteral("SET ROLE VORNE_USER IDENTIFIED BY ");
    if (plain.match(senha).hasMatch())
        return papel + senha;
    // A space (0x20) is allowed, but a tab (0x09) or line break is refused. A double quote is
    // refused because it would end the quoted password early. The exception text leaves the
    // password out.
    const bool control = std::any_of(senha.begin(), senha.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
    if (senha.contains('"') || control)
        throw Exception(Catalogue::tr("A senha do papel de acesso configurada contém caracteres não permitidos."));
    return papel + '"' + senha + '"';
}

} // namespace vorne::datamodule

namespace {
const QString kRolePasswordKey = QStringLiteral("role_password");
} // namespace

// Entries are in "NAME=value" form. DEFAULT COMPANY is the one this module reads back, through
// numericParam after connecting.
QStringList TDataModule_Library::designTimeParams()
{
    return {
        QStringLiteral("SERVER NAME="),          QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"), QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),  QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"), QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),          QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"), QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),     QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),   QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),  QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME="),           QStringLiteral("PASSWORD="),
        QStringLiteral("DEFAULT COMPANY=1"),
    };
}

TDataModule_Library::TDataModule_Library(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    // Members as children so the host can find them by name; a member leaves its parent's child
    // list when destroyed, before the parent would delete it.
    siLangDispatcher_Main.setParent(this);
    Database1.setParent(this);
    cxLocalizer.setParent(this);
    siLangDispatcher_Main.setObjectName(QStringLiteral("siLangDispatcher_Main"));
    siLangDispatcher_Main.setLanguages({QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")});
    siLangDispatcher_Main.setActiveLanguage(1);
    Database1.setObjectName(QStringLiteral("Database1"));
    Database1.setDatabaseName(kDataBase);
    Database1.setDriverName(QStringLiteral("ORACLE"));
    Database1.setLoginPrompt(false);
    Database1.setParams(designTimeParams());
    // Attached before anything here opens the connection; a connection made without the hook would
    // have no role, NLS settings or company set by this module.
    Database1.afterConnect = [this](data::Database& sender) { Database1AfterConnect(sender); };
    cxLocalizer.setObjectName(QStringLiteral("cxLocalizer"));
    DataModuleCreate(this);
}

TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::DataModuleCreate(QObject*)
{
    // Beside the host, where a site may put its own; else the copy installed with the program.
    const QDir bin(QCoreApplication::applicationDirPath());
    QString path = bin.filePath(QStringLiteral("traducaodevexpress.ini"));
    if (!QFileInfo::exists(path))
        path = bin.filePath(QStringLiteral("../share/vorne/traducaodevexpress.ini"));
    // Finding no file in either place is not an error: the localizer is simply left unloaded and
    // is not activated here.
    if (!QFileInfo::exists(path))
        return;
    cxLocalizer.loadFromFile(path);
    cxLocalizer.setLanguageIndex(1);
    cxLocalizer.setActive(true);
}

// The password is checked before any statement is sent. The role goes first, so the NLS and
// company statements run with it already enabled. An exception at one step leaves the later ones
// unsent and passes to whoever opened the connection.
void TDataModule_Library::Database1AfterConnect(data::Database& Sender)
{
    data::Query q;
    q.setDatabaseName(kDataBase);
    const QString password = installationSetting(kRolePasswordKey);
    if (password.isEmpty())
        throw Exception(Catalogue::tr("A senha do papel de acesso VORNE_USER não está configurada nesta instalação "
                                            "(variável VORNE_ROLE_PASSWORD ou arquivo vorne.conf)."));
    q.sql().add(SQLDefinePapel(password));
    q.execSql();
    // The query is reused for all three statements, and without clearing, add would append the
    // next one to the text already sent.
    q.sql().clear();
    q.sql().add(kSQLParametrosNls.toString());
    q.execSql();
    q.sql().clear();
    q.sql().add(kSQLSetEmpresa.toString());
    // With the design-time parameters this is 1, and it is also 1 when the parameter is missing or
    // not numeric.
    q.paramByName(QStringLiteral("empresa")).setAsFloat(numericParam(Sender, QStringLiteral("DEFAULT COMPANY"), 1));
    q.execSql();
}

// The code goes only to the database and is not written back to the connection parameters, so a
// new connection starts again from DEFAULT COMPANY.
void TDataModule_Library::SetEmpresa(double Codigo)
{
    data::Query q;
    q.setDatabaseName(kDataBase);
    q.sql().add(kSQLSetEmpresa.toString());
    q.paramByName(QStringLiteral("empresa")).setAsFloat(Codigo);
    q.execSql();
}

