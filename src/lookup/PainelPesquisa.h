#pragma once
// The search controls of the second- and third-generation lookups and of the report lookup: the
// field list ComboBox1, the operator list ComboBox2, the search box Word_Search and the letter-case
// options, placed on the dialog's search panel. The WHERE line they describe is built here.
#include "lookup/PesquisaSql.h"

#include <QStringList>

class QWidget;

namespace vorne::ui {
class ComboBox;
class Edit;
class Form;
class RadioButton;
} // namespace vorne::ui

namespace vorne::lookup {

// The operator lists, in the order their 1-based DefaultOperator positions refer to. Built on first
// use: the global lookups are made while the module starts, whatever the order of its initialisers.
inline const QStringList& operadores2()
{
    static const QStringList lista{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                                   QStringLiteral("="),        QStringLiteral("<"),        QStringLiteral("<="),
                                   QStringLiteral(">"),        QStringLiteral(">="),       QStringLiteral("<>")};
    return lista;
}
inline const QStringList& operadores5()
{
    static const QStringList lista{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                                   QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
                                   QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
    return lista;
}

struct PainelPesquisa {
    ui::ComboBox* ComboBox1 = nullptr;
    ui::ComboBox* ComboBox2 = nullptr;
    ui::Edit* Word_Search = nullptr;
    ui::RadioButton* RadioMaiuscula = nullptr;
    ui::RadioButton* RadioMinuscula = nullptr;
    ui::RadioButton* RadioIdentico = nullptr;

    CasoPesquisa caso() const;
    // The WHERE line for the chosen field, operator, case option and search text.
    QString linhaWhere() const;
    // The field list: the query's names with DefaultField (1-based) selected.
    void preencheCampos(const QStringList& nomes, int defaultField);
    // Removes the last field whose upper-case name is `nome`; true when there was one.
    bool removeCampo(const QString& nome);
};

// Creates the controls as components of `form` on `painel`.
PainelPesquisa criaPainelPesquisa(ui::Form& form, QWidget* painel, const QStringList& operadores);

} // namespace vorne::lookup
