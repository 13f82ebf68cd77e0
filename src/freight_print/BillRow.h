#pragma once
// The current row of the host's bill list as the layouts print it: column texts, the number
// pictures, the issue date, the remarks, and the sender's and receiver's address blocks with
// their rural-property and typed-address rules.
//
// One BillRow serves a whole print run: it follows the list's current row, and looks each column
// up once (the list stays open from the first bill to the last; it is reopened only after).
#include <QString>
#include <string_view>
#include <unordered_map>

#include "framework/FreightBillScreen.h"

namespace vorne::freight_print {

// A party's address block as printed.
struct PartyBlock {
    bool rural = false;
    QString nome;
    QString endereco;
    QString cidade;
    QString uf;
    QString cpfCnpj;
    QString rgInscricao;
};

class BillRow {
public:
    explicit BillRow(const framework::FreightBillScreenRef& screen) : m_screen(screen) {}

    // The column as the list gives it as text; empty when null. Throws for a missing column.
    QString text(const QString& column) const;
    // The column's number with a picture ("0", "0.0", "0.00", "000000"), blanks trimmed.
    QString number(const QString& picture, const QString& column) const;
    double value(const QString& column) const;
    // DATA_EMISSAO as "dd/mm/yyyy" (empty when null).
    QString dataEmissao() const;
    // OBSERVACAO trimmed, its line breaks turned into blanks.
    QString observacao() const;

    // The sender's block: from the rural property query when PROPRIEDADE_RURAL_REMETENTE is 1,
    // else the entity columns.
    PartyBlock remetente() const;
    // The receiver's block, the address typed on the bill preferred item by item.
    PartyBlock destinatario() const;
    // CIDADE_DESTINATARIO, else CID_DESTIN (for rural receivers too).
    QString cidadeDestino() const;

private:
    struct RuralProperty {
        QString propriedade, cidade, uf, cpf, inscricao;
    };
    bool isRural(const QString& flagColumn) const;
    RuralProperty ruralProperty(const QString& idColumn) const;
    QString typedOr(const QString& column, const QString& fallback) const;
    // The list's column; throws for a missing one, as the list does.
    const data::Field* field(const QString& column) const;

    // QString's own hash is a keyed SipHash on this platform: a layout's fifty look-ups a bill
    // would cost more than composing the page.
    struct NameHash {
        std::size_t operator()(const QString& name) const noexcept
        {
            return std::hash<std::u16string_view>{}(std::u16string_view(QStringView(name).utf16(), name.size()));
        }
    };

    framework::FreightBillScreenRef m_screen;
    mutable const data::DataSet* m_fieldsOf = nullptr;
    mutable std::unordered_map<QString, const data::Field*, NameHash> m_fields;
};

} // namespace vorne::freight_print
