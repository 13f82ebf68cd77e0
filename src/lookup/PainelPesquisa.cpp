/*
 * Creates the search controls on a dialog's panel and reads them back as one WHERE line.
 * criaPainelPesquisa must run first, since the other methods use the control pointers without
 * testing them. The SQL itself is written by the free function linhaWhere, which gets the texts of
 * the controls and the letter case.
 */
#include "lookup/PainelPesquisa.h"

#include "ui/Form.h"
#include "ui/PlainControls.h"

namespace vorne::lookup {

CasoPesquisa PainelPesquisa::caso() const
{
    if (RadioMinuscula->isChecked())
        return CasoPesquisa::Minusculas;
    if (RadioIdentico->isChecked())
        return CasoPesquisa::Identico;
    // Upper case is also the answer when no option is checked.
    return CasoPesquisa::Maiusculas;
}

QString PainelPesquisa::linhaWhere() const
{
    return lookup::linhaWhere(ComboBox1->text(), caso(), ComboBox2->text(), Word_Search->text());
}

void PainelPesquisa::preencheCampos(const QStringList& nomes, int defaultField)
{
    ComboBox1->setItems(nomes);
    // `defaultField` counts from 1 and the list from 0. With three names, 3 selects index 2, while
    // 4 and 0 both give -1, no selection.
    ComboBox1->setItemIndex(defaultField - 1 < nomes.size() ? defaultField - 1 : -1);
}

bool PainelPesquisa::removeCampo(const QString& nome)
{
    const QStringList itens = ComboBox1->items();
    // Only the list's side is upper-cased here, so `nome` must arrive in upper case or nothing
    // matches.
    for (qsizetype i = itens.size() - 1; i >= 0; --i)
        if (itens[i].toUpper() == nome) {
            ComboBox1->removeItem(int(i));
            return true;
        }
    return false;
}

PainelPesquisa criaPainelPesquisa(ui::Form& form, QWidget* painel, const QStringList& operadores)
{
    PainelPesquisa p;
    p.ComboBox1 = form.create<ui::ComboBox>(QStringLiteral("ComboBox1"), painel);
    p.ComboBox1->setGeometry(8, 6, 150, 22);
    p.ComboBox2 = form.create<ui::ComboBox>(QStringLiteral("ComboBox2"), painel);
    p.ComboBox2->setGeometry(162, 6, 90, 22);
    p.ComboBox2->setItems(operadores);
    p.Word_Search = form.create<ui::Edit>(QStringLiteral("Word_Search"), painel);
    p.Word_Search->setGeometry(256, 6, 190, 22);
    p.RadioMaiuscula = form.create<ui::RadioButton>(QStringLiteral("RadioMaiuscula"), painel,
                                                    QStringLiteral("&Maiúsculas"));
    p.RadioMaiuscula->move(8, 34);
    // Gives a new panel the same default that caso() falls back to.
    p.RadioMaiuscula->setChecked(true);
    p.RadioMinuscula = form.create<ui::RadioButton>(QStringLiteral("RadioMinuscula"), painel,
                                                    QStringLiteral("Mi&núsculas"));
    p.RadioMinuscula->move(110, 34);
    p.RadioIdentico = form.create<ui::RadioButton>(QStringLiteral("RadioIdentico"), painel, QStringLiteral("&Idêntico"));
    p.RadioIdentico->move(212, 34);
    return p;
}

} // namespace vorne::lookup
