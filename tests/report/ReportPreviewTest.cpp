// The preview window: navigation within the document and zoom.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "report/ReportPreview.h"

using namespace vorne::report;
using namespace vorne::report::testing;

// The 150 rows give three pages. Going back from the first or on from the last leaves the page
// where it is, with no wrap-around and no error.
TEST(ReportPreview, NavigatesAndClampsPages)
{
    Listing listing(150);
    ReportPreview preview(listing.report.layout());
    EXPECT_EQ(preview.pageText(), QString::fromUtf8("Página 1 de 3"));
    preview.previousPage();
    EXPECT_EQ(preview.currentPage(), 0);
    preview.nextPage();
    EXPECT_EQ(preview.pageText(), QString::fromUtf8("Página 2 de 3"));
    preview.lastPage();
    EXPECT_EQ(preview.currentPage(), 2);
    preview.nextPage();
    EXPECT_EQ(preview.currentPage(), 2);
    preview.firstPage();
    EXPECT_EQ(preview.currentPage(), 0);
}

TEST(ReportPreview, ZoomModes)
{
    Listing listing(1);
    ReportPreview preview(listing.report.layout());
    preview.resize(800, 600);
    preview.show();
    preview.setZoomPercent(200);
    // Twice the A4 width of 793.7 pixels is 1587.4, rounded to 1587, whatever the window's size.
    EXPECT_EQ(preview.pageImage().width(), 1587);
    preview.setZoomMode(ReportPreview::ZoomMode::WholePage);
    // The other two modes depend on the window of 800 x 600, so they are checked by limits and not
    // by exact sizes.
    EXPECT_LT(preview.pageImage().height(), 600);
    preview.setZoomMode(ReportPreview::ZoomMode::PageWidth);
    EXPECT_LT(preview.pageImage().width(), 800);
    EXPECT_GT(preview.pageImage().width(), 600);
}

// A listing without rows lays out to no pages, so there is no valid page index: the label counts
// from 0 and the image is null.
TEST(ReportPreview, EmptyDocumentShowsNoPage)
{
    Listing listing(0);
    ReportPreview preview(listing.report.layout());
    EXPECT_EQ(preview.pageText(), QString::fromUtf8("Página 0 de 0"));
    EXPECT_TRUE(preview.pageImage().isNull());
}
