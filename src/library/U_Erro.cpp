/*
 * Turns an exception into either the accounting workflow or a modal message. Translate is the way
 * in: it stores the database details, then picks the path by the marker in the message, falling
 * back to the message when the workflow fails. ExibeMensagem stores the raw text and fills the
 * memo before the window opens, because the copy handler later builds its report from the memo and
 * those two stored strings. The one window is filled anew for each message it shows.
 */
#include "library/U_Erro.h"

#include "accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "datamodule/SharedServices.h"
#include "datamodule/U_Datamodule_Library.h"
#include "framework/MensagemErroBanco.h"
#include "library/Library.h"

#include "core/Exception.h"
#include "data/Query.h"
#include "drivers/DatabaseError.h"
#include "ui/Application.h"
#include "ui/Look.h"
#include "ui/MenuItem.h"
#include "ui/PlainControls.h"
#include "ui/PopupMenu.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>

using namespace vorne;
using namespace vorne::datamodule;
using namespace vorne::library;

vorne::GlobalRef<TF_Erro> F_Erro;

namespace {

const QString kMarcaContabil = QStringLiteral("CTB_ONLINE");

// A block run on its own temporary query on "Data_Base".
void executa(const QString& bloco)
{
    data::Query q;
    q.setDatabaseName(kDataBase);
    q.sql().add(bloco);
    // A failure leaves as an exception; ProcessaInconsistencias relies on that to report a refused
    // block.
    q.execSql();
}

// The window's background: white with a navy frame and a blue strip on the left.
QPixmap fundo(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, ui::look::navy);
    gradient.setColorAt(1, QColor(70, 110, 190));
    painter.fillRect(QRect(0, 0, 140, size.height()), gradient);
    painter.setPen(ui::look::navy);
    // With a one-pixel pen drawRect paints one pixel beyond the given width and height, hence the
    // size less one: for 479 by 208 the frame ends on column 478 and row 207, just inside the
    // pixmap.
    painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    return pixmap;
}

// The database as the session names it, without a password an address or option might carry.
QString bancoSemSenha(const QString& banco)
{
    // An address loses its password through QUrl; the expression below then masks options in
    // either form of text.
    QString texto = banco.contains(QLatin1String("://")) ? QUrl(banco).toString(QUrl::RemovePassword) : banco;
    static const QRegularExpression senha(QStringLiteral("\\b(password|pwd)\\s*=\\s*[^;&\\s]*"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The keyword keeps its case and the blanks around the equals sign go: "PWD = abc;db=x"
    // becomes "PWD=********;db=x". A value runs up to the next semicolon, ampersand or blank.
    return texto.replace(senha, QStringLiteral("\\1=********"));
}

// When and where the error was met, for support: the workstation's date and time, the session's
// user and database, and the program's version.
QStringList ambiente()
{
    // Without the data module the user and database lines keep their labels and stay blank, so the
    // copy also works when no session is there.
    const data::Database* banco = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
    QStringList versao;
    const QString programa =
        (QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()).trimmed();
    if (!programa.isEmpty())
        versao << programa;
    versao << QStringLiteral("módulo VORNE ") + QStringLiteral(VORNE_VERSION);
    return {
        QStringLiteral("****** Ambiente ******"),
        QStringLiteral("Data e hora: ") + QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
        QStringLiteral("Usuário: ") + (banco ? banco->paramValue(QStringLiteral("USER NAME")) : QString()),
        QStringLiteral("Versão do programa: ") + versao.join(QStringLiteral(", ")),
        QStringLiteral("Banco de dados: ") + (banco ? bancoSemSenha(banco->paramValue(QStringLiteral("SERVER NAME"))) : QString()),
    };
}

} // namespace

TF_Erro::TF_Erro(ui::Application& application) : Form(application)
{
    setObjectName(QStringLiteral("F_Erro"));
    setCaption(QStringLiteral("Mensagem"));
    setBorderStyle(BorderStyle::None);
    setClientSize(479, 208);
    setPosition(Position::ScreenCenter);
    setFont(ui::look::defaultFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    Image1 = create<ui::Image>(QStringLiteral("Image1"), this);
    Image1->setGeometry(0, 0, 479, 208);
    // The background is drawn to the image's current size, so the geometry has to be set first.
    Image1->setPicture(fundo(Image1->size()));

    // OK on the right under the message, the copy beside it: both in sight, not only on a
    // right-click.
    SpeedButton1 = create<ui::SpeedButton>(QStringLiteral("SpeedButton1"), this, QStringLiteral("&OK"));
    // Ends at 464, the memo's right edge (159 + 305). The copy button starts at the memo's left
    // edge and ends at 359, which leaves 5 pixels between the two.
    SpeedButton1->setGeometry(364, 169, 100, 25);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->onClick = [this](QObject* sender) { SpeedButton1Click(sender); };

    SpeedButton2 = create<ui::SpeedButton>(QStringLiteral("SpeedButton2"), this,
                                           QStringLiteral("Copiar informações técnicas"));
    SpeedButton2->setGeometry(159, 169, 200, 25);
    SpeedButton2->setCursor(Qt::PointingHandCursor);
    SpeedButton2->onClick = [this](QObject* sender) { Copiarinformaestcnicas1Click(sender); };

    Image2 = create<ui::Image>(QStringLiteral("Image2"), this);
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setPicture(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = create<ui::Memo>(QStringLiteral("Memo1"), this);
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    // Read-only, yet selectable from the keyboard as well, and focused so Enter reaches its menu.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setBorder(false);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Text, ui::look::navy);
    memoPalette.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPalette);

    PopupMenu1 = create<ui::PopupMenu>(QStringLiteral("PopupMenu1"), this);
    Copiarinformaestcnicas1 = create<ui::MenuItem>(QStringLiteral("Copiarinformaestcnicas1"), PopupMenu1,
                                                   QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->onClick = [this](QObject* sender) { Copiarinformaestcnicas1Click(sender); };
    Fechar1 = create<ui::MenuItem>(QStringLiteral("Fechar1"), PopupMenu1, QStringLiteral("Fechar"),
                                   QKeySequence(Qt::Key_Return));
    // Return in the memo's menu takes the same way out as the OK button.
    Fechar1->onClick = [this](QObject* sender) { SpeedButton1Click(sender); };
    PopupMenu1->attachTo(Memo1);
}

void TF_Erro::Translate(QObject*, const std::exception& E)
{
    const QString mensagem = messageOf(E);
    const auto* erroBanco = dynamic_cast<const db::DatabaseError*>(&E);
    // Set on every call, so an error from elsewhere clears the details of an earlier database
    // error and the copy cannot mix the two.
    sDetalhesBanco = erroBanco ? erroBanco->details() : QString();
    if (mensagem.contains(kMarcaContabil, Qt::CaseSensitive)) {
        try {
            ProcessaInconsistencias();
            return;
        } catch (...) {
            // The workflow's own failure must not leave the handler: the refused operation's
            // message is shown instead, so the user still learns why it was refused.
        }
    }
    ExibeMensagem(mensagem);
}

void TF_Erro::ProcessaInconsistencias()
{
    ui::Application& app = application();
    // Outside the try block: if the recording fails, the exception leaves at once, with no screen
    // made and no reset run.
    executa(kSQLGravaInconsistencia.toString());
    // Holds a failure of the screen until the reference is cleared, the screen released and the
    // reset run; only then is it thrown again, and Translate shows the original message.
    std::exception_ptr falha;
    // Stays null when the creation fails, and turns null by itself if the screen is destroyed
    // while it is open.
    QPointer<TF_ProcessarContabilizacaoInconsistencia> tela;
    try {
        tela = app.create<TF_ProcessarContabilizacaoInconsistencia>(app);
        F_ProcessarContabilizacaoInconsistencia = tela;
        tela->Q_Inconsistencia->close();
        // Opened after the recording block so that the query reads the rows just recorded. With no
        // rows the screen is never shown, but the clean-up below still runs.
        tela->Q_Inconsistencia->open();
        if (!tela->Q_Inconsistencia->isEmpty())
            tela->showModal();
    } catch (...) {
        falha = std::current_exception();
    }
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    app.releaseLater(tela);
    // If the reset itself throws, its exception replaces the one held in falha.
    executa(kSQLZeraInconsistencia.toString());
    if (falha)
        std::rethrow_exception(falha);
}

void TF_Erro::ExibeMensagem(const QString& mensagem)
{
    // Kept before any rewording, so the copy carries the text exactly as the exception gave it.
    sMensagemTecnica = mensagem;
    QString texto;
    try {
        texto = MensagemUsuario(mensagem);
    } catch (...) {
        // Without the database's wording the raw message is all there is to show.
        texto = mensagem;
    }
    // Pairs go first: replacing the lone returns first would turn each "\r\n" into two line
    // breaks. "A\r\nB\r" becomes "A\nB\n" here, and the chop below leaves "A\nB". Only one final
    // break is removed.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    Memo1->setText(texto);
    showModal();
}

QString TF_Erro::MensagemUsuario(const QString& mensagem)
{
    // May throw, since the wording comes from the database; ExibeMensagem catches that and shows
    // the raw message.
    return framework::mensagemErroBanco(kDataBase, mensagem);
}

void TF_Erro::SpeedButton1Click(QObject*)
{
    setModalResult(ui::ModalResult::Ok);
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject*)
{
    QStringList linhas{QStringLiteral("****** Mensagem Exibida ******")};
    // An empty memo adds nothing under its heading, not even a blank line.
    if (!Memo1->text().isEmpty())
        linhas += Memo1->lines();
    linhas << QString() << QStringLiteral("****** Mensagem Técnica ******") << sMensagemTecnica;
    // The details are split into lines so that the final join gives them the same "\r\n" endings
    // as the rest; for an error from outside the database the whole section is left out.
    if (!sDetalhesBanco.isEmpty())
        linhas << QString() << QStringLiteral("****** Banco de Dados ******") << sDetalhesBanco.split(u'\n');
    linhas << QString() << ambiente();
    QApplication::clipboard()->setText(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void TF_Erro::showEvent(QShowEvent* event)
{
    Form::showEvent(event);
    // Done at each show and not once in the constructor, because the window is reused and the
    // focus may have been elsewhere when it last closed.
    Memo1->setFocus(Qt::ActiveWindowFocusReason);
}

