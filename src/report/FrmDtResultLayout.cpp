// The sheet of the details-of-result page as designed: its lines and labels in twips on the
// page frame, the machine picture's frame and the chart's frame with the speed marks.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/NamedControls.h"
#include "platform/Twips.h"
#include "platform/PageKit.h"
#include "report/FrmDtResult.h"
#include "report/MachineTable.h"
#include "report/SpeedProfileChart.h"

using plat::LabelAnchor;
using plat::PageFrame;
using plat::PageLabel;

namespace {

struct LineSpec {
    double x1, y1, x2, y2;
    int width;
};

// Line1(0) to Line1(57).
std::vector<LineSpec> PageLines()
{
    std::vector<LineSpec> l = {
        // The page border.
        {240, 360, 11040, 360, 3},
        {240, 14760, 11040, 14760, 3},
        {240, 360, 240, 14760, 3},
        {11040, 360, 11040, 14760, 3},
        // Section 1: heading underline, double rule, row rules (the last one is the fourth
        // line's), the column rule and its continuation by the fourth line, section rule.
        {315, 840, 4200, 840, 2},
        {240, 930, 11040, 930, 1},
        {240, 960, 11040, 960, 1},
        {240, 1320, 11040, 1320, 1},
        {240, 1680, 11040, 1680, 1},
        {240, 2040, 11040, 2040, 1},
        {240, 2400, 11040, 2400, 1},
        {2520, 960, 2520, 2040, 1},
        {2520, 2040, 2520, 2400, 1},
        {240, 2760, 11040, 2760, 3},
        // Section 2.
        {360, 3240, 5100, 3240, 2},
        {210, 3315, 11040, 3315, 1},
        {210, 3345, 11040, 3345, 1},
        {240, 3720, 11040, 3720, 2},
    };
    for (int k = 0; k < 14; ++k)
        l.push_back({240, 4080.0 + 360 * k, 5400, 4080.0 + 360 * k, 1});
    for (double x : {2760.0, 3840.0, 4800.0})
        l.push_back({x, 3360, x, 9120, 1});
    l.push_back({5400, 3360, 5400, 9120, 2});
    l.push_back({240, 9120, 11040, 9120, 3});
    // Section 3.
    l.push_back({360, 9600, 4005, 9600, 2});
    l.push_back({270, 9675, 11040, 9675, 1});
    l.push_back({255, 9705, 11040, 9705, 1});
    l.push_back({240, 10080, 11040, 10080, 2});
    for (int k = 0; k < 12; ++k)
        l.push_back({240, 10440.0 + 360 * k, 4800, 10440.0 + 360 * k, 1});
    for (double x : {960.0, 2040.0, 2880.0, 3960.0})
        l.push_back({x, 9720, x, 14760, 1});
    l.push_back({4800, 9720, 4800, 14760, 2});
    return l;
}

QString Name(const char* base, int i) { return QStringLiteral("%1%2").arg(QLatin1String(base)).arg(i); }

// Row r (1-12) of the pattern table.
double PatternTop(int r) { return 10200.0 + 360 * (r - 1); }

} // namespace

void FrmDtResult::BuildPage()
{
    QWidget* c = Client();
    CmdPrint = plat::MakeButton(QStringLiteral("CmdPrint"), QStringLiteral("Print"), c, 9480, 6720, 855, 495);
    CmdCancel = plat::MakeButton(QStringLiteral("CmdCancel"), QStringLiteral("Back"), c, 8520, 6720, 855, 495);
    Picture1 = plat::MakeViewport(QStringLiteral("Picture1"), c, 360, 210, 7335, 7000);
    FrmResPic = new plat::PageFrame(QStringLiteral("FrmResPic"), Picture1, 11500, 15000);

    HScroll1 = new QScrollBar(Qt::Horizontal, c);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    plat::Place(HScroll1, 360, 7200, 7335, 255);
    HScroll1->setSingleStep(10);
    HScroll1->setPageStep(150);
    VScroll1 = new QScrollBar(Qt::Vertical, c);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    plat::Place(VScroll1, 7680, 240, 255, 6975);
    VScroll1->setSingleStep(10);
    VScroll1->setPageStep(160);
    scrolled_ = new plat::ScrolledPage(this, Picture1, FrmResPic, HScroll1, VScroll1, CmdPrint, CmdCancel);

    for (const LineSpec& s : PageLines())
        FrmResPic->AddLine(s.x1, s.y1, s.x2, s.y2, s.width);
    BuildSections12();
    BuildSection3();
}

void FrmDtResult::BuildSections12()
{
    PageFrame* page = FrmResPic;
    LblSub[0] = new PageLabel(Name("LblSub", 0), page, LabelAnchor::Left, 360, 540, 12, true);
    for (int i = 0; i < 4; ++i) {
        const double top = 1080.0 + 360 * i;
        LblModel[size_t(i)] = new PageLabel(Name("LblModel", i), page, LabelAnchor::Right, 2415, top, 9.75);
        LblResult[size_t(i)] = new PageLabel(Name("LblResult", i), page, LabelAnchor::Left, 2640, top, 11.25, true);
    }

    LblSub[1] = new PageLabel(Name("LblSub", 1), page, LabelAnchor::Left, 360, 2940, 12, true);
    LblSpecItem = new PageLabel(QStringLiteral("LblSpecItem"), page, LabelAnchor::Center, 1507, 3420, 9.75, false,
                                QStringLiteral("Mechanical item"));
    LblValueItem = new PageLabel(QStringLiteral("LblValueItem"), page, LabelAnchor::Center, 3307, 3480, 9.75, false,
                                 QStringLiteral("Numeric"));
    LblUnitItem13 = new PageLabel(QStringLiteral("LblUnitItem13"), page, LabelAnchor::Center, 4327, 3480, 9.75, false,
                                  QStringLiteral("Unit"));
    LblItemSymbol = new PageLabel(QStringLiteral("LblItemSymbol"), page, LabelAnchor::Center, 5107, 3480, 8.25, false,
                                  QStringLiteral("Symbol"));
    LblMPic = new PageLabel(QStringLiteral("LblMPic"), page, LabelAnchor::Center, 8122, 3480, 9.75, false,
                            QStringLiteral("Machine construction chart"));
    for (int k = 0; k < 14; ++k) {
        const double top = 3840.0 + 360 * k;
        const double valueTop = k == 12 ? 8130 : k == 13 ? 8490 : top;
        const double unitTop = k == 13 ? 8505 : top;
        LblItem[size_t(k)] = new PageLabel(Name("LblItem", k), page, LabelAnchor::Right, 2655, top, 8.25);
        LblValue[size_t(k)] = new PageLabel(Name("LblValue", k), page, LabelAnchor::Center, 3292, valueTop, 11.25, true);
        LblUnit[size_t(k)] = new PageLabel(Name("LblUnit", k), page, LabelAnchor::Center, 4355, unitTop, 9.75);
        LblSymbol[size_t(k)] = new PageLabel(Name("LblSymbol", k), page, LabelAnchor::Center, 5085,
                                             3825.0 + 360 * k, 9.75);
    }
    LblPower = new PageLabel(QStringLiteral("LblPower"), page, LabelAnchor::Right, 2700, 8880, 9.75, false,
                             QStringLiteral("Required power :"));
    LblValue[14] = new PageLabel(Name("LblValue", 14), page, LabelAnchor::Center, 3307, 8880, 11.25, true);
    LblUnit[14] = new PageLabel(Name("LblUnit", 14), page, LabelAnchor::Center, 4320, 8880, 9.75, false,
                                QStringLiteral("kW"));
    LblSize = new QLabel(page);
    LblSize->setObjectName(QStringLiteral("LblSize"));
    plat::PlaceOnPage(LblSize, 3240, 9120, UnitFitWidth, 255);
    LblSize->hide();

    Frame1[0] = new QFrame(page);
    Frame1[0]->setObjectName(Name("Frame1", 0));
    plat::PlaceOnPage(Frame1[0], 5535, 3900, 5400, 4815);
    Image1 = new plat::PageImage(QStringLiteral("Image1"), Frame1[0]);
    plat::PlaceOnPage(Image1, 0, 0, 5400, 4815);
}

void FrmDtResult::BuildSection3()
{
    PageFrame* page = FrmResPic;
    LblSub[2] = new PageLabel(Name("LblSub", 2), page, LabelAnchor::Left, 360, 9300, 12, true);
    auto heading = [page](const char* name, double centre, const char* caption) {
        return new PageLabel(QLatin1String(name), page, LabelAnchor::Center, centre, 9840, 9.75, false,
                             QLatin1String(caption));
    };
    LblDrvItem = heading("LblDrvItem", 607, "Item");
    LblTimeItem = heading("LblTimeItem", 1507, "Time");
    LblTimUnitItem = heading("LblTimUnitItem", 2482, "Unit");
    LblSpeedItem = heading("LblSpeedItem", 3367, "Speed");
    LblSpeedUnitItem = heading("LblSpeedUnitItem", 4402, "Unit");
    LblPaternPic = heading("LblPaternPic", 7852, "Speed profile");

    for (int r = 1; r <= 12; ++r) {
        const int index = r <= 6 ? r - 1 : r + 1;
        LblItemNum[size_t(index)] = new PageLabel(Name("LblItemNum", index), page, LabelAnchor::Right, 855,
                                                  PatternTop(r), 9.75, false, QStringLiteral("%1:").arg(r));
    }

    // Profile cell i: cells 0-5 and 8-13 are the times of rows 1-6 and 7-12; cells 6, 7, 14
    // and 15 the speeds of rows 2, 4, 8 and 10.
    for (int i = 0; i < 16; ++i) {
        const bool speed = i == 6 || i == 7 || i == 14 || i == 15;
        const int row = i < 6 ? i + 1 : i == 6 ? 2 : i == 7 ? 4 : i < 14 ? i - 1 : i == 14 ? 8 : 10;
        LblDrvValue[size_t(i)] = new PageLabel(Name("LblDrvValue", i), page, LabelAnchor::Center,
                                               speed ? 3442 : 1537, PatternTop(row), 11.25, true);
        LblDrvUnit[size_t(i)] = new PageLabel(Name("LblDrvUnit", i), page, LabelAnchor::Center, speed ? 4387 : 2467,
                                              PatternTop(row), 9.75);
    }
    // The fixed "-" in the speed places of the rows without a speed cell.
    int d = 0;
    for (int row : {1, 3, 5, 6, 7, 9, 11, 12}) {
        Lbldummy[size_t(d)] = new PageLabel(Name("Lbldummy", d), page, LabelAnchor::Left, 3390, PatternTop(row),
                                            9.75, true, QStringLiteral("-"));
        ++d;
        Lbldummy[size_t(d)] = new PageLabel(Name("Lbldummy", d), page, LabelAnchor::Center, 4387, PatternTop(row),
                                            9.75, false, QStringLiteral("-"));
        ++d;
    }

    Frame1[1] = new QFrame(page);
    Frame1[1]->setObjectName(Name("Frame1", 1));
    plat::PlaceOnPage(Frame1[1], 5280, 10200, 5295, 4515);
    Image2 = new plat::PageImage(QStringLiteral("Image2"), Frame1[1]);
    plat::PlaceOnPage(Image2, chart::PlaceInFrame.x(), chart::PlaceInFrame.y(), chart::Width, chart::Height);
    Image2->SetPicture(SpeedProfileChart());
    // The speed marks are right-aligned: each keeps the right edge it has with its designed
    // caption (V1 to V4) at its designed place when the load gives it another one.
    const char* marks[] = {"V1", "V2", "V3", "V4"};
    QFont markFont(QStringLiteral("Arial"));
    markFont.setPointSizeF(11.25);
    for (int i = 0; i < 4; ++i) {
        const QPointF at = chart::MarkPlaces[size_t(i)];
        const QString caption = QLatin1String(marks[i]);
        const double right = at.x() + plat::CaptionWidthTwips(markFont, caption, Frame1[1]);
        LblSpeed[size_t(i)] = new PageLabel(Name("LblSpeed", i), Frame1[1], LabelAnchor::Right, right, at.y(), 11.25,
                                            false, caption);
    }
}
