#pragma once
// The host's unattended freight-bill commands: the list of the database's bills, and the printing
// of chosen bills through the plug-in's export of a layout to a file whose extension picks the
// output (.pdf, .txt text grid, .prn printer bytes). Printing goes through the freight-bill
// screen exactly as a user would, without showing it. Errors throw vorne::Exception.
#include <QList>
#include <QString>
#include <QTextStream>
#include <optional>

#include "host/TF_Fretes_CTRC.h"

namespace vorne::ui {
class Application;
}

namespace vorne::host {

class HostSession;
class PluginModule;

// One line per bill in number order: number, issue date, sender, receiver, situation, in
// columns two blanks apart. With a company, only that company's bills.
void listBills(HostSession& session, QTextStream& out, std::optional<int> company = {});

struct PrintRequest {
    TF_Fretes_CTRC::Layout layout = TF_Fretes_CTRC::Layout::Quelmar;
    QList<int> numbers;
    QString outFile;
    // Needed only when a number exists in more than one company.
    std::optional<int> company;
    // Cancelled bills among the numbers: printed too, or left out (said on the error output).
    bool includeCancelled = false;
};

// "quelmar" or "ostrevin", any case.
TF_Fretes_CTRC::Layout parseLayout(const QString& name);
// "1001,1002, 1005": the numbers in that order.
QList<int> parseBillNumbers(const QString& list);

// Lists on the screen the company and period of these bills (all of one company; with `company`,
// only that company's) and selects them; throws naming the numbers not found.
void selectBills(TF_Fretes_CTRC& screen, HostSession& session, const QList<int>& numbers, std::optional<int> company);

// Prints the bills (all of one company) and returns the number of pages output. The session must
// have been handed over to the plug-in.
int printBills(HostSession& session, PluginModule& plugin, ui::Application& application, const PrintRequest& request);

} // namespace vorne::host
