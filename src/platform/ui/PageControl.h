#pragma once
// Page control (TPageControl) with tab sheets (TTabSheet) whose tabs can be hidden. A sheet is
// created with the page control as its parent and joins it at the end.
#include "ui/Component.h"
#include "ui/Events.h"

#include <QTabWidget>
#include <QWidget>

namespace vorne::ui {

class TabSheet;

class PageControl : public QTabWidget, public Component {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);
    QString className() const override { return QStringLiteral("TPageControl"); }

    int pageCount() const { return count(); }
    TabSheet* page(int index) const;
    TabSheet* activePage() const;
    void setActivePage(TabSheet* sheet);

    NotifyEvent onChange;

private:
    friend class TabSheet;
    void addSheet(TabSheet* sheet);
    void updateSheet(TabSheet* sheet);
};

class TabSheet : public QWidget, public Component {
    Q_OBJECT
public:
    explicit TabSheet(PageControl* pageControl, const QString& caption = {});
    QString className() const override { return QStringLiteral("TTabSheet"); }

    PageControl* pageControl() const { return m_pageControl; }
    int pageIndex() const;
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool tabVisible() const { return m_tabVisible; }
    void setTabVisible(bool visible);

    bool setTextProperty(const QString& property, const QString& value) override;
    QString textProperty(const QString& property) const override;

private:
    PageControl* m_pageControl; // the parent
    QString m_caption;
    bool m_tabVisible = true;
};

} // namespace vorne::ui
