#pragma once
// The demo ERP database in a temporary directory, the host binary run as a user runs it, and the
// freight-bill facts the tests compare printed pages with.
#include <QStringList>
#include <QTemporaryDir>

#include "ErpTestDatabase.h"

namespace vorne::host::test {

struct HostRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs vorne-host with these arguments, without a display.
HostRun runHost(const QStringList& arguments);

struct BillFacts {
    QString natureza;  // DESCRICAO_NATUREZA
    QString remetente; // NOME_REMETENTE
    QString destinatario;
    QDate emissao;
    int empresa = 0;
};
BillFacts billFacts(db::Connection& connection, int numero);

// The pages of a text grid (pages split at form feeds), each as its lines.
QList<QStringList> textPages(const QString& grid);
// A 10-cpi text on the 17-cpi grid is spread out with blanks: compare without blanks.
QString squeezed(const QString& text);

} // namespace vorne::host::test
