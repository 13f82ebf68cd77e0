/*
 * Adds column choosing, export and a remembered layout to a list grid, with the grid, its title
 * viewport and its window watched through one event filter. Attaching builds the object once,
 * wires menus and filters, then gives back the stored layout and window geometry. From then on a
 * drag on the titles is saved at button release, a chooser entry at once, and the geometry when
 * the program hides the window. The settings group is fixed when first asked for, so window and
 * grid need their names before attaching.
 */
#include "ui/GridCommands.h"

#include "ui/Application.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/GridExport.h"
#include "ui/HourglassCursor.h"
#include "ui/PopupMenu.h"

#include "core/Catalogue.h"
#include "data/Database.h"
#include "data/Query.h"

#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>

namespace vorne::ui {

namespace {

constexpr char kCommandsProperty[] = "vorneGridCommands";

// A fresh object for each call, held for one load or save; its destructor writes pending changes
// out, so the next call reads what this one stored.
std::unique_ptr<QSettings> listSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("vorne"),
                                       QStringLiteral("listas"));
}

} // namespace

// Takes the first non-empty user among the connection parameters: "user name= maria " loses its
// first 10 characters, is trimmed and comes back as "MARIA". The environment name used otherwise
// keeps its case, and "_" stands in for an empty one.
QString listUser(data::DataSet* dataSet)
{
    if (auto* query = qobject_cast<data::Query*>(dataSet)) {
        try {
            for (const QString& line : query->database().params())
                if (line.startsWith(QLatin1String("USER NAME="), Qt::CaseInsensitive))
                    if (const QString user = line.mid(10).trimmed(); !user.isEmpty())
                        return user.toUpper();
        } catch (const std::exception&) {
            // A query not on a database yet: the workstation's user keeps its layout.
        }
    }
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return user.isEmpty() ? QStringLiteral("_") : user;
}

namespace {

QString plain(QString caption)
{
    return caption.remove(u'&');
}

} // namespace

GridCommands::GridCommands(DBGrid& grid) : QObject(&grid), m_grid(grid), m_window(grid.window())
{
    QHeaderView* header = grid.horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& pos) {
        QMenu menu(&m_grid);
        menu.setObjectName(QStringLiteral("MenuColunas"));
        addColumnChooser(menu);
        menu.exec(header->mapToGlobal(pos));
    });
    if (!m_window || !PopupMenu::of(m_window)) {
        grid.setContextMenuPolicy(Qt::CustomContextMenu);
        connect(&grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            QMenu menu(&m_grid);
            menu.setObjectName(QStringLiteral("MenuLista"));
            menu.addAction(Catalogue::tr("Copiar"), QKeySequence::Copy, &m_grid, [this] { m_grid.copySelectedRows(); });
            menu.addAction(Catalogue::tr("Exportar..."), QKeySequence(Qt::CTRL | Qt::Key_E), this,
                           [this] { Application::dispatch(&m_grid, [this] { exportList(); }); });
            menu.exec(m_grid.viewport()->mapToGlobal(pos));
        });
    }
    grid.installEventFilter(this);
    // Mouse presses on a header arrive at its viewport, so the filter has to sit there to see a
    // drag begin and end.
    m_titles = header->viewport();
    m_titles->installEventFilter(this);
    if (m_window)
        m_window->installEventFilter(this);
    // Only what a person does is kept: widths a screen's code or the header's own sizing modes
    // give are not the user's choice.
    connect(&grid, &DBGrid::userLayoutChanged, this, [this] {
        if (m_byHand)
            m_changedByHand = true;
    });
    // Comes last, with no button held on the titles, so the handler above does not take the
    // restored layout for a change made by the user.
    restore();
}

GridCommands& GridCommands::attach(DBGrid& grid)
{
    // A grid without the property yields a null pointer here and gets a new object; a second
    // attach returns the first one, so filters and menus are not doubled.
    if (auto* existing = qobject_cast<GridCommands*>(grid.property(kCommandsProperty).value<QObject*>()))
        return *existing;
    auto* commands = new GridCommands(grid); // child of the grid
    grid.setProperty(kCommandsProperty, QVariant::fromValue<QObject*>(commands));
    return *commands;
}

QString GridCommands::settingsKey() const
{
    // Built once, for example "MARIA/ListaClientes/Grade", and then kept: restore() asks during
    // construction, so a later change of window name, grid name or database user still saves under
    // the same group.
    if (m_key.isEmpty()) {
        const QString window = m_window ? m_window->objectName() : QString();
        m_key = listUser(m_grid.dataSet()) + u'/' + (window.isEmpty() ? QStringLiteral("_") : window) + u'/' + m_grid.objectName();
    }
    return m_key;
}

void GridCommands::restore()
{
    const auto settings = listSettings();
    settings->beginGroup(settingsKey());
    // One key is enough, and absent ones read as empty lists; with none of them the grid is left
    // with the layout it already has.
    if (settings->contains(QStringLiteral("colunas/ordem")) || settings->contains(QStringLiteral("colunas/ocultas"))
        || settings->contains(QStringLiteral("colunas/larguras"))) {
        GridLayout layout;
        for (const QString& name : settings->value(QStringLiteral("colunas/ocultas")).toStringList())
            layout.hidden.insert(name);
        layout.order = settings->value(QStringLiteral("colunas/ordem")).toStringList();
        for (const QString& entry : settings->value(QStringLiteral("colunas/larguras")).toStringList()) {
            // The last "=" splits the entry, so "A=B=120" gives field "A=B" and width 120. Entries
            // with no name, no number or a width of zero or less are dropped.
            const qsizetype eq = entry.lastIndexOf(u'=');
            bool ok = false;
            const int width = eq > 0 ? entry.mid(eq + 1).toInt(&ok) : 0;
            if (ok && width > 0)
                layout.widths.insert(entry.left(eq), width);
        }
        m_grid.setUserLayout(layout);
    }
    const QByteArray geometry = settings->value(QStringLiteral("janela")).toByteArray();
    // The position changes to Designed only after a geometry was accepted; with none stored, or
    // one Qt refuses, the form keeps the position setting it had.
    if (m_window && !geometry.isEmpty() && m_window->restoreGeometry(geometry))
        if (auto* form = qobject_cast<Form*>(m_window.data()))
            form->setPosition(Form::Position::Designed);
}

void GridCommands::saveSort(const QString& field, Qt::SortOrder order) const
{
    const auto settings = listSettings();
    settings->beginGroup(settingsKey());
    settings->setValue(QStringLiteral("ordem/campo"), field);
    settings->setValue(QStringLiteral("ordem/decrescente"), order == Qt::DescendingOrder);
}

std::pair<QString, Qt::SortOrder> GridCommands::savedSort() const
{
    const auto settings = listSettings();
    settings->beginGroup(settingsKey());
    return {settings->value(QStringLiteral("ordem/campo")).toString(),
            settings->value(QStringLiteral("ordem/decrescente")).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder};
}

void GridCommands::saveLayout() const
{
    const GridLayout layout = m_grid.userLayout();
    const auto settings = listSettings();
    settings->beginGroup(settingsKey());
    // Hidden names and widths are sorted so that the same layout is stored as the same text; the
    // column order is left alone because its sequence is the information.
    QStringList hidden(layout.hidden.begin(), layout.hidden.end());
    hidden.sort();
    QStringList widths;
    for (auto it = layout.widths.begin(); it != layout.widths.end(); ++it)
        widths.append(it.key() + u'=' + QString::number(it.value()));
    widths.sort();
    settings->setValue(QStringLiteral("colunas/ocultas"), hidden);
    settings->setValue(QStringLiteral("colunas/ordem"), layout.order);
    settings->setValue(QStringLiteral("colunas/larguras"), widths);
}

void GridCommands::saveGeometry() const
{
    if (!m_window)
        return;
    const auto settings = listSettings();
    settings->beginGroup(settingsKey());
    settings->setValue(QStringLiteral("janela"), m_window->saveGeometry());
}

bool GridCommands::eventFilter(QObject* watched, QEvent* event)
{
    // No call on the grid for events of others: the grid's own may come while it is being destroyed.
    if (watched == m_titles) {
        if (event->type() == QEvent::MouseButtonPress)
            m_byHand = true;
        else if (event->type() == QEvent::MouseButtonRelease && m_byHand) {
            m_byHand = false;
            // One save per drag however many changes it reported, and none for a plain click; the
            // exchange clears the mark for the next press.
            if (std::exchange(m_changedByHand, false))
                saveLayout();
        }
        return false;
    }
    // A spontaneous hide comes from the window system, such as minimising; only a hide by the
    // program itself stores the geometry.
    if (watched == m_window && event->type() == QEvent::Hide && !static_cast<QHideEvent*>(event)->spontaneous())
        saveGeometry();
    if (watched == &m_grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_E && key->modifiers() == Qt::ControlModifier) {
            Application::dispatch(&m_grid, [this] { exportList(); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GridCommands::addColumnChooser(QMenu& menu)
{
    const QList<Column*> all = m_grid.columns();
    int shown = 0;
    for (const Column* c : all)
        shown += c->visible() ? 1 : 0;
    for (Column* c : all) {
        if (!c->designedVisible())
            continue;
        QAction* action = menu.addAction(plain(c->titleCaption()));
        action->setCheckable(true);
        action->setChecked(c->visible());
        // The last column shown stays: a list without columns shows nothing to bring them back.
        action->setEnabled(!c->visible() || shown > 1);
        // The name is captured rather than the column, and looked up again when the entry is
        // toggled. Connecting after setChecked() keeps the initial tick from counting as a toggle
        // and saving.
        const QString field = c->fieldName();
        connect(action, &QAction::toggled, this, [this, field](bool on) {
            for (Column* column : m_grid.columns())
                if (column->fieldName() == field)
                    m_grid.setColumnShown(column, on);
            saveLayout();
        });
    }
    menu.addSeparator();
    // Saving after the reset overwrites the stored lists; otherwise the old layout would return
    // the next time the window opens.
    menu.addAction(Catalogue::tr("Restaurar colunas"), this, [this] {
        m_grid.resetUserLayout();
        saveLayout();
    });
}

void GridCommands::exportList()
{
    Application* application = Application::of(&m_grid);
    if (!application)
        return;
    Dialogs& dialogs = application->dialogs();
    const QString title = m_window ? plain(m_window->windowTitle()) : QString();
    const QString suggested = QDir::home().filePath((title.isEmpty() ? QStringLiteral("lista") : title) + QStringLiteral(".xlsx"));
    const std::optional<QString> path = dialogs.saveFileName(
        Catalogue::tr("Exportar a lista"), suggested,
        Catalogue::tr("Planilha do Excel (*.xlsx);;Texto separado por ponto e vírgula (*.csv)"));
    if (!path || path->isEmpty())
        return;
    bool done = false;
    {
        // The inner block ends the hourglass before the message box opens. A cancelled export
        // gives false and shows no message; an exception from the export passes on to the caller.
        const HourglassCursor hourglass;
        done = exportGrid(m_grid, *path, exportFormatFor(*path), m_window);
    }
    if (done)
        dialogs.messageBox(Catalogue::tr("Lista exportada para %1.").arg(QDir::toNativeSeparators(*path)),
                           MessageIcon::Information, MessageButtons::Ok);
}

} // namespace vorne::ui
