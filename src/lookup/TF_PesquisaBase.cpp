/*
 * Builds the frame the lookup dialogs share and reads their result. Toolbar, menu keys and grid
 * double click all meet in B_OK or B_Cancela, whose handlers merely set the modal result; the row
 * is read later, through valorDoCampo, by the code that showed the dialog. A derived dialog adds
 * its own controls after this constructor has run, connects its grid with ligaGrade, and holds a
 * FechaQuery while it is open.
 */
#include "lookup/TF_PesquisaBase.h"

#include "core/Catalogue.h"
#include "core/Exception.h"
#include "data/DataSource.h"
#include "data/Query.h"
#include "datamodule/SharedServices.h"
#include "ui/AlignLayout.h"
#include "ui/DBGrid.h"
#include "ui/GridCommands.h"
#include "ui/Look.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"
#include "ui/ToolBar.h"

using namespace vorne;
using namespace vorne::ui;

TF_PesquisaBase::TF_PesquisaBase(Application& application, const QString& nome) : Form(application)
{
    setObjectName(nome);
    setCaption(QStringLiteral("Pesquisa "));
    setBorderStyle(BorderStyle::Sizeable);
    setPosition(Position::ScreenCenter);
    setFont(look::defaultFont());

    auto query = std::make_unique<data::Query>();
    query->setDatabaseName(datamodule::kDataBase);
    Query = own(std::move(query), QStringLiteral("Query"), QStringLiteral("TQuery"));
    auto source = std::make_unique<data::DataSource>();
    source->setDataSet(Query);
    DataSource1 = own(std::move(source), QStringLiteral("DataSource1"), QStringLiteral("TDataSource"));

    const StandardToolBar bar = createStandardToolBar(*this);
    Panel_ToolBar = bar.panel;
    Panel_TopToolBar = bar.topStrip;
    Bevel_Panel = bar.bottomLine;
    ToolBar1 = bar.toolBar;
    // ToolBar1 must be assigned by now, since botaoBarra creates each button inside it.
    B_OK = botaoBarra("B_OK", "&OK");
    B_OK->onClick = [this](QObject*) { setModalResult(ModalResult::Ok); };
    B_Cancela = botaoBarra("B_Cancela", "&Cancela");
    B_Cancela->onClick = [this](QObject*) { setModalResult(ModalResult::Cancel); };
    B_Tabela = botaoBarra("B_Tabela", "&Tabela");
    B_Tabela->setVisible(false);

    Panel1 = create<Panel>(QStringLiteral("Panel1"), this);
    setAlign(Panel1, Align::Top);

    PopupMenu1 = create<PopupMenu>(QStringLiteral("PopupMenu1"), this);
    OK1 = create<MenuItem>(QStringLiteral("OK1"), PopupMenu1, QStringLiteral("&OK"), QKeySequence(Qt::Key_Return));
    // Goes through the button's click, so replacing B_OK->onClick in a derived dialog changes
    // Enter and the grid's double click along with it.
    OK1->onClick = [this](QObject*) { B_OK->click(); };
    Cancela1 = create<MenuItem>(QStringLiteral("Cancela1"), PopupMenu1, QStringLiteral("&Cancela"),
                                QKeySequence(Qt::Key_Escape));
    Cancela1->onClick = [this](QObject*) { B_Cancela->click(); };
    Pesquisar1 = create<MenuItem>(QStringLiteral("Pesquisar1"), PopupMenu1, QStringLiteral("&Pesquisar"),
                                  QKeySequence(Qt::Key_F3));
    setPopupMenu(PopupMenu1);
}

TF_PesquisaBase::~TF_PesquisaBase()
{
    Query->close();
}

SpeedButton* TF_PesquisaBase::botaoBarra(const char* nome, const char* caption, const char* hint)
{
    auto* botao = create<SpeedButton>(QLatin1String(nome), ToolBar1, QString::fromUtf8(caption),
                                      QString::fromUtf8(hint));
    botao->setFixedSize(67, 26);
    return botao;
}

void TF_PesquisaBase::ligaGrade(DBGrid* grade)
{
    grade->setDataSource(DataSource1);
    grade->setReadOnly(true);
    grade->onDblClick = [this](QObject*) { B_OK->click(); };
    setAlign(grade, Align::Client);
    GridCommands::attach(*grade);
}

// The range check is against the query's columns, not its rows. `indice` counts from 0 but the
// message from 1: index 2 on a query of two fields throws and names field 3.
QVariant TF_PesquisaBase::valorDoCampo(int indice) const
{
    if (indice < 0 || indice >= Query->fieldCount())
        throw Exception(Catalogue::tr("A pesquisa não tem o campo de resultado %1.").arg(indice + 1));
    return Query->field(indice)->value();
}

// Only a reference is held, so the query must outlive this object.
FechaQuery::~FechaQuery()
{
    m_query.close();
}
