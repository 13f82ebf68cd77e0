/*
 * Binds one form's data-aware controls to a single data source and checks both directions between
 * record and screen. Moving to another record refreshes the controls; typed text goes to its field
 * when the edit is left or the dataset is posted, while a click, an arrow key or a chosen item
 * writes its value straight away. A value that cannot be read is refused with a message and the
 * focus stays in the edit. The number tests change the shared formatSettings(), so they copy it
 * first and put it back at the end, or later tests would run with their separators.
 */
#include "DataFixture.h"

#include "ui/Application.h"
#include "ui/DataControls.h"
#include "ui/DBEdit.h"
#include "ui/DBRadioGroup.h"
#include "ui/Form.h"
#include "ui/ScriptedDialogs.h"
#include "ui/ScriptedUser.h"

#include "core/FormatSettings.h"
#include "data/Field.h"

#include <QLocale>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace vorne;
using namespace vorne::ui;

namespace {

// A detail screen in small: every data-aware control bound to the fixture's data source.
struct DataForm : Form {
    // DBEdit1, DBText1 and Combo are all bound to NOME, so a choice in the combo box overwrites
    // the name that the edit and the label show.
    DataForm(Application& app, data::DataSource& source) : Form(app)
    {
        setObjectName(QStringLiteral("F_Dados"));
        DBEdit1 = create<DBEdit>(QStringLiteral("DBEdit1"), this);
        DBEdit2 = create<DBEdit>(QStringLiteral("DBEdit2"), this);
        DBEdit2->move(0, 30);
        DBText1 = create<DBText>(QStringLiteral("DBText1"), this);
        DBText1->move(0, 60);
        DBCheckBox1 = create<DBCheckBox>(QStringLiteral("DBCheckBox1"), this, QStringLiteral("Programado"));
        DBCheckBox1->move(0, 90);
        // The value stored when checked, then the one stored when unchecked.
        DBCheckBox1->setValues(QStringLiteral("1"), QStringLiteral("0"));
        // The last argument is the class name the group reports through className().
        Radio = create<DBRadioGroup>(QStringLiteral("DaduriDBRadioGroup1"), this, QStringLiteral("Data de Pagamento"),
                                     QStringLiteral("TcxDBRadioGroup"));
        Radio->setGeometry(0, 120, 300, 80);
        Radio->setColumns(3);
        // Captions and stored values are paired by position: choosing item 1, "Dia do Mês", stores
        // "F".
        Radio->setItems({"Variável", "Dia do Mês", "Dia Fixo Conforme Período Faturamento"}, {"V", "F", "D"});
        Combo = create<DBComboBox>(QStringLiteral("DBBox_Emissao_Inicial"), this);
        Combo->move(0, 210);
        Combo->setItems({"1", "2", "99 - último dia mês"});
        Date = create<DBDateEdit>(QStringLiteral("DaduriDBDateTimeEdit1"), this);
        Date->move(0, 240);
        DBEdit1->setDataSource(&source);
        DBEdit1->setDataField(QStringLiteral("NOME"));
        DBEdit2->setDataSource(&source);
        DBEdit2->setDataField(QStringLiteral("PERC"));
        DBText1->setDataSource(&source);
        DBText1->setDataField(QStringLiteral("NOME"));
        DBCheckBox1->setDataSource(&source);
        DBCheckBox1->setDataField(QStringLiteral("PROG"));
        Radio->setDataSource(&source);
        Radio->setDataField(QStringLiteral("TIPO"));
        Combo->setDataSource(&source);
        Combo->setDataField(QStringLiteral("NOME"));
        Date->setDataSource(&source);
        Date->setDataField(QStringLiteral("DATA"));
        setClientSize(400, 280);
    }
    DBEdit* DBEdit1;
    DBEdit* DBEdit2;
    DBText* DBText1;
    DBCheckBox* DBCheckBox1;
    DBRadioGroup* Radio;
    DBComboBox* Combo;
    DBDateEdit* Date;
};

} // namespace

// Walks the three records and compares the controls with each; the radio index follows the stored
// value, V, F and D giving 0, 1 and 2.
TEST(DataControls, ShowTheCurrentRecord)
{
    test::DataFixture db;
    Application app;
    DataForm form(app, db.source);
    int checkClicks = 0;
    form.DBCheckBox1->onClick = [&](QObject*) { ++checkClicks; };

    struct Case {
        int recNo;
        const char* nome;
        bool programmed;
        int radio;
        const char* date;
    };
    const std::vector<Case> cases = {
        {1, "À vista", true, 0, "05/03/2024"},
        {2, "30 dias", false, 1, ""},
        {3, "Período", false, 2, ""}, // a null PROG is unchecked
    };
    for (const Case& c : cases) {
        db.query.setRecNo(c.recNo);
        EXPECT_EQ(form.DBEdit1->text(), QString::fromUtf8(c.nome)) << c.recNo;
        EXPECT_EQ(form.DBText1->text(), QString::fromUtf8(c.nome)) << c.recNo;
        EXPECT_EQ(form.DBCheckBox1->isChecked(), c.programmed) << c.recNo;
        EXPECT_EQ(form.Radio->itemIndex(), c.radio) << c.recNo;
        // For a null date the control's own text is left out of the comparison; the field being
        // null is what counts.
        EXPECT_EQ(form.Date->field()->isNull() ? QString() : form.Date->text(), QString::fromUtf8(c.date)) << c.recNo;
    }
    // Record 1 is already shown as checked when the handler is set, so moving to it changes
    // nothing. Record 2 unchecks the box, which counts one, and record 3 leaves it unchecked.
    EXPECT_EQ(checkClicks, 1) << "the click handler follows every change of state, also by the record shown";
    EXPECT_EQ(form.Radio->className(), QStringLiteral("TcxDBRadioGroup"));
    EXPECT_EQ(form.classNameOf(form.DBEdit1), QStringLiteral("TDBEdit"));
}

// Order on leaving an edit: the text is stored in the field first, then onExit runs. If storing
// fails, the focus goes back to the edit.
TEST(DataControls, TypedTextReachesTheFieldBeforeTheExitHandler)
{
    test::DataFixture db;
    Application app;
    ScriptedUser user(app);
    DataForm form(app, db.source);
    QString seenOnExit;
    // Reads the field and not the edit's text, so it sees the new value only if that was stored
    // before this handler ran.
    form.DBEdit1->onExit = [&](QObject*) { seenOnExit = db.query.fieldByName(QStringLiteral("NOME"))->asString(); };
    form.show();

    user.type(form.DBEdit1, QStringLiteral("45 dias"));
    EXPECT_EQ(db.query.state(), data::DataSetState::Edit) << "typing starts the edit";
    user.focus(form.DBEdit2);
    EXPECT_EQ(seenOnExit, QStringLiteral("45 dias"));

    user.type(form.DBEdit2, QStringLiteral("abc"));
    user.focus(form.DBEdit1);
    EXPECT_EQ(form.focusWidget(), form.DBEdit2) << "a refused value keeps the focus";
    EXPECT_EQ(user.dialogs().messages().size(), 1u);

    // Built with the separator in force, so that the number is valid whatever the settings are.
    user.type(form.DBEdit2, QStringLiteral("12") + QString(formatSettings().decimalSeparator) + QStringLiteral("5"));
    // The focus is still in DBEdit2 here, so no exit has stored the text; the post itself has to
    // fetch it.
    db.query.post(); // the post takes the pending text
    EXPECT_DOUBLE_EQ(db.query.fieldByName(QStringLiteral("PERC"))->asFloat(), 12.5);
}

// A typed number is read by the separators in force; anything else is refused at the edit with the
// typed text kept, and never stored as another number.
TEST(DataControls, TypedNumbersFollowTheSeparatorsInForce)
{
    // A copy, not a reference: the loop below changes the shared settings.
    const FormatSettings saved = formatSettings();
    // A misplaced separator must be refused, not skipped: with a decimal comma "50.5" would
    // otherwise become 505, and so would "50,5" with a decimal point. "1.234,5" is accepted
    // because its dot stands where thousands are grouped.
    const struct {
        QChar decimal, thousands;
        const char* typed;
        bool accepted;
        double stored;
    } cases[] = {
        {',', '.', "50,5", true, 50.5},  {',', '.', "1.234,5", true, 1234.5}, {',', '.', "1.2.3", false, 0},
        {',', '.', "12a", false, 0},     {',', '.', "50.5", false, 0},       {'.', ',', "50,5", false, 0},
        {'.', ',', "50.5", true, 50.5},
    };
    for (const auto& c : cases) {
        formatSettings().decimalSeparator = c.decimal;
        formatSettings().thousandSeparator = c.thousands;
        // Built anew for each case, after the separators are set: a refused case ends with an edit
        // that could not be posted.
        test::DataFixture db;
        Application app;
        ScriptedUser user(app);
        DataForm form(app, db.source);
        form.show();
        // The stored value to compare with after a refusal.
        const double before = db.query.fieldByName(QStringLiteral("PERC"))->asFloat();
        user.type(form.DBEdit2, QString::fromLatin1(c.typed));
        user.focus(form.DBEdit1);
        if (c.accepted) {
            EXPECT_TRUE(user.dialogs().messages().isEmpty()) << c.typed;
            EXPECT_DOUBLE_EQ(db.query.fieldByName(QStringLiteral("PERC"))->asFloat(), c.stored) << c.typed;
            continue;
        }
        EXPECT_EQ(user.dialogs().messages(), QStringList(invalidNumberMessage(QString::fromLatin1(c.typed)))) << c.typed;
        EXPECT_EQ(form.focusWidget(), form.DBEdit2) << c.typed;
        EXPECT_EQ(form.DBEdit2->text(), QString::fromLatin1(c.typed)) << "the typed text stays to be mended";
        // The refused text is still pending in the edit, so the post tries it again and must fail
        // too.
        EXPECT_THROW(db.query.post(), std::exception) << "a post does not store it either";
        EXPECT_DOUBLE_EQ(db.query.fieldByName(QStringLiteral("PERC"))->asFloat(), before) << c.typed;
    }
    formatSettings() = saved;
}

// Typing stops where the column does: a text at its length, a number at its digits and decimals
// (PERC is NUMBER(7,2), NOME VARCHAR2(30)); what is already there can always be shortened.
TEST(DataControls, TypingStopsAtTheColumnsLimits)
{
    const FormatSettings saved = formatSettings();
    formatSettings().decimalSeparator = u',';
    formatSettings().thousandSeparator = u'.';
    // Of the 7 digits of NUMBER(7,2), 2 are decimals, which leaves 5 before the separator. So
    // "12,3456" stops at "12,34" and "1234567" at "12345", while "-99.999,99" fits whole, since
    // the sign and the separators do not count as digits.
    const struct {
        QString field;
        QString typed;
        QString shown;
    } cases[] = {
        {"PERC", "12,3456", "12,34"},
        {"PERC", "1234567", "12345"},
        {"PERC", "-99.999,99", "-99.999,99"},
        {"NOME", QString(40, u'n'), QString(30, u'n')},
    };
    for (const auto& c : cases) {
        test::DataFixture db;
        Application app;
        ScriptedUser user(app);
        DataForm form(app, db.source);
        form.show();
        DBEdit* edit = c.field == u"PERC" ? form.DBEdit2 : form.DBEdit1;
        user.type(edit, c.typed);
        EXPECT_EQ(edit->text(), c.shown) << c.field.toStdString();
        // The edit is full at this point in the cases that were cut, so this shows that the limit
        // does not block deleting: "12,34" becomes "12,3".
        user.press(form, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), c.shown.chopped(1)) << c.field.toStdString();
    }
    formatSettings() = saved;
}

// The keypad's decimal key types the separator in force, whatever the layout sends.
TEST(DataControls, KeypadDecimalKeyTypesTheSeparatorInForce)
{
    const FormatSettings saved = formatSettings();
    test::DataFixture db;
    Application app;
    DataForm form(app, db.source);
    form.show();
    // The same form serves both rounds, so the separator has to be looked up at each key press and
    // not kept from when the edit was created.
    for (QChar separator : {QChar(','), QChar('.')}) {
        formatSettings().decimalSeparator = separator;
        form.DBEdit2->setFocus();
        form.DBEdit2->clear();
        const auto press = [&](int key, const char* text) {
            // The keypad modifier is what tells this key from the full stop of the main keyboard.
            QKeyEvent event(QEvent::KeyPress, key, Qt::KeypadModifier, QString::fromLatin1(text));
            // sendEvent() delivers before it returns, so the edit's text can be checked right
            // after the last key.
            QCoreApplication::sendEvent(form.DBEdit2, &event);
        };
        press(Qt::Key_2, "2");
        press(Qt::Key_Period, "."); // what most layouts send for the keypad's decimal key
        press(Qt::Key_5, "5");
        EXPECT_EQ(form.DBEdit2->text(), QStringLiteral("2") + separator + QStringLiteral("5"));
    }
    formatSettings() = saved;
}

namespace {

// A person before the form, on the second record, counting the radio group's clicks.
struct UserChoices : ::testing::Test {
    // Declaration order matters: the form takes the application and the data source by reference,
    // so they must be built before it and destroyed after it.
    test::DataFixture db;
    Application app;
    ScriptedUser user{app};
    DataForm form{app, db.source};
    int radioClicks = 0;
    void SetUp() override
    {
        form.Radio->onClick = [this](QObject*) { ++radioClicks; };
        form.show();
        db.query.setRecNo(2);
    }
};

} // namespace

TEST_F(UserChoices, WriteTheirValues)
{

    // Record 2 starts unchecked, so one click checks the box and writes "1".
    user.click(form.DBCheckBox1);
    EXPECT_EQ(db.query.fieldByName(QStringLiteral("PROG"))->asString(), QStringLiteral("1"));
    user.click(form.Radio->button(2));
    EXPECT_EQ(db.query.fieldByName(QStringLiteral("TIPO"))->asString(), QStringLiteral("D"));
    // Showing record 2 in SetUp also changed the group's item, but it was not counted as a click,
    // unlike with the check box.
    EXPECT_EQ(radioClicks, 1);
    form.Combo->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test emits it.
    emit form.Combo->activated(2);
    EXPECT_EQ(db.query.fieldByName(QStringLiteral("NOME"))->asString(), QStringLiteral("99 - último dia mês"));
    // Digits are enough: the date edit puts in the slashes itself, as the text quoted in the
    // message below shows.
    user.type(form.Date, QStringLiteral("31122024"));
    user.focus(form.DBEdit1);
    EXPECT_EQ(db.query.fieldByName(QStringLiteral("DATA"))->asDateTime().date(), QDate(2024, 12, 31));
    // 31 February has the right shape but is no date, so it is refused when the edit is left.
    user.type(form.Date, QStringLiteral("31022024"));
    user.focus(form.DBEdit1);
    EXPECT_EQ(user.dialogs().messages(),
              QStringList{QStringLiteral("\"31/02/2024\" não é uma data válida. Digite dia, mês e ano, como em 31/12/2024.")});
    user.type(form.Date, QStringLiteral("010224"));
    user.focus(form.DBEdit1);
    EXPECT_EQ(db.query.fieldByName(QStringLiteral("DATA"))->asDateTime().date(), QDate(2024, 2, 1)) << "a two-digit year";

    form.Radio->setItemVisible(2, false);
    EXPECT_FALSE(form.Radio->itemVisible(2));
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

// The arrows choose among the items as they move (Qt's own only move the focus in a group that
// may show no item), past hidden ones and not beyond the ends.
TEST_F(UserChoices, ArrowKeysChooseTheRadioItem)
{
    // Looks the field up at every call, so it gives the value after the latest key.
    const auto tipo = [&] { return db.query.fieldByName(QStringLiteral("TIPO"))->asString(); };

    // Record 2 holds "F", item 1, yet the focus is put on button 0. The Right key counts from the
    // focused button and lands on 1; counted from the chosen item it would land on 2.
    user.focus(form.Radio->button(0));
    user.press(form, Qt::Key_Right);
    EXPECT_EQ(form.Radio->itemIndex(), 1);
    EXPECT_EQ(tipo(), QStringLiteral("F"));
    EXPECT_EQ(radioClicks, 1);
    EXPECT_EQ(form.focusWidget(), form.Radio->button(1));

    form.Radio->setItemVisible(2, false);
    // Past item 1 there is just the hidden item, so the choice stays and does not wrap round to
    // item 0.
    user.press(form, Qt::Key_Down);
    EXPECT_EQ(form.Radio->itemIndex(), 1) << "the hidden last item is not chosen";
    user.press(form, Qt::Key_Up);
    // Up has already reached item 0, so Left finds nothing before it: the choice stays and no
    // third click is counted.
    user.press(form, Qt::Key_Left);
    EXPECT_EQ(form.Radio->itemIndex(), 0);
    EXPECT_EQ(tipo(), QStringLiteral("V"));
    EXPECT_EQ(radioClicks, 2);
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}
