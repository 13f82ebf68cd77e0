#include "TF_PesquisaGlobal.h"

#include "PesquisaSql.h"

#include "core/Exception.h"
#include "data/Query.h"
#include "ui/AlignLayout.h"
#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/HourglassCursor.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

using namespace vorne;
using namespace vorne::ui;

vorne::GlobalRef<TF_PesquisaGlobal> F_PesquisaGlobal;

TF_PesquisaGlobal::TF_PesquisaGlobal(Application& application)
    : TF_PesquisaBase(application, QStringLiteral("F_PesquisaGlobal"))
{
    setClientSize(460, 330);
    Panel1->setFixedHeight(62);
    Label1 = create<Label>(QStringLiteral("Label1"), Panel1, QStringLiteral("Modo de Pesquisa:"));
    Label1->move(8, 6);
    RadioButton1 = create<RadioButton>(QStringLiteral("RadioButton1"), Panel1, QStringLiteral("Conteúdo"));
    RadioButton1->setToolTip(QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioButton1->move(104, 4);
    RadioButton1->setChecked(true);
    RadioButton2 = create<RadioButton>(QStringLiteral("RadioButton2"), Panel1, QStringLiteral("Iniciado por"));
    RadioButton2->setToolTip(QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioButton2->move(192, 4);
    RadioButton3 = create<RadioButton>(QStringLiteral("RadioButton3"), Panel1, QStringLiteral("Finalizado por"));
    RadioButton3->setToolTip(QStringLiteral("Considera o final do campo para executar a pesquisa"));
    RadioButton3->move(290, 4);
    Word_Search = create<Edit>(QStringLiteral("Word_Search"), Panel1);
    Word_Search->setGeometry(8, 30, 340, 22);
    B_Pesquisa = create<SpeedButton>(QStringLiteral("B_Pesquisa"), Panel1, QStringLiteral("&Pesquisar"));
    B_Pesquisa->setGeometry(356, 28, 90, 26);
    B_Pesquisa->onClick = [this](QObject* sender) { B_PesquisaClick(sender); };

    DBGrid1 = create<DBGrid>(QStringLiteral("DBGrid1"), this);
    ligaGrade(DBGrid1);
    DBGrid1->onTitleClick = [this](Column* column) { OrdenaPorTitulo(DBGrid1, column); };

    Pesquisar1->onClick = [this](QObject*) { B_Pesquisa->click(); };
    PopupMenu2 = create<PopupMenu>(QStringLiteral("PopupMenu2"), Panel1);
    PopupMenu2->attachTo(Panel1);
    Pesquisar2 = create<MenuItem>(QStringLiteral("Pesquisar2"), PopupMenu2, QStringLiteral("&Localizar"),
                                  QKeySequence(Qt::Key_Return));
    Pesquisar2->onClick = [this](QObject*) {
        B_Pesquisa->click();
        DBGrid1->setFocus();
    };

    onShow = [this](QObject* sender) { FormShow(sender); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    if (F_PesquisaGlobal == this)
        F_PesquisaGlobal = nullptr;
}

QVariant TF_PesquisaGlobal::Open()
{
    const FechaQuery fecha(*Query);
    if (showModal() != ModalResult::Ok)
        return {};
    const QVariant resultado = valorDoCampo(ResultField - 1);
    Results.assign(std::size_t(Query->fieldCount()), QVariant());
    for (int i = 0; i < Query->fieldCount(); ++i)
        Results[std::size_t(i)] = Query->field(i)->value();
    return resultado;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    if (index < 1 || std::size_t(index) > Results.size())
        return {};
    return Results[std::size_t(index - 1)];
}

void TF_PesquisaGlobal::FormShow(QObject*)
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        defineParametro();
    }
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::defineParametro()
{
    const int modo = RadioButton1->isChecked() ? 1 : RadioButton2->isChecked() ? 2 : 3;
    Query->paramByName(QStringLiteral("WordSearch")).setAsString(lookup::padraoWordSearch(Word_Search->text(), modo));
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    defineParametro();
    Query->close();
    Query->open();
}

void OrdenaPorTitulo(DBGrid* Grid, Column* Column)
{
    const HourglassCursor hourglass;
    auto* query = qobject_cast<data::Query*>(Grid->dataSet());
    if (!query || !Column)
        return;
    const QString campo = Column->fieldName();
    const QString anterior = query->sql().text();
    struct Parametro {
        QString nome;
        data::ParamType tipo;
        QVariant valor;
        bool definido;
    };
    std::vector<Parametro> parametros;
    for (int i = 0; i < query->params().count(); ++i) {
        const data::Param& p = query->params()[i];
        parametros.push_back({p.name(), p.dataType(), p.value(), p.bound()});
    }
    const auto devolveParametros = [&] {
        for (const Parametro& p : parametros) {
            data::Param* param = query->params().findParam(p.nome);
            if (!param || !p.definido)
                continue;
            param->setValue(p.valor);
            param->setDataType(p.tipo);
        }
    };
    try {
        query->sql().setText(lookup::ordenaPorTitulo(anterior, campo));
        devolveParametros();
        query->close();
        query->open();
    } catch (const Abort&) {
        throw;
    } catch (const Exception&) {
        if (Application* app = Application::of(Grid))
            app->dialogs().messageBox(QStringLiteral("Erro no filtro!"), MessageIcon::Error, MessageButtons::Ok);
        query->sql().setText(anterior);
        devolveParametros();
        query->close();
        query->open();
        abortSilently();
    }
}
