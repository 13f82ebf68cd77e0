#pragma once
// What the library needs of the host's freight-bill screen (TF_Fretes_CTRC), and the two routines
// of that screen the library itself carries.
//
// The host implements the accessors over its own controls; the library never owns the screen.
// The print exports receive the address of the host's variable that refers to its screen, so the
// library goes through that variable on every access (FreightBillScreenRef).
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "data/DataSet.h"
#include "data/Query.h"
#include "print/DotMatrixPrinter.h"

namespace vorne::framework {

class FreightBillScreen {
public:
    virtual ~FreightBillScreen() = default;

    // The bill list: one row per bill; parameters Pendentes, Impressos, Cancelados, Empresa,
    // Data_Inicial, Data_Final.
    virtual data::Query& Q_Fretes() = 0;
    // DBGrid1: bookmarks of the selected rows of the bill list.
    virtual QList<data::Bookmark> DBGrid1SelectedRows() const = 0;
    // DBLookupComboBox1: key value of the selected company (null when none).
    virtual QVariant DBLookupComboBox1KeyValue() const = 0;
    // Situation filters: whether each check box is ticked.
    virtual bool cbPendentesChecked() const = 0;
    virtual bool cbImpressosChecked() const = 0;
    virtual bool cbCanceladosChecked() const = 0;
    // First and last issue date of the list.
    virtual QDate DaduriDateTimeEdit1Date() const = 0;
    virtual QDate DaduriDateTimeEdit2Date() const = 0;
    // The screen's dot-matrix print component, configured by the host.
    virtual print::DotMatrixPrinter& Impressora() = 0;
    // Name and documents of a rural property; parameter PROPRIEDADE.
    virtual data::Query& Q_PropriedadeRural() = 0;

    // Reopens the bill list with the screen's current filter values (the grid's selection is lost).
    void AtualizaConsulta();
    // Every carriage return and line feed becomes one blank; the length stays the same.
    static QString RemoveQuebraLinha(const QString& texto);
};

// The host's reference to its screen, read through on every access.
class FreightBillScreenRef {
public:
    explicit FreightBillScreenRef(FreightBillScreen** reference) : m_reference(reference) {}

    // Throws when the host's reference holds no screen.
    FreightBillScreen& operator*() const;
    FreightBillScreen* operator->() const { return &**this; }

private:
    FreightBillScreen** m_reference;
};

} // namespace vorne::framework
