#include "DataFixture.h"

#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/Form.h"
#include "ui/GridExport.h"

#include "data/Field.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QProgressDialog>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vorne;
using namespace vorne::ui;

// Texts as Brazilian spreadsheets read them, and never as a formula.
TEST(GridExport, CsvFieldsAreQuotedAndGuardedAgainstFormulas)
{
    const std::pair<QString, QString> cases[] = {
        {"simples", "simples"},
        {"a;b", "\"a;b\""},
        {"diz \"oi\"", "\"diz \"\"oi\"\"\""},
        {"duas\nlinhas", "\"duas\nlinhas\""},
        {"=1+1", "'=1+1"},
        {"+55 11", "'+55 11"},
        {"-x", "'-x"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"=A1;B1", "\"'=A1;B1\""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(csvTextField(text), expected) << text.toStdString();
}

// The whole list in the columns the user sees, in their order, under the titles shown: numbers
// with a decimal comma, dates dd/mm/yyyy, UTF-8 with BOM; the dataset back on its record.
TEST(GridExport, CsvHoldsTheShownColumnsOfEveryRow)
{
    test::DataFixture db;
    db.connection->exec("INSERT INTO COND VALUES (4, '=HYPERLINK(\"x\")', -2.5, 'V', '1', NULL)");
    db.query.close();
    db.query.open();
    Application app;
    Form form(app);
    auto* grid = form.create<DBGrid>(QStringLiteral("DBGrid1"), &form);
    grid->setDataSource(&db.source);
    grid->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 50);
    grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Descrição; nome"), 150);
    grid->addColumn(QStringLiteral("PERC"), QStringLiteral("Percentual"), 80);
    grid->addColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80);
    grid->addColumn(QStringLiteral("TIPO"), QStringLiteral("Tipo"), 30);
    form.show();
    grid->setColumnShown(grid->column(4), false);
    grid->horizontalHeader()->moveSection(grid->horizontalHeader()->visualIndex(3), 1);
    db.query.setRecNo(3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.csv"));
    ASSERT_TRUE(exportGrid(*grid, path, exportFormatFor(path)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray expected = "\xEF\xBB\xBF"
                                "Código;Data;\"Descrição; nome\";Percentual\r\n"
                                "1;05/03/2024;À vista;100,00\r\n"
                                "2;;30 dias;50,00\r\n"
                                "3;;Período;\r\n"
                                "4;;\"'=HYPERLINK(\"\"x\"\")\";-2,50\r\n";
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QString::fromUtf8(expected));
    EXPECT_EQ(db.query.recNo(), 3);
}

// Cancelar in the progress window stops a long export: the file chosen keeps what it held, nothing
// is left beside it, and the list is back on its record.
TEST(GridExport, CancelLeavesTheChosenFileAsItWas)
{
    test::DataFixture db;
    db.connection->exec("CREATE TABLE DIGITO (N NUMBER(1))");
    for (int n = 0; n < 10; ++n)
        db.connection->exec(QStringLiteral("INSERT INTO DIGITO VALUES (%1)").arg(n));
    // 200,000 rows: long enough for the walk to look at the window at least once.
    db.connection->exec("INSERT INTO COND (ID, NOME, PERC) SELECT 10 + A.N * 100000 + B.N * 10000 + C.N * 1000 "
                        "+ D.N * 100 + E.N * 10 + F.N, 'linha', 1.5 FROM DIGITO A, DIGITO B, DIGITO C, DIGITO D, "
                        "DIGITO E, DIGITO F WHERE A.N < 2");
    db.query.close();
    db.query.open();
    Application app;
    Form form(app);
    auto* grid = form.create<DBGrid>(QStringLiteral("DBGrid1"), &form);
    grid->setDataSource(&db.source);
    grid->addColumn(QStringLiteral("ID"), QStringLiteral("Código"), 50);
    grid->addColumn(QStringLiteral("NOME"), QStringLiteral("Descrição"), 150);
    form.show();
    db.query.setRecNo(2);

    for (const char* name : {"lista.csv", "lista.xlsx"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        {
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("antes");
        }
        // What a person's click on Cancelar does, at the walk's first look at the window.
        QTimer::singleShot(0, &form, [&form] {
            if (auto* progress = form.findChild<QProgressDialog*>(QStringLiteral("ProgressoExportacao")))
                progress->cancel();
        });
        EXPECT_FALSE(exportGrid(*grid, path, exportFormatFor(path), &form));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("antes"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(name)});
        EXPECT_EQ(db.query.recNo(), 2);
    }
}
