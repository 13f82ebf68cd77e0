#pragma once
// Database services shared by every screen of the library. Each one runs its own temporary query
// on "Data_Base" and frees it before returning, also on error.
#include <QDateTime>
#include <QImage>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <optional>

namespace vorne::data {
class DataSet;
}

namespace vorne::datamodule {

// constexpr: the data module is made while the module loads, before dynamic initialisers may run.
inline constexpr QLatin1String kDataBase("Data_Base");

// The statements these services send, by name, so that the statement tests of every back end run
// the very text sent. Constant-initialised, like kDataBase.
inline constexpr QStringView kSQLLeSessao = u"select * from vorne.vorne_session where name like '*BDE*%' order by n_value";
inline constexpr QStringView kSQLApagaSessao = u"delete vorne.vorne_session where name like '*BDE*%'";
inline constexpr QStringView kSQLDataHoraServidor = u"SELECT SYSDATE \"Data\" FROM DUAL";
inline constexpr QStringView kSQLEmpresaAtual = u"select VORNE.PKG_VORNE.Get_Empresa EMPRESA from dual";
inline constexpr QStringView kSQLNomeEmpresa = u"select RAZAO_SOCIAL NOME from VORNE_FIS.EMPRESA WHERE Codigo_Empresa=:empresa";
inline constexpr QStringView kSQLLogotipoEmpresa = u"SELECT LOGOTIPO FROM VORNE_FIS.EMPRESA\r\n"
                                                   u" WHERE CODIGO_EMPRESA = VORNE.PKG_VORNE.GET_EMPRESA";
// The statements built from the caller's names: BuscaValor's (key parameter ":1"),
// ValorConfiguracao's and ProximoSequencial's.
QString SQLBuscaValor(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QString& Filtro);
QString SQLValorConfiguracao(const QString& Campo);
QString SQLProximoSequencial(const QString& Nome);

// Reads the connection parameters the host left in the session table ("name=value" lines, each
// ended by CR LF) and deletes them, so the hand-over can be read only once.
QString LeParametrosSessao();
QDateTime DataHoraServidor();
QVariant EmpresaAtual();
// "<Todas>" for codes not above zero; the legal name in capitals (plain letters only).
QString NomeEmpresa(double Codigo);
// The current company's logo, or nothing (no row, no picture, or any failure).
std::optional<QImage> LogotipoEmpresa();
// One column of the row whose key column equals `Chave`; null when there is no such row.
// `Tabela`, `Campo`, `CampoChave` and `Filtro` are written by the calling code, never by users.
QVariant BuscaValor(const QString& Tabela, const QString& Campo, const QString& CampoChave, const QVariant& Chave,
                    const QString& Filtro);
QVariant ValorConfiguracao(const QString& Campo);
// Next value of a sequence; "Sequence <name> não existe!" when it cannot be read, the database's
// own error when another writer holds it past the wait.
double ProximoSequencial(const QString& Nome);
// Whether the current record of `Q` holds changes worth saving.
bool RegistroAlterado(const data::DataSet* Q);

// Upper case of the letters a-z only; accented letters stay as they are.
QString asciiUpperCase(const QString& text);

} // namespace vorne::datamodule
