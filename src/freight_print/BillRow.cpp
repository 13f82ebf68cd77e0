/*
 * Turns the bill list's current row into the strings and address blocks that the layouts print.
 * Every column read goes through field(), which remembers the field objects, not their values, so
 * moving the list to another bill changes what the same BillRow returns. The address blocks add
 * their own rules: a flag column sends a party to the rural property query, and the receiver's
 * typed address comes before the registered one.
 */
#include "freight_print/BillRow.h"

#include "core/FormatSettings.h"
#include "data/Field.h"

namespace vorne::freight_print {

namespace {
// Capital MM is the month in Qt's formats, small mm the minutes. QuelmarLayout cuts day, month and
// year out of this text by position, so the pattern must keep its widths.
const QString kFormatoData = QStringLiteral("dd/MM/yyyy");
}

const data::Field* BillRow::field(const QString& column) const
{
    const data::Query& lista = m_screen->Q_Fretes();
    // The remembered pointers belong to one query object. When the screen hands out another, they
    // are dropped before the look-up; the same query being reopened is not noticed here.
    if (m_fieldsOf != &lista) {
        m_fields.clear();
        m_fieldsOf = &lista;
    }
    auto it = m_fields.find(column);
    // The look-up runs before the insertion, so a missing column throws and leaves no entry
    // behind.
    if (it == m_fields.end())
        it = m_fields.emplace(column, lista.fieldByName(column)).first;
    return it->second;
}

QString BillRow::text(const QString& column) const
{
    return field(column)->asString();
}

QString BillRow::number(const QString& picture, const QString& column) const
{
    return formatFloat(picture, value(column)).trimmed();
}

double BillRow::value(const QString& column) const
{
    return field(column)->asFloat();
}

QString BillRow::dataEmissao() const
{
    const data::Field* data = field(QStringLiteral("DATA_EMISSAO"));
    // A null date gives an empty text, which the layouts print as a blank box.
    return data->isNull() ? QString() : data->asDateTime().date().toString(kFormatoData);
}

QString BillRow::observacao() const
{
    return framework::FreightBillScreen::RemoveQuebraLinha(text(QStringLiteral("OBSERVACAO")).trimmed());
}

bool BillRow::isRural(const QString& flagColumn) const
{
    return value(flagColumn) == 1;
}

BillRow::RuralProperty BillRow::ruralProperty(const QString& idColumn) const
{
    const double id = value(idColumn);
    data::Query& query = m_screen->Q_PropriedadeRural();
    // The query is the screen's own and is shared by sender and receiver: it is closed, given the
    // new id and reopened on each call. The values are returned as strings, so the receiver's call
    // cannot disturb a sender's block already read.
    query.close();
    query.paramByName(QStringLiteral("PROPRIEDADE")).setAsFloat(id);
    query.open();
    auto column = [&query](const QString& name) { return query.fieldByName(name)->asString(); };
    return {column(QStringLiteral("PROPRIEDADE")), column(QStringLiteral("CIDADE")), column(QStringLiteral("UF")),
            column(QStringLiteral("CPF")), column(QStringLiteral("INSCRICAO"))};
}

QString BillRow::typedOr(const QString& column, const QString& fallback) const
{
    const data::Field* typed = field(column);
    // The test is for null: a typed value that is empty but not null still wins over the fallback.
    return typed->isNull() ? fallback : typed->asString();
}

PartyBlock BillRow::remetente() const
{
    PartyBlock block;
    block.rural = isRural(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE"));
    block.nome = text(QStringLiteral("NOME_REMETENTE"));
    if (block.rural) {
        const RuralProperty p = ruralProperty(QStringLiteral("ID_PROPRIEDADE_REMETENTE"));
        block.endereco = p.propriedade;
        block.cidade = p.cidade;
        block.uf = p.uf;
        block.cpfCnpj = p.cpf;
        block.rgInscricao = p.inscricao;
    } else {
        block.endereco = text(QStringLiteral("END_REMETENTE"));
        block.cidade = text(QStringLiteral("CID_REMETENTE"));
        block.uf = text(QStringLiteral("UF_REMETENTE"));
        block.cpfCnpj = text(QStringLiteral("CPF_CNPJ_REMETENTE"));
        block.rgInscricao = text(QStringLiteral("RG_INSC_REMETENTE"));
    }
    return block;
}

PartyBlock BillRow::destinatario() const
{
    PartyBlock block;
    block.rural = isRural(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO"));
    block.nome = text(QStringLiteral("NOME_DESTINATARIO"));
    // The register's values: the rural property's, or the receiver entity's.
    PartyBlock registro;
    if (block.rural) {
        const RuralProperty p = ruralProperty(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"));
        // Filled by position in PartyBlock's order: rural, nome, endereco, cidade, uf, cpfCnpj,
        // rgInscricao. The name stays empty because block.nome has already been read from the
        // list.
        registro = {true, {}, p.propriedade, p.cidade, p.uf, p.cpf, p.inscricao};
    } else {
        registro = {false, {}, text(QStringLiteral("END_DESTIN")), text(QStringLiteral("CID_DESTIN")),
                    text(QStringLiteral("UF_DESTIN")), text(QStringLiteral("CPF_CNPJ_DESTINATARIO")),
                    text(QStringLiteral("RG_INSC_DESTINATARIO"))};
    }
    // Each item falls back by itself: with a typed city and a null street, the block carries the
    // typed city and the registered street. The two document numbers come from the register alone.
    block.endereco = typedOr(QStringLiteral("ENDERECO_DESTINATARIO"), registro.endereco);
    block.cidade = typedOr(QStringLiteral("CIDADE_DESTINATARIO"), registro.cidade);
    block.uf = typedOr(QStringLiteral("UF_DESTINATARIO"), registro.uf);
    block.cpfCnpj = registro.cpfCnpj;
    block.rgInscricao = registro.rgInscricao;
    return block;
}

QString BillRow::cidadeDestino() const
{
    // Runs no query. For a rural receiver without a typed city the result may differ from
    // destinatario().cidade, which falls back to the property's city.
    return typedOr(QStringLiteral("CIDADE_DESTINATARIO"), text(QStringLiteral("CID_DESTIN")));
}

} // namespace vorne::freight_print
