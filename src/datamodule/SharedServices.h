#pragma once
// Database services shared by every screen of the library. Each one runs its own temporary query
// on "Data_Base" and frees it before returning, also on error.
#include <QDateTime>
#include <QImage>
#include <QLatin1String>
#include <QString>
#include <QVariant>
#include <optional>

namespace vorne::data {
class DataSet;
}

namespace vorne::library {

// constexpr: the data module is made while the module loads, before dynamic initialisers may run.
inline constexpr QLatin1String kDataBase("Data_Base");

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
// Next value of a sequence; "Sequence <name> não existe!" when it cannot be read.
double ProximoSequencial(const QString& Nome);
// Whether the current record of `Q` holds changes worth saving.
bool RegistroAlterado(const data::DataSet* Q);

// Upper case of the letters a-z only; accented letters stay as they are.
QString asciiUpperCase(const QString& text);

} // namespace vorne::library
