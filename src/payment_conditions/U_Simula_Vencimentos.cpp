/*
 * Shows which installments a payment condition would produce for a given issue date and invoice
 * amount. Simula stores the condition's kind and rules, fills in starting values, calculates once
 * and opens the window modally. Each click on the simulate button reads the date and amount again
 * and rebuilds the grid from the stored rules. Amounts are handled as whole cents between reading
 * and display, and the notice under the grid carries either an input error or the remark that came
 * with the result.
 */
#include "payment_conditions/U_Simula_Vencimentos.h"

#include <QDateEdit>
#include <cmath>
#include <QHeaderView>
#include <QTableWidget>

#include "core/Catalogue.h"
#include "core/FormatSettings.h"
#include "lang/WindowTranslator.h"
#include "payment_conditions/AparenciaCampos.h"
#include "ui/Application.h"
#include "ui/PlainControls.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using namespace vorne::ui;

namespace {

// The weekday of a due date, short, in the language in force.
QString diaDaSemana(const QDate& data)
{
    // In the order of QDate::dayOfWeek(), which counts Monday as 1 and Sunday as 7, hence the
    // minus one below. The date must be valid, because an invalid one gives 0 and has no entry
    // here.
    static const char* const dias[] = {QT_TRANSLATE_NOOP("VORNE", "seg"), QT_TRANSLATE_NOOP("VORNE", "ter"),
                                       QT_TRANSLATE_NOOP("VORNE", "qua"), QT_TRANSLATE_NOOP("VORNE", "qui"),
                                       QT_TRANSLATE_NOOP("VORNE", "sex"), QT_TRANSLATE_NOOP("VORNE", "sáb"),
                                       QT_TRANSLATE_NOOP("VORNE", "dom")};
    return Catalogue::translated(QString::fromUtf8(dias[data.dayOfWeek() - 1]));
}

} // namespace

TF_Simula_Vencimentos::TF_Simula_Vencimentos(Form& owner) : Form(owner)
{
    setObjectName(QStringLiteral("F_Simula_Vencimentos"));
    setCaption(QStringLiteral("Simular vencimentos"));
    setBorderStyle(BorderStyle::Single);
    setPosition(Position::ScreenCenter);
    setClientSize(480, 360);

    LabelEmissao = create<Label>(QStringLiteral("LabelEmissao"), this, QStringLiteral("Data de emissão"));
    LabelEmissao->move(16, 19);
    LabelEmissao->adjustSize();
    LabelValor = create<Label>(QStringLiteral("LabelValor"), this, QStringLiteral("Valor da nota"));
    LabelValor->move(16, 51);
    LabelValor->adjustSize();
    // Both boxes share one left edge, worked out from the two labels so that a longer translation
    // does not run under them.
    const int x = payment_conditions::colunaDosCampos({LabelEmissao, LabelValor}, 120);
    DataEmissao = new QDateEdit(this); // owned by the form
    DataEmissao->setObjectName(QStringLiteral("DataEmissao"));
    DataEmissao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DataEmissao->setCalendarPopup(true);
    DataEmissao->setGeometry(x, 16, 110, 22);
    EditValor = create<Edit>(QStringLiteral("EditValor"), this);
    EditValor->setGeometry(x, 48, 110, 22);
    EditValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    B_Simula = create<SpeedButton>(QStringLiteral("B_Simula"), this, QStringLiteral("S&imular"),
                                   QStringLiteral("Calcula os vencimentos"));
    payment_conditions::colocaBotao(B_Simula, x + 122, 47, 90, 25);
    B_Simula->onClick = [this](QObject* s) { B_SimulaClick(s); };

    Grade = new QTableWidget(0, 3, this); // owned by the form
    Grade->setObjectName(QStringLiteral("Grade"));
    // A plain table: its titles are written in the language in force here, not by the window translator.
    const QString parcela = Catalogue::tr("Parcela");
    const QString vencimento = Catalogue::tr("Vencimento");
    // The first two titles are kept in variables because their widths are measured again for the
    // columns below; the last column stretches and needs no measuring.
    Grade->setHorizontalHeaderLabels({parcela, vencimento, Catalogue::tr("Valor")});
    Grade->verticalHeader()->setVisible(false);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->horizontalHeader()->setStretchLastSection(true);
    Grade->setGeometry(16, 84, 448, 200);
    Grade->setColumnWidth(0, payment_conditions::larguraParaTitulo(Grade, parcela, 70));
    Grade->setColumnWidth(1, payment_conditions::larguraParaTitulo(Grade, vencimento, 140));

    LabelAviso = create<Label>(QStringLiteral("LabelAviso"), this);
    LabelAviso->setGeometry(16, 290, 448, 34);
    LabelAviso->setWordWrap(true);
    LabelAviso->setProperty(lang::kTranslatedByProgram, true); // written in the language in force
    LabelAviso->setFontColor(look::navy);
    B_Fecha = create<SpeedButton>(QStringLiteral("B_Fecha"), this, QStringLiteral("&Fechar"));
    payment_conditions::colocaBotao(B_Fecha, 374, 328, 90, 25);
    B_Fecha->onClick = [this](QObject*) { close(); };
}

void TF_Simula_Vencimentos::Simula(const QString& tipoPagamento, const QList<payment_conditions::RegraVencimento>& regras)
{
    // Kept in the form because the button handler takes only a sender and must be able to
    // calculate again while the window is open.
    m_tipo = tipoPagamento;
    m_regras = regras;
    DataEmissao->setDate(QDate::currentDate());
    EditValor->setText(formatFloat(QStringLiteral(",0.00"), 1000));
    // Calculates before the modal loop starts, so the window opens with its grid already filled.
    B_SimulaClick(B_Simula);
    showModal();
}

void TF_Simula_Vencimentos::B_SimulaClick(QObject*)
{
    double valor = 0;
    QString texto = EditValor->text().trimmed();
    // Grouping is dropped before parsing, so it need not be in the right places: with a comma for
    // decimals, both "1.234,56" and "12.34,56" read as 1234.56.
    texto.remove(formatSettings().thousandSeparator);
    // Zero is accepted; only unreadable text and negative amounts are refused.
    if (!tryStrToFloat(texto, valor) || valor < 0) {
        // The grid is emptied so that rows of an earlier amount do not stand beside the error.
        Grade->setRowCount(0);
        LabelAviso->setCaption(Catalogue::tr("Valor inválido: informe o valor da nota, por exemplo %1.")
                                   .arg(formatFloat(QStringLiteral(",0.00"), 1234.56)));
        return;
    }
    // The amount is rounded to the nearest cent and not cut: 0.29 * 100 is slightly under 29 in a
    // double, and truncation would give 28.
    const payment_conditions::Simulacao s =
        payment_conditions::simulaVencimentos(m_tipo, m_regras, DataEmissao->date(), std::llround(valor * 100));
    const int parcelas = int(s.vencimentos.size());
    // The installments, then their total on a last row of its own.
    Grade->setRowCount(parcelas > 0 ? parcelas + 1 : 0);
    const auto celula = [this](int linha, int coluna, const QString& texto, Qt::Alignment alinhamento) {
        // setItem hands the item to the table, which deletes the one it replaces, so repeated
        // simulations do not pile up items.
        auto* item = new QTableWidgetItem(texto); // owned by the table
        item->setTextAlignment(alinhamento | Qt::AlignVCenter);
        Grade->setItem(linha, coluna, item);
        return item;
    };
    // Summed in whole cents, so the total is exactly the sum of the rows and no rounding creeps
    // in.
    qint64 total = 0;
    for (int i = 0; i < parcelas; ++i) {
        const payment_conditions::Vencimento& v = s.vencimentos[i];
        celula(i, 0, QString::number(v.parcela), Qt::AlignCenter);
        celula(i, 1, v.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" (") + diaDaSemana(v.data) + u')',
               Qt::AlignCenter);
        celula(i, 2, formatFloat(QStringLiteral(",0.00"), double(v.centavos) / 100.0), Qt::AlignRight);
        total += v.centavos;
    }
    if (parcelas > 0) {
        QFont negrito = Grade->font();
        negrito.setBold(true);
        celula(parcelas, 0, Catalogue::tr("Total"), Qt::AlignCenter)->setFont(negrito);
        // The middle cell has no date to show, but still gets an item so that no cell of an
        // earlier run stays there.
        celula(parcelas, 1, QString(), Qt::AlignCenter);
        celula(parcelas, 2, formatFloat(QStringLiteral(",0.00"), double(total) / 100.0), Qt::AlignRight)->setFont(negrito);
    }
    // Set on each successful run, which also replaces an error message left by a previous one.
    LabelAviso->setCaption(s.aviso);
}
