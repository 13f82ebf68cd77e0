#pragma once
// The library started and handed a fresh ERP database (demo company 1 current), a scripted user
// on its application, and a library window whose button runs a statement or throws: the way an
// error escapes a library window's event and reaches the handler DBSync installed.
#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <gtest/gtest.h>

#include "ErpFixture.h"
#include "data/Query.h"
#include "library/Library.h"
#include "library/U_Erro.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"
#include "ui/SpeedButton.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vorne::test {

class ErrorWindowFixture : public ::testing::Test {
protected:
    ErrorWindowFixture() : erp(true)
    {
        library::LibraryStartup();
        library::DBSync(erp.connection.get());
        erp.connection->exec(QStringLiteral("BEGIN VORNE.PKG_VORNE.SET_EMPRESA(1); END;"));
        user = std::make_unique<ui::ScriptedUser>(app());
        window = app().create<ui::Form>(app());
        button = window->create<ui::SpeedButton>(QStringLiteral("B_Grava"), window, QStringLiteral("&Grava"));
        button->onClick = [this](QObject*) { action(); };
        window->show();
    }
    ~ErrorWindowFixture() override
    {
        user.reset();
        library::LibExit();
    }

    static ui::Application& app() { return library::LibraryApplication(); }

    // The user clicks the window's button, which runs `what`.
    void click(std::function<void()> what)
    {
        action = std::move(what);
        user->click(button);
    }
    // The button runs `sql` on the library's database.
    void clickRunning(const QString& sql)
    {
        click([sql] {
            data::Query q;
            q.setDatabaseName(QStringLiteral("Data_Base"));
            q.sql().add(sql);
            q.execSql();
        });
    }
    // Notes an inconsistency for the online accounting check to refuse.
    void registerInconsistency(const QString& date, int key, const QString& kind, const QString& description)
    {
        erp.connection->exec(
            QStringLiteral("BEGIN VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.REGISTRA_INCONSISTENCIA(1, "
                           "TO_DATE('%1', 'DD/MM/YYYY'), %2, '%3', 'DOC%2', '%4'); END;")
                .arg(date)
                .arg(key)
                .arg(kind, description));
    }
    int recordedRows() { return erp.scalar("select count(*) from vorne_fis.inconsistencia_contabilizacao").toInt(); }
    static void releaseDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ErpFixture erp;
    std::unique_ptr<ui::ScriptedUser> user;
    ui::Form* window;
    ui::SpeedButton* button;
    std::function<void()> action;
};

inline const QString kCheck = QStringLiteral("BEGIN VORNE_FIS.PKG_INCONSISTENCIA_CONTABIL.VERIFICA_INCONSISTENCIA; END;");

} // namespace vorne::test
