#pragma once
// What every list grid offers a clerk, attached to a grid once (GridCommands::attach):
// - the title's right-click: the column chooser (each column shown or hidden, "Restaurar colunas");
// - Ctrl+C copies the selected rows (the grid itself), Ctrl+E exports the list to CSV or .xlsx;
//   a grid whose window has no popup menu of its own gets both on its right-click;
// - the columns the user hid (chooser), moved and widened (with the mouse on the titles), and the
//   window's size and place, are kept per window and user in the user's settings (vorne/listas.ini under the configuration folder) and
//   given back the next time the window opens.
// The user is the database user of the grid's query (the session's "USER NAME"), or the
// workstation's when the query does not say.
#include <QObject>
#include <QPointer>
#include <utility>

class QMenu;
class QPoint;

namespace vorne::data {
class DataSet;
}

namespace vorne::ui {

// Who works on a list: the database user of its query (the session's "USER NAME"), else the
// workstation's user.
QString listUser(data::DataSet* dataSet);

class DBGrid;

class GridCommands : public QObject {
    Q_OBJECT
public:
    // The grid's commands, made the first time; the kept layout is given back then.
    static GridCommands& attach(DBGrid& grid);

    // Asks for the file and writes the list to it (CSV or .xlsx after the name), telling how it went.
    void exportList();
    // The column chooser's entries, added to `menu`.
    void addColumnChooser(QMenu& menu);
    // Where the layout of this grid is kept: "user/window/grid", as they are when first asked.
    QString settingsKey() const;
    // The order the user last chose by a title click (field and direction), kept with the layout;
    // the screen that sorts gives it back when it opens. An empty field: none kept.
    void saveSort(const QString& field, Qt::SortOrder order) const;
    std::pair<QString, Qt::SortOrder> savedSort() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit GridCommands(DBGrid& grid);
    void restore();
    void saveLayout() const;
    void saveGeometry() const;

    DBGrid& m_grid;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_titles; // the header's viewport, where titles are dragged
    bool m_byHand = false;        // a mouse button is down on the titles
    bool m_changedByHand = false; // and the layout changed meanwhile
    mutable QString m_key;
};

} // namespace vorne::ui
