// Listings built from grids: columns, orientation, alignment rules, logo, outputs.
#include "ReportsFixture.h"

#include "framework/ReportPreviewForm.h"
#include "framework/TcxGridDBTableView.h"
#include "framework/TF_Listagem.h"
#include "framework/TF_Listagem5.h"

#include "lang/QtTranslations.h"
#include "report/ReportPainting.h"
#include "ui/DBGrid.h"

#include <QFile>
#include <functional>

namespace vorne::framework::test {
namespace {

using report::ReportItem;

// The fields of the detail band's data texts, in order, and their left edges.
QStringList printedFields(const report::ReportBand& detail)
{
    QStringList fields;
    // The cast is unchecked, so the band may hold nothing but data texts; a column header band,
    // made of labels, must not be passed here.
    for (const auto& item : detail.items())
        fields << static_cast<const report::ReportDataText&>(*item).fieldName();
    return fields;
}

// Needs only the position common to all report items, so it serves header and detail alike and
// lets a test compare the two column by column.
QList<qreal> lefts(const report::ReportBand& band)
{
    QList<qreal> result;
    for (const auto& item : band.items())
        result << item->left();
    return result;
}

class Listagem : public ReportsFixture {
protected:
    // A grid with the four columns of the query at the given widths.
    template <class Grid = ui::DBGrid>
    std::unique_ptr<Grid> grid(QList<int> widths, QList<bool> visible = {true, true, true, true})
    {
        auto result = std::make_unique<Grid>();
        result->setDataSource(&source);
        const char* fields[] = {"SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO", "DATA_EMISSAO", "VALOR"};
        const char* titles[] = {"Sequencial", "Título", "Emissão", "Valor"};
        // The number of widths decides how many columns are made, four at most: {100, 300} gives
        // the first two. Columns past the end of visible are shown.
        for (int i = 0; i < widths.size(); ++i) {
            ui::Column* column = result->addColumn(fields[i], QString::fromUtf8(titles[i]), widths[i]);
            column->setVisible(visible.value(i, true));
        }
        return result;
    }
};

// Columns start at 1 and each next one stands 10 pixels after the end of the last: 1 + 100 + 10 =
// 111, then 1 + 300 + 10 = 311 and 311 + 300 + 10 = 621. In the last case the 1100 wide column
// would end at 1411 and is skipped without using up room, so the 200 wide one takes 311. The 900
// wide one would then start at 521, end at 1421 and is left out too.
TEST_F(Listagem, PortraitLandscapeAndColumnsLeftOut)
{
    struct Case {
        const char* name;
        QList<int> widths;
        bool portrait;
        QStringList fields;
        QList<qreal> lefts;
    };
    const Case cases[] = {
        {"fits in portrait", {100, 300}, true, {"SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO"}, {1, 111}},
        {"third column turns the page", {300, 300, 200}, false,
         {"SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO", "DATA_EMISSAO"}, {1, 311, 621}},
        {"too wide even in landscape, a narrower one after it fits", {300, 1100, 200, 900}, false,
         {"SEQUENCIAL_TITULO_RECEBER", "DATA_EMISSAO"}, {1, 311}},
    };
    for (const Case& c : cases) {
        auto g = grid(c.widths);
        TF_Listagem listagem;
        listagem.CriaRelatorio(g.get());
        EXPECT_EQ(listagem.isPortrait(), c.portrait) << c.name;
        EXPECT_EQ(printedFields(*listagem.DetailBand1), c.fields) << c.name;
        EXPECT_EQ(lefts(*listagem.DetailBand1), c.lefts) << c.name;
        // Header and detail are checked against the same list, so each title must stand exactly
        // over its data.
        EXPECT_EQ(lefts(*listagem.ColumnHeaderBand1), c.lefts) << c.name;
        // The footer items keep the template's places in portrait and move 328 pixels in landscape.
        const qreal shift = c.portrait ? 0 : 328;
        EXPECT_EQ(listagem.QRLabel5->left(), 425 + shift) << c.name;
        // The date keeps its designed place unless the label's text and a blank need more.
        EXPECT_GE(listagem.QRSysData1->left(), 485 + shift) << c.name;
        EXPECT_EQ(listagem.QRLabel6->left(), 640 + shift) << c.name;
        EXPECT_EQ(listagem.QRSysData2->left(), 688 + shift) << c.name;
        // Has no shift added: this label stays at the left edge in both orientations.
        EXPECT_EQ(listagem.QRLabel4->left(), 0) << c.name;
        // The orientation chosen while the columns were placed must also reach the laid out
        // document, not just the report object.
        const report::ReportDocument document = listagem.layout();
        EXPECT_EQ(document.pageSetup().isPortrait(), c.portrait);
    }
}

// The same four columns go through each listing class and kind of grid, to pin down who decides on
// hidden columns and alignment: the grid's settings or the listing's own rule by field type.
TEST_F(Listagem, ColumnsTitlesAndAlignmentsByVariant)
{
    const QList<bool> hiddenValue{true, true, true, false};
    const QStringList withValue{"SEQUENCIAL_TITULO_RECEBER", "NUMERO_TITULO", "DATA_EMISSAO", "VALOR"};
    const QStringList withoutValue = withValue.mid(0, 3);
    const Qt::Alignment L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
    struct Case {
        const char* name;
        std::function<RelatorioBase*(Listagem&, std::vector<std::unique_ptr<RelatorioBase>>&)> build;
        QStringList fields;
        QList<Qt::Alignment> titles;
        QList<Qt::Alignment> data;
    };
    std::vector<std::unique_ptr<ui::DBGrid>> grids;
    // std::function needs a copyable callable, so the lambda carries a plain pointer and hands it
    // to keep when it runs. Each build may therefore run only once, or two owners would delete the
    // same report. The grids are captured by reference and must still exist at that point.
    auto make = [&](auto* listing, auto&& call) {
        return [listing, call](Listagem&, std::vector<std::unique_ptr<RelatorioBase>>& keep) {
            keep.emplace_back(listing);
            call(*listing);
            return keep.back().get();
        };
    };
    // Grid columns: the first title centred, the second column centred; the value hidden.
    auto plain = grid(QList<int>{90, 90, 90, 90}, hiddenValue);
    // Only the title of column 0 and only the data of column 1 are centred, so the two settings
    // can be told apart. TF_Listagem follows both, with titles {C, L, L} and data {R, C, L}.
    // TF_Listagem5 ignores them on the same grid, prints the hidden value as well and gives {R, L,
    // L, R} for both.
    plain->column(0)->setTitleAlignment(Qt::AlignHCenter);
    plain->column(1)->setAlignment(Qt::AlignHCenter);
    auto view = grid<TcxGridDBTableView>({90, 90, 90, 90}, hiddenValue);
    auto banded = grid<TcxGridDBBandedTableView>({90, 90, 90, 90}, hiddenValue);
    const Case cases[] = {
        {"TF_Listagem, grid: visible columns, the grid's alignments",
         make(new TF_Listagem, [&](TF_Listagem& l) { l.CriaRelatorio(plain.get()); }), withoutValue, {C, L, L},
         {R, C, L}},
        {"TF_Listagem5, grid: every column, numbers right",
         make(new TF_Listagem5, [&](TF_Listagem5& l) { l.CriaRelatorio(plain.get()); }), withValue, {R, L, L, R},
         {R, L, L, R}},
        {"TF_Listagem5, table view: every column, texts, numbers and dates right",
         make(new TF_Listagem5, [&](TF_Listagem5& l) { l.CriaRelatorio(view.get()); }), withValue, {R, R, R, R},
         {R, R, R, R}},
        {"TF_Listagem5, banded view: visible columns",
         make(new TF_Listagem5, [&](TF_Listagem5& l) { l.CriaRelatorio(banded.get()); }), withoutValue, {R, R, R},
         {R, R, R}},
    };
    // Owns the reports for the rest of the test. The pointers returned by build stay valid as the
    // vector grows, because only the unique_ptrs move, not the reports.
    std::vector<std::unique_ptr<RelatorioBase>> keep;
    for (const Case& c : cases) {
        RelatorioBase* listing = c.build(*this, keep);
        auto* header = listing->QuickRep().band(report::BandType::ColumnHeader);
        auto* detail = listing->QuickRep().band(report::BandType::Detail);
        EXPECT_EQ(printedFields(*detail), c.fields) << c.name;
        QList<Qt::Alignment> titles, data;
        QStringList captions;
        for (const auto& item : header->items()) {
            const auto& label = static_cast<const report::ReportLabel&>(*item);
            titles << label.alignment();
            captions << label.caption();
            EXPECT_TRUE(label.font().bold());
            EXPECT_FALSE(label.autoSize());
            // With autosize off the label keeps the 90 pixels of its grid column, whatever its
            // caption and bold font would need.
            EXPECT_EQ(label.width(), 90);
        }
        for (const auto& item : detail->items())
            data << static_cast<const report::ReportDataText&>(*item).alignment();
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(data, c.data) << c.name;
        // value(1) gives an empty string when there are too few captions, so a missing column
        // fails the comparison instead of reading past the end.
        EXPECT_EQ(captions.value(1), QStringLiteral("Título")) << c.name;
    }
}

TEST_F(Listagem, GridWithoutADataSetBuildsNothing)
{
    ui::DBGrid empty;
    TF_Listagem listagem;
    listagem.CriaRelatorio(&empty);
    TF_Listagem5 listagem5;
    listagem5.CriaRelatorio(&empty);
    // The cast gives the null pointer the grid type, which a bare nullptr would leave to overload
    // resolution.
    listagem5.CriaRelatorio(static_cast<ui::DBGrid*>(nullptr));
    // The casts give the braced list one element type; without them the two report classes would
    // keep it from being deduced.
    for (RelatorioBase* r : {static_cast<RelatorioBase*>(&listagem), static_cast<RelatorioBase*>(&listagem5)}) {
        EXPECT_EQ(r->DataSet(), nullptr);
        // The bands themselves must still be there, since they are dereferenced; only their items
        // are missing.
        EXPECT_TRUE(r->QuickRep().band(report::BandType::ColumnHeader)->items().empty());
        EXPECT_TRUE(r->QuickRep().band(report::BandType::Detail)->items().empty());
    }
}

TEST_F(Listagem, EmptyDataSetPrintsOnlyWithTheSecondTemplate)
{
    // The fixture has already opened the query, so it is closed before its text changes. The new
    // text keeps the same columns but matches no row, so the grid's fields still exist.
    query.close();
    query.sql().setText(QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_EMISSAO, VALOR "
                                      "FROM VORNE_FIN.TITULO_RECEBER WHERE 1 = 0"));
    query.open();
    auto g = grid({100, 100});
    TF_Listagem listagem;
    listagem.CriaRelatorio(g.get());
    // Without rows this template yields no page at all, while TF_Listagem5 below still yields one.
    EXPECT_EQ(listagem.layout().pageCount(), 0);
    TF_Listagem5 listagem5;
    listagem5.CriaRelatorio(g.get());
    EXPECT_EQ(listagem5.layout().pageCount(), 1);
}

TEST_F(Listagem, LogoIsReadOncePerReport)
{
    auto g = grid({100, 100});
    TF_Listagem listagem;
    listagem.CriaRelatorio(g.get());
    // The tag tells whether the logo has been looked up, not whether there is one: it turns 1 at
    // the first layout, and does so below even for a company without a logo.
    EXPECT_EQ(listagem.QRImage1->tag(), 0);
    listagem.layout();
    EXPECT_EQ(listagem.QRImage1->tag(), 1);
    EXPECT_FALSE(listagem.QRImage1->image().isNull());

    // Read once: a logo removed afterwards is still printed by this report, not by a new one.
    connection->exec(QStringLiteral("UPDATE VORNE_FIS.EMPRESA SET LOGOTIPO = NULL"));
    // A second layout of the same report must not go back to the database, where the logo is now
    // gone.
    listagem.layout();
    EXPECT_FALSE(listagem.QRImage1->image().isNull());
    TF_Listagem5 other;
    other.CriaRelatorio(g.get());
    const report::ReportDocument document = other.layout();
    EXPECT_EQ(other.QRImage1->tag(), 1);
    EXPECT_TRUE(other.QRImage1->image().isNull()); // a company without a logo: header without a picture
    EXPECT_EQ(document.pageCount(), 1);
}

TEST_F(Listagem, PrintingLeavesTheDataSetOnItsRecord)
{
    // Record 3 rather than the first, so that a layout which merely rewinds the query after
    // printing would be noticed.
    query.setRecNo(3);
    auto g = grid({100, 100});
    TF_Listagem listagem;
    listagem.CriaRelatorio(g.get());
    const report::ReportDocument document = listagem.layout();
    EXPECT_EQ(query.recNo(), 3);
    // Controls left disabled would keep the grids on this data source from following the query
    // after printing.
    EXPECT_FALSE(query.controlsDisabled());
    // Every title is on the pages: one detail band per record.
    int details = 0;
    // Counts over all pages, as the rows may be spread over several; each comparison adds 1 for a
    // detail band and 0 for any other.
    for (int p = 0; p < document.pageCount(); ++p)
        for (const auto& placed : document.page(p))
            details += placed.band->type() == report::BandType::Detail;
    EXPECT_EQ(details, query.recordCount());
}

// "Emissão: 15/12/2026 ...": a blank between the label and the date whatever font is at hand,
// on both templates and after the turn to landscape (which moves both by the same amount).
TEST_F(Listagem, FooterKeepsABlankAfterEmissao)
{
    // Gives the room left over after the label's text and one blank. A label ending at 470, a
    // blank of 4 and a date at 485 would give 11; below zero the gap is narrower than a blank. The
    // right edge comes from placement, which takes the actual caption and font into account.
    const auto folga = [](RelatorioBase& r) {
        const qreal fimRotulo =
            r.QRLabel5->placement(r.QRLabel5->caption(), r.QRLabel5->alignment(), r.QuickRep().bandWidth()).right();
        return r.QRSysData1->left() - fimRotulo - report::reportFontMetrics(r.QRLabel5->font()).horizontalAdvance(' ');
    };
    // The first widths stay in portrait; the 900 wide column of the second turns the page.
    for (const QList<int>& larguras : {QList<int>{120, 200}, QList<int>{120, 200, 110, 900}}) {
        auto g = grid(larguras);
        TF_Listagem listagem;
        listagem.CriaRelatorio(g.get());
        // Half a pixel of tolerance allows for fractional text widths.
        EXPECT_GE(folga(listagem), -0.5) << larguras.size();
        TF_Listagem5 listagem5;
        listagem5.CriaRelatorio(g.get());
        EXPECT_GE(folga(listagem5), -0.5) << larguras.size();
    }
}

// The listing's own footer texts print in the session's language.
TEST_F(Listagem, FooterTextsInTheSessionLanguage)
{
    // The language is set through a static call and outlives the test. The destructor puts 1 back
    // even when the ASSERT below leaves the loop early, so later tests find Portuguese again.
    struct BackToPortuguese {
        ~BackToPortuguese() { vorne::lang::QtTranslations::setLanguage(1); }
    } restore;
    const struct {
        int language;
        const char* emissao;
        const char* pagina;
    } cases[] = {{2, "Emisión:", "Página:"}, {3, "Issued:", "Page:"}, {1, "Emissão:", "Página:"}};
    auto g = grid({120, 200});
    for (const auto& c : cases) {
        ASSERT_TRUE(vorne::lang::QtTranslations::setLanguage(c.language));
        // A new listing for each language, built after the switch, so its captions cannot be left
        // over from the language before.
        TF_Listagem listagem;
        listagem.CriaRelatorio(g.get());
        EXPECT_EQ(listagem.QRLabel5->caption(), QString::fromUtf8(c.emissao));
        EXPECT_EQ(listagem.QRLabel6->caption(), QString::fromUtf8(c.pagina));
    }
}

// A listing says under its last row which filter chose its rows, how many there are and who
// printed it, and its pages count "X de Y", on both templates.
TEST_F(Listagem, SaysItsFilterCountUserAndPagesOfTotal)
{
    // The expected list joins two sources: the summary band's three texts, read from the last
    // page, and the page number text, to which the page label is added afterwards.
    auto g = grid({120, 200});
    const auto textos = [](RelatorioBase& r) {
        QStringList result;
        const report::ReportDocument document = r.layout();
        // Needs at least one page; the fixture's rows see to that.
        const auto& ultima = document.page(document.pageCount() - 1);
        for (const report::PlacedBand& band : ultima)
            if (band.band->name() == QLatin1String("QRBandResumo"))
                for (const report::PlacedItem& item : band.items)
                    result << item.content.text;
        // Asks for the text of page 2 of 3 directly, so the check does not depend on how many
        // pages the demo rows fill.
        result << r.QRSysData2->displayText({}, {2, 3, {}});
        return result;
    };
    const QStringList esperado{"Filtro: VALOR > 10", "12 registros", "Usuário: VORNE", "Página: 2 de 3"};
    TF_Listagem listagem;
    listagem.CriaRelatorio(g.get());
    // The line break and the blank after it must come out as a single blank, so that the filter
    // prints on one line. The count is the argument as given, not the number of rows in the query.
    listagem.IdentificaListagem(QStringLiteral("VALOR >\n 10"), 12, QStringLiteral("VORNE"));
    TF_Listagem5 listagem5;
    listagem5.CriaRelatorio(g.get());
    listagem5.IdentificaListagem(QStringLiteral("VALOR > 10"), 12, QStringLiteral("VORNE"));
    for (RelatorioBase* r : {static_cast<RelatorioBase*>(&listagem), static_cast<RelatorioBase*>(&listagem5)}) {
        QStringList t = textos(*r);
        t.last() = r->QRLabel6->caption() + u' ' + t.last();
        EXPECT_EQ(t, esperado) << r->className().toStdString();
        EXPECT_GE(r->QRSysData2->left(), r->QRLabel6->left() + 30) << "after the label";
    }
    // A second call replaces the earlier texts. An empty filter is spelled out as "Sem filtro",
    // and a count of 1 takes the singular.
    listagem.IdentificaListagem({}, 1, QStringLiteral("VORNE"));
    EXPECT_EQ(listagem.QRLabelFiltro->caption(), QStringLiteral("Sem filtro"));
    EXPECT_EQ(listagem.QRLabelRegistros->caption(), QStringLiteral("1 registro"));
}

TEST_F(Listagem, PdfAndPreview)
{
    auto g = grid({120, 200, 110, 900}); // the last one turns the page landscape
    TF_Listagem listagem;
    listagem.CriaRelatorio(g.get());
    // This title is also what the preview window must show as its caption.
    listagem.QRLabel1->setCaption(QStringLiteral("Listagem Títulos a Receber"));
    const QString pdf = dir.filePath(QStringLiteral("listagem.pdf"));
    listagem.exportPdf(pdf);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The fixture's directory is temporary, so the variable names a place to keep a copy.
    // QFile::copy does not overwrite a file that already exists.
    if (qEnvironmentVariableIsSet("VORNE_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("VORNE_KEEP_PDF"));

    int pages = 0;
    QString caption;
    // Set up before preview is called, which returns only when the window closes. Pages and
    // caption are copied out here because they are checked after that.
    user.onModal([&](ui::Form& form) {
        // Casting to a reference throws if some other window was opened, so the lines below cannot
        // run on the wrong form.
        auto& preview = dynamic_cast<vorne::framework::ReportPreviewForm&>(form);
        pages = preview.Preview->document().pageCount();
        caption = form.caption();
        EXPECT_FALSE(preview.Preview->document().pageSetup().isPortrait());
        user.closeWith(form, ui::ModalResult::Ok);
    });
    EXPECT_EQ(listagem.preview(app), ui::ModalResult::Ok);
    EXPECT_GE(pages, 1);
    EXPECT_EQ(caption, QStringLiteral("Listagem Títulos a Receber"));
    EXPECT_TRUE(user.errors().isEmpty()) << user.errors().join('\n').toStdString();
}

} // namespace
} // namespace vorne::framework::test
