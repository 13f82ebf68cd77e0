/*
 * Builds an empty utility window with the standard toolbar, through one build routine that both
 * constructors share, whether the form is given the application or an owner form.
 */
#include "framework/TF_Global_Form5.h"

#include "ui/Look.h"
#include "ui/PlainControls.h"

using namespace vorne::ui;

TF_Global_Form5::TF_Global_Form5(Application& application) : Form(application)
{
    build();
}

TF_Global_Form5::TF_Global_Form5(Form& owner) : Form(owner)
{
    build();
}

void TF_Global_Form5::build()
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setBorderStyle(BorderStyle::Single);
    // Placeholder title, shown until a descendant sets its own caption.
    setCaption(QStringLiteral("<Inserir um Título>"));
    setClientSize(398, 210);
    setPosition(Position::ScreenCenter);
    QFont font = look::defaultFont();
    setFont(font);
    QPalette palette = this->palette();
    // Changed on a copy of the form's palette, so the other colour roles stay as they were.
    palette.setColor(QPalette::WindowText, look::white);
    setPalette(palette);

    const StandardToolBar bar = createStandardToolBar(*this);
    Panel_ToolBar = bar.panel;
    Panel_TopToolBar = bar.topStrip;
    Bevel_Panel = bar.bottomLine;
    ToolBar1 = bar.toolBar;
    Panel_Separator_1 = create<Panel>(QStringLiteral("Panel_Separator_1"), ToolBar1);
    Panel_Separator_1->setColor(look::white);
    Panel_Separator_1->setFixedSize(1, 26);
    ToolBar1->append(Panel_Separator_1);
}
